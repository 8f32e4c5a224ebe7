#pragma once

#include "CoreMinimal.h"
#include "SpritePlayObject2D.h"

class UVantirSpriteWidgetAtlas;

// A shot of the shared pool, the player's or an enemy's.
class FTorpedo : public Vantir::SpritePlayObject2D
{
public:
    bool bFiredByPlayer = false;

    static TSharedPtr<FTorpedo> Create(UVantirSpriteWidgetAtlas* Atlas, float RadiusFactor);
};
