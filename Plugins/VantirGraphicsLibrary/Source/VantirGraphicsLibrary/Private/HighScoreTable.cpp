#include "HighScoreTable.h"

#include <algorithm>

namespace
{
// Code-unit order, a prefix before the longer name.
bool IsNameLess(const FString& A, const FString& B)
{
    const TCHAR* const DataA = *A;
    const TCHAR* const DataB = *B;
    return std::lexicographical_compare(DataA, DataA + A.Len(), DataB, DataB + B.Len());
}

// Table order: descending score, then descending name.
bool ComesBefore(const Vantir::FHighScore& A, const Vantir::FHighScore& B)
{
    if (A.Score != B.Score)
    {
        return A.Score > B.Score;
    }
    return IsNameLess(B.Name, A.Name);
}
} // namespace

namespace Vantir
{
FHighScoreTable::FHighScoreTable(const int32 InMaxEntries, const int32 InMaxNameLength)
    : MaxEntries(InMaxEntries), MaxNameLength(InMaxNameLength)
{
}

bool FHighScoreTable::CanAdd(const int32 Score) const
{
    if (Entries.Num() < MaxEntries)
    {
        return true;
    }
    for (const FHighScore& Entry : Entries)
    {
        if (Entry.Score < Score)
        {
            return true;
        }
    }
    return false;
}

void FHighScoreTable::Add(const int32 Score, const FString& Name)
{
    if (!CanAdd(Score))
    {
        return;
    }
    Entries.Add(FHighScore{Name, Score});
    std::sort(Entries.GetData(), Entries.GetData() + Entries.Num(), ComesBefore);
    // A negative limit keeps nothing, like 0: trimming must stop at an empty table.
    const int32 Limit = FMath::Max(MaxEntries, 0);
    while (Entries.Num() > Limit)
    {
        Entries.RemoveAt(Entries.Num() - 1);
    }
}
} // namespace Vantir
