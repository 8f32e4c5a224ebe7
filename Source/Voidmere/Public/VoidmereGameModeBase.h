#pragma once

#include "CoreMinimal.h"
#include "GameModeBase.h"

// The game mode the level selects; the game needs nothing of it beyond the engine's defaults.
UCLASS()
class AVoidmereGameModeBase : public AGameModeBase
{
    GENERATED_BODY()
};
