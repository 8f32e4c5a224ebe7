#pragma once

#include "CoreMinimal.h"

// A one-shot task of the play widget's delayed task list.
struct FScheduledTask
{
    float TimeRemaining = 0.0f;
    TFunction<void()> Task;
};
