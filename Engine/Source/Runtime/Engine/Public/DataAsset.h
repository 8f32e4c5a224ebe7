#pragma once

#include "Object.h"

// The base of asset classes that only hold data.
UCLASS()
class UDataAsset : public UObject
{
    GENERATED_BODY()
};
