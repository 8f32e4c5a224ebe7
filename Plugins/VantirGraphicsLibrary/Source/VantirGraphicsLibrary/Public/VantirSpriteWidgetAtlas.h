#pragma once

#include "CoreMinimal.h"
#include "CoreUObjectMinimal.h"
#include "DataAsset.h"
#include "VantirSpriteAtlas.h"

// A sprite sheet as an asset. Loading does not compute the atlas's caches: call Atlas.InitCache first.
UCLASS()
class UVantirSpriteWidgetAtlas : public UDataAsset
{
    GENERATED_BODY()

public:
    UPROPERTY()
    FVantirSpriteAtlas Atlas;
};
