#pragma once

#include "CoreMinimal.h"

class UObject;
class USoundBase;

namespace Vantir
{
// Keeps a 2D interface sound going while its owner ticks it: plays it, then plays it again each time its
// duration has run out. There is no stop: the owner stops ticking and the play in progress runs out.
struct FLoopedSound
{
    USoundBase* Sound = nullptr;
    float Volume = 1.0f;
    float VolumeScale = 1.0f;
    UObject* WorldContextObject = nullptr;
    float TimeRemaining = 0.0f;

    // Starts (or restarts) the loop with a fresh play; a play still sounding is not stopped.
    void Start(float InVolumeScale);

    // Counts the timer down and replays once it has run out; the overshoot is not carried over.
    void Tick(float DeltaTime);

private:
    void Play();
};
} // namespace Vantir
