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

// "_" and the decimal digits of Suffix: at most 11 characters. Returns how many it wrote.
int32 SpellSuffix(uint32 Suffix, char16_t (&Out)[11])
{
    char16_t Reversed[10];
    int32 NumReversed = 0;
    do
    {
        Reversed[NumReversed++] = static_cast<char16_t>(u'0' + Suffix % 10);
        Suffix /= 10;
    } while (Suffix != 0);
    int32 Count = 0;
    Out[Count++] = u'_';
    while (NumReversed > 0)
    {
        Out[Count++] = Reversed[--NumReversed];
    }
    return Count;
}

void AppendSuffix(std::u16string& Text, const uint32 Suffix)
{
    char16_t Spelled[11];
    Text.append(Spelled, static_cast<size_t>(SpellSuffix(Suffix, Spelled)));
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
    const std::u16string& Text = Name.GetStdString();
    // "_N" at the end, N a decimal without leading zeros that fits below the largest uint32, after a
    // non-empty base.
    size_t DigitsStart = Text.size();
    while (DigitsStart > 0 && Text[DigitsStart - 1] >= u'0' && Text[DigitsStart - 1] <= u'9')
    {
        --DigitsStart;
    }
    const size_t NumDigits = Text.size() - DigitsStart;
    const bool bHasNumber = NumDigits > 0 && NumDigits <= 10 && DigitsStart >= 2 &&
                            Text[DigitsStart - 1] == u'_' && (Text[DigitsStart] != u'0' || NumDigits == 1);
    uint64 Value = 0;
    for (size_t Index = DigitsStart; bHasNumber && Index < Text.size(); ++Index)
    {
        Value = Value * 10 + static_cast<uint64>(Text[Index] - u'0');
    }
    if (bHasNumber && Value < 0xFFFFFFFFull)
    {
        Intern(Text.substr(0, DigitsStart - 1));
        Number = static_cast<uint32>(Value) + 1;
    }
    else
    {
        Intern(Text);
    }
}

FName::FName(const FName& Base, const uint32 Suffix)
    : ComparisonIndex(Base.ComparisonIndex), DisplayIndex(Base.DisplayIndex), Number(Suffix + 1)
{
    if (Base.Number != 0 || Suffix == 0xFFFFFFFFu)
    {
        // A base that has a number of its own, or a suffix that cannot be kept as one, is spelled out.
        std::u16string Text = Base.ToString().GetStdString();
        AppendSuffix(Text, Suffix);
        *this = FName(FString(Text));
    }
}

void FName::Intern(const std::u16string& Text)
{
    FNameTable& Table = FNameTable::Get();
    const std::u16string Key = FoldCase(Text);
    const auto Found = Table.ByKey.find(Key);
    if (Found != Table.ByKey.end())
    {
        ComparisonIndex = Found->second;
    }
    else
    {
        ComparisonIndex = static_cast<uint32>(Table.Entries.size());
        Table.Entries.push_back(Text);
        Table.ByKey.emplace(Key, ComparisonIndex);
    }
    DisplayIndex = ComparisonIndex;
}

FString FName::ToString() const
{
    const std::u16string& Base = FNameTable::Get().Entries[DisplayIndex];
    if (Number == 0)
    {
        return FString(Base);
    }
    std::u16string Text = Base;
    AppendSuffix(Text, Number - 1);
    return FString(Text);
}

namespace
{
// The characters of a name as ToString spells it, without building the string.
struct FSpelling
{
    FSpelling(const std::u16string& InBase, const uint32 Number) : Base(InBase)
    {
        if (Number != 0)
        {
            NumSuffix = SpellSuffix(Number - 1, Suffix);
        }
    }
    size_t Length() const { return Base.size() + static_cast<size_t>(NumSuffix); }
    char16_t At(const size_t Index) const
    {
        return Index < Base.size() ? Base[Index] : Suffix[Index - Base.size()];
    }

    const std::u16string& Base;
    char16_t Suffix[11] = {};
    int32 NumSuffix = 0;
};
} // namespace

int32 FName::Compare(const FName& Other) const
{
    if (*this == Other)
    {
        return 0;
    }
    // As FCString::Stricmp orders the spelled-out names.
    const FNameTable& Table = FNameTable::Get();
    const FSpelling A(Table.Entries[ComparisonIndex], Number);
    const FSpelling B(Table.Entries[Other.ComparisonIndex], Other.Number);
    for (size_t Index = 0;; ++Index)
    {
        const TCHAR LA = Index < A.Length() ? FChar::ToLower(A.At(Index)) : TCHAR(0);
        const TCHAR LB = Index < B.Length() ? FChar::ToLower(B.At(Index)) : TCHAR(0);
        if (LA != LB)
        {
            return LA < LB ? -1 : 1;
        }
        if (LA == 0)
        {
            return 0;
        }
    }
}
