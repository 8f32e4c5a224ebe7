#pragma once

#include "CoreMinimal.h"
#include "SpritePlayObject2D.h"

class UVantirSpriteWidgetAtlas;

// A power-up: Kind 1 double guns, 2 shield, 3 invincibility, 0 none.
class FPowerup : public Vantir::SpritePlayObject2D
{
public:
    uint8 Kind = 0;

    static TSharedPtr<FPowerup> Create(UVantirSpriteWidgetAtlas* Atlas, const FVector2D& Size);
};
