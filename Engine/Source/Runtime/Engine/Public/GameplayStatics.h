#pragma once

#include "BlueprintFunctionLibrary.h"
#include "CoreMinimal.h"

class AActor;
class AGameModeBase;
class APlayerController;
class USoundBase;
class USoundConcurrency;
class UObject;

UCLASS()
class UGameplayStatics : public UBlueprintFunctionLibrary
{
    GENERATED_BODY()

public:
    // Hands a non-spatial play to the current audio device. A null sound or a null context object plays
    // nothing.
    static void PlaySound2D(const UObject* WorldContextObject, USoundBase* Sound,
                            float VolumeMultiplier = 1.f, float PitchMultiplier = 1.f, float StartTime = 0.f,
                            USoundConcurrency* ConcurrencySettings = nullptr,
                            const AActor* OwningActor = nullptr, bool bIsUISound = true);
    // The world's player controller of that index, or null.
    static APlayerController* GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex);
    static AGameModeBase* GetGameMode(const UObject* WorldContextObject);
};
