#pragma once

#include "Object.h"

class APlayerController;

// Something placed in the world. Actors are made with the world as their outer.
UCLASS()
class AActor : public UObject
{
    GENERATED_BODY()
};
