#pragma once

#include "CoreMinimal.h"
#include "SpritePlayObject2D.h"

class IArena;
class UVantirSpriteWidgetAtlas;

// A shot of the shared pool of thirty, the player's or an enemy's. In flight while its life is above 0,
// available (and hidden) otherwise.
class FTorpedo : public Vantir::SpritePlayObject2D
{
public:
    // Set by every launch; only read while the torpedo is in flight.
    bool bFiredByPlayer = false;

    // An installed torpedo showing cel 0 at the atlas's cel size.
    static TSharedPtr<FTorpedo> Create(UVantirSpriteWidgetAtlas* Atlas, float RadiusFactor);

    // The pool's next free torpedo for an enemy's shot, marked as not the player's; none while the player ship
    // is away or the pool is spent.
    static TSharedPtr<FTorpedo> TakeForEnemyShot(IArena& Arena);
};
