#pragma once

#include "BlueprintFunctionLibrary.h"
#include "CoreMinimal.h"
#include "CoreUObjectMinimal.h"

// The library's function library for widget designs; it offers no functions.
UCLASS()
class UVantirUtils : public UBlueprintFunctionLibrary
{
    GENERATED_BODY()
};
