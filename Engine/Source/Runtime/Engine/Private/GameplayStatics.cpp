/*
 * Static helpers that reach the audio device or the world through a context object. A missing
 * context, sound or world is not an error: the call plays nothing or returns null.
 */
#include "GameplayStatics.h"

#include "AudioDevice.h"
#include "GameModeBase.h"
#include "PlayerController.h"
#include "SoundBase.h"
#include "World.h"

void UGameplayStatics::PlaySound2D(const UObject* WorldContextObject, USoundBase* Sound,
                                   const float VolumeMultiplier, const float PitchMultiplier,
                                   const float StartTime, USoundConcurrency*, const AActor*,
                                   const bool bIsUISound)
{
    if (!Sound || !WorldContextObject)
    {
        return;
    }
    FSoundPlay Play;
    Play.Sound = Sound;
    Play.VolumeMultiplier = VolumeMultiplier;
    Play.PitchMultiplier = PitchMultiplier;
    Play.StartTime = StartTime;
    Play.bIsUISound = bIsUISound;
    Play.WorldContextObject = WorldContextObject;
    // The device is looked up at each play, so a newly installed one takes effect at once. The
    // concurrency and owning actor arguments are ignored, and the multipliers are passed on
    // unclamped.
    FAudioDevice::Get().PlaySound2D(Play);
}

APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject,
                                                         const int32 PlayerIndex)
{
    const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
    // The index is checked before use, so a negative or too large one gives null.
    if (!World || !World->GetPlayerControllers().IsValidIndex(PlayerIndex))
    {
        return nullptr;
    }
    return World->GetPlayerControllers()[PlayerIndex];
}

AGameModeBase* UGameplayStatics::GetGameMode(const UObject* WorldContextObject)
{
    const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
    return World ? World->GetAuthGameMode() : nullptr;
}
