/*
 * Loops a 2D sound by playing it afresh whenever a countdown of its duration, run down by Tick,
 * reaches zero.
 */
#include "LoopedSound.h"

#include "GameplayStatics.h"
#include "SoundBase.h"

namespace Vantir
{
void FLoopedSound::Start(const float InVolumeScale)
{
    VolumeScale = InVolumeScale;
    // If either pointer is null here, the countdown stays spent and the first Tick that finds both
    // set starts playback.
    TimeRemaining = 0.0f;
    if (Sound != nullptr && WorldContextObject != nullptr)
    {
        Play();
    }
}

void FLoopedSound::Tick(const float DeltaTime)
{
    TimeRemaining -= DeltaTime;
    if (Sound != nullptr && WorldContextObject != nullptr && TimeRemaining <= 0.0f)
    {
        Play();
    }
}

void FLoopedSound::Play()
{
    // Dereferences Sound, so both callers check it first.
    TimeRemaining = Sound->GetDuration();
    UGameplayStatics::PlaySound2D(WorldContextObject, Sound, Volume * VolumeScale, 1.0f, 0.0f, nullptr,
                                  nullptr, true);
}
} // namespace Vantir
