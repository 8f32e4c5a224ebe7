#pragma once

#include "CoreMinimal.h"
#include "SpritePlayObject2D.h"

class UVantirSpriteWidgetAtlas;

// A power-up, carried by a rock or free on the field. It never moves on its own (its inertia is zero) but
// always animates.
class FPowerup : public Vantir::SpritePlayObject2D
{
public:
    // 1 double guns, 2 shield, 3 invincibility; 0 is no kind at all.
    uint8 Kind = 0;

    // An installed power-up shown from its creation on; not yet placed.
    static TSharedPtr<FPowerup> Create(UVantirSpriteWidgetAtlas* Atlas, const FVector2D& Size);
};
