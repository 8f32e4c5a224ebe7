#pragma once

#include "Object.h"

// The base of classes that only hold static functions for the designs.
UCLASS()
class UBlueprintFunctionLibrary : public UObject
{
    GENERATED_BODY()
};
