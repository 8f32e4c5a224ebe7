#pragma once

#include "CoreMinimal.h"

// The hook the content fills with a function returning one JSON object of the game's state, which the
// program writes for each frame when tracing.
class FGameTrace
{
public:
    static void SetReporter(TFunction<FString()> Reporter);
    static bool HasReporter();
    // The reporter's JSON object, or "{}" without one.
    static FString Report();
    // A JSON number with the given digits after the point; JSON has no NaN or infinity, so those are null.
    static FString Number(double Value, int32 Decimals);
};
