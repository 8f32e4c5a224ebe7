/*
 * Builds a game world with its viewport and first player controller, hands out controllers, and
 * swaps the game mode. The objects it makes have the world as their outer.
 */
#include "World.h"

#include "GameModeBase.h"
#include "GameViewportClient.h"
#include "PlayerController.h"
#include "UObjectGlobals.h"

UWorld* UWorld::CreateGameWorld(UObject* Outer)
{
    UWorld* World = NewObject<UWorld>(Outer, FName(TEXT("GameWorld")));
    World->GameViewport = NewObject<UGameViewportClient>(World, FName(TEXT("GameViewport")));
    World->SpawnPlayerController();
    return World;
}

APlayerController* UWorld::GetFirstPlayerController() const
{
    for (APlayerController* Controller : PlayerControllers)
    {
        // Skips controllers that are null or no longer valid, so the first usable one need not be
        // at index 0.
        if (IsValid(Controller))
        {
            return Controller;
        }
    }
    return nullptr;
}

APlayerController* UWorld::SpawnPlayerController()
{
    APlayerController* Controller = NewObject<APlayerController>(this);
    PlayerControllers.Add(Controller);
    return Controller;
}

AGameModeBase* UWorld::SetGameMode(const UClass* GameModeClass)
{
    if (GameMode)
    {
        // The old mode goes before the new one is made, so the two never coexist.
        FUObjectRegistry::DestroyObject(GameMode);
        GameMode = nullptr;
    }
    GameMode = NewObject<AGameModeBase>(this, GameModeClass);
    if (!GameMode)
    {
        // Falls back to the base game mode when the requested class yields no object.
        GameMode = NewObject<AGameModeBase>(this);
    }
    return GameMode;
}
