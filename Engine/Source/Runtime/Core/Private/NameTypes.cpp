#include "NameTypes.h"

#include <unordered_map>
#include <vector>

namespace
{
// Every spelling ever made is kept; a name holds the index of its case-folded form (for comparison)
// and of its first spelling (for display).
struct FNameTable
{
    std::vector<std::u16string> Entries{u"None"};
    std::unordered_map<std::u16string, uint32> ByKey{{u"none", 0}};

    // Never destroyed: names are read by static objects during exit too.
    static FNameTable& Get()
    {
        static FNameTable* const Table = new FNameTable();
        return *Table;
    }
};

std::u16string FoldCase(const std::u16string& Text)
{
    std::u16string Folded = Text;
    for (char16_t& C : Folded)
    {
        C = FChar::ToLower(C);
    }
    return Folded;
}
} // namespace

FName::FName(const TCHAR* Name) : FName(FString(Name)) {}

FName::FName(const ANSICHAR* Name) : FName(FString(Name)) {}

FName::FName(const FString& Name)
{
    if (Name.IsEmpty())
    {
        return;
    }
    FNameTable& Table = FNameTable::Get();
    const std::u16string Key = FoldCase(Name.GetStdString());
    const auto Found = Table.ByKey.find(Key);
    if (Found != Table.ByKey.end())
    {
        ComparisonIndex = Found->second;
    }
    else
    {
        ComparisonIndex = static_cast<uint32>(Table.Entries.size());
        Table.Entries.push_back(Name.GetStdString());
        Table.ByKey.emplace(Key, ComparisonIndex);
    }
    DisplayIndex = ComparisonIndex;
}

FString FName::ToString() const
{
    return FString(FNameTable::Get().Entries[DisplayIndex]);
}

int32 FName::Compare(const FName& Other) const
{
    if (ComparisonIndex == Other.ComparisonIndex)
    {
        return 0;
    }
    const FNameTable& Table = FNameTable::Get();
    return FCString::Stricmp(Table.Entries[ComparisonIndex].c_str(),
                             Table.Entries[Other.ComparisonIndex].c_str());
}
