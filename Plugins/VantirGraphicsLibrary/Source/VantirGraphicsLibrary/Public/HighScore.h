#pragma once

#include "CoreMinimal.h"

namespace Vantir
{
// One entry of a high-score table.
struct FHighScore
{
    FString Name;
    int32 Score = 0;
};
} // namespace Vantir
