#pragma once

#include "CoreMinimal.h"
#include "SpritePlayObject2D.h"

class IArena;
class UVantirSpriteWidgetAtlas;

// A saucer crossing the field from one side edge to the other. Big when its Value is 200 (random shots),
// small otherwise (shots aimed with lead, alternately at the player ship and at a random rock). Its sprite is
// never animated: it shows cel 0 throughout.
class FEnemyShip : public Vantir::SpritePlayObject2D
{
public:
    ~FEnemyShip() override;

    // Seconds to the next shot: the first comes 1 s after the spawn whatever the kind.
    float FireTimer = 1.0f;
    // Seconds to the next heading change.
    float DirectionTimer = 3.0f;
    // A small saucer's next shot goes at a random rock when set; flips with every shot fired.
    bool bAimAtRock = false;

    // An installed saucer at the atlas's cel size, showing cel 0; the caller spawns it.
    static TSharedPtr<FEnemyShip> Create(UVantirSpriteWidgetAtlas* Atlas, int32 Value, float RadiusFactor);

    using Vantir::SpritePlayObject2D::Update;
    // Move, then the fire timer, then the heading timer. Called only while the saucer is inside the field.
    void Update(IArena& Arena, float DeltaTime);
    // Nothing without a present player ship or a free torpedo.
    void Fire(IArena& Arena);
};
