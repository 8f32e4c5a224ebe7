#pragma once

#include "CoreMinimal.h"
#include "Object.h"

class AGameModeBase;
class APlayerController;
class UClass;
class UGameViewportClient;

// The one world of the game: its player controllers, its game mode and its viewport.
UCLASS()
class UWorld : public UObject
{
    GENERATED_BODY()

public:
    // A world with a game viewport and one player controller.
    static UWorld* CreateGameWorld(UObject* Outer = nullptr);

    UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

    APlayerController* GetFirstPlayerController() const;
    const TArray<APlayerController*>& GetPlayerControllers() const { return PlayerControllers; }
    // A new player controller owned by the world.
    APlayerController* SpawnPlayerController();

    // Makes the world's game mode an object of the class (AGameModeBase or derived; null or other classes
    // make a plain AGameModeBase). The previous game mode is destroyed.
    AGameModeBase* SetGameMode(const UClass* GameModeClass);
    AGameModeBase* GetAuthGameMode() const { return GameMode; }

    UGameViewportClient* GetGameViewport() const { return GameViewport; }

private:
    TArray<APlayerController*> PlayerControllers;
    AGameModeBase* GameMode = nullptr;
    UGameViewportClient* GameViewport = nullptr;
};
