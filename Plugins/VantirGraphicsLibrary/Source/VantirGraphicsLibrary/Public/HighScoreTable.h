#pragma once

#include "CoreMinimal.h"
#include "HighScore.h"

namespace Vantir
{
// The best scores, best first: descending score, equal scores by descending name (UTF-16 code units,
// case-sensitive), never more than MaxEntries. Names are stored exactly as given; MaxNameLength is for the
// owner's validation only.
struct FHighScoreTable
{
    int32 MaxEntries;
    int32 MaxNameLength;
    TArray<FHighScore> Entries;

    FHighScoreTable(int32 InMaxEntries, int32 InMaxNameLength);

    // Whether Add would keep this score: the table has room, or some entry scores strictly lower.
    bool CanAdd(int32 Score) const;

    // Inserts the entry if it qualifies and drops whatever no longer fits.
    void Add(int32 Score, const FString& Name);
};
} // namespace Vantir
