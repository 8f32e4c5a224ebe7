#pragma once

#include "CoreMinimal.h"
#include "Object.h"

// A playable sound asset.
UCLASS()
class USoundBase : public UObject
{
    GENERATED_BODY()

public:
    // The length of one play in seconds.
    virtual float GetDuration() const { return 0.f; }
};
