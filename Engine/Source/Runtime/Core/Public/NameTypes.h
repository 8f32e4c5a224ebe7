#pragma once

#include "CoreTypes.h"
#include "UnrealString.h"

#include <functional>

enum EName
{
    NAME_None = 0,
};

// An interned name. Names compare ignoring 'A'-'Z' case and keep the spelling they were first made with.
class FName
{
public:
    FName() = default;
    FName(EName) {}
    FName(const TCHAR* Name);
    FName(const ANSICHAR* Name);
    FName(const FString& Name);

    FString ToString() const;
    bool IsNone() const { return ComparisonIndex == 0; }
    uint32 GetComparisonIndex() const { return ComparisonIndex; }

    bool operator==(const FName& Other) const { return ComparisonIndex == Other.ComparisonIndex; }
    bool operator!=(const FName& Other) const { return ComparisonIndex != Other.ComparisonIndex; }
    bool operator==(EName) const { return IsNone(); }
    bool operator!=(EName) const { return !IsNone(); }
    // Alphabetical, ignoring case.
    bool operator<(const FName& Other) const { return Compare(Other) < 0; }
    int32 Compare(const FName& Other) const;

private:
    uint32 ComparisonIndex = 0;
    uint32 DisplayIndex = 0;
};

inline uint32 GetTypeHash(const FName& Name)
{
    return Name.GetComparisonIndex();
}

template <> struct std::hash<FName>
{
    size_t operator()(const FName& Name) const { return Name.GetComparisonIndex(); }
};
