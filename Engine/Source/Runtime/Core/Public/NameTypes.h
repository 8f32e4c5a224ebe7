#pragma once

#include "CoreTypes.h"
#include "UnrealString.h"

#include <functional>
#include <string>

enum EName
{
    NAME_None = 0,
};

// An interned name. Names compare ignoring 'A'-'Z' case and keep the spelling they were first made with. A
// trailing "_N" (N without leading zeros) is kept as a number beside the interned rest, so that the numbered
// names objects are given ("TextBlock_41") do not grow the name table one entry each; such a name shows the
// first spelling of its base.
class FName
{
public:
    FName() = default;
    FName(EName) {}
    FName(const TCHAR* Name);
    FName(const ANSICHAR* Name);
    FName(const FString& Name);
    // Base followed by "_Suffix".
    FName(const FName& Base, uint32 Suffix);

    FString ToString() const;
    bool IsNone() const { return ComparisonIndex == 0 && Number == 0; }
    // The interned part; names that differ only in their number share it.
    uint32 GetComparisonIndex() const { return ComparisonIndex; }
    // 0 without a number, else the suffix plus one.
    uint32 GetNumber() const { return Number; }

    bool operator==(const FName& Other) const
    {
        return ComparisonIndex == Other.ComparisonIndex && Number == Other.Number;
    }
    bool operator!=(const FName& Other) const { return !(*this == Other); }
    bool operator==(EName) const { return IsNone(); }
    bool operator!=(EName) const { return !IsNone(); }
    // Alphabetical, ignoring case.
    bool operator<(const FName& Other) const { return Compare(Other) < 0; }
    int32 Compare(const FName& Other) const;

private:
    void Intern(const std::u16string& Text);

    uint32 ComparisonIndex = 0;
    uint32 DisplayIndex = 0;
    uint32 Number = 0;
};

inline uint32 GetTypeHash(const FName& Name)
{
    return Name.GetComparisonIndex() ^ (Name.GetNumber() * 0x9E3779B1u);
}

template <> struct std::hash<FName>
{
    size_t operator()(const FName& Name) const { return GetTypeHash(Name); }
};
