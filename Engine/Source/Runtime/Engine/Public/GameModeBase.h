#pragma once

#include "Actor.h"

// The rules of the level; the level start-up selects the class.
UCLASS()
class AGameModeBase : public AActor
{
    GENERATED_BODY()
};
