#pragma once

#include "BindableValue.h"
#include "CoreMinimal.h"
#include "SpritePlayObject2D.h"

class IArena;
class UVantirSpriteWidgetAtlas;

// The player's ship: turns, thrusts and drifts without drag, fires single or double shots, and carries a
// shield and an invincibility glow with the three power-up counters that drive the readouts.
class FPlayerShip : public Vantir::SpritePlayObject2D
{
public:
    // Drops the defence sprites' references and the counters' callbacks; ReleaseDefenses takes the sprites
    // off the canvas first.
    ~FPlayerShip() override;

    // Whether thrust was held at the previous Perform.
    bool bWasThrusting = false;
    // From the loss of a ship until the frame loop respawns it.
    bool bSpawnPending = false;
    // Double-gun shots left.
    TBindableValue<int32> DoubleShots;
    // One unit is one second of visible shield; an absorbed hit costs 4.
    TBindableValue<float> Shield;
    // Seconds of invincibility left.
    TBindableValue<float> Invincibility;
    // Blink phase of the glow during the last 5 seconds of invincibility.
    float InvincibilityBlinkTimer = 0.0f;
    // Cel 0 of the defences atlas.
    TSharedPtr<Vantir::SpritePlayObject2D> ShieldSprite;
    // Cel 1 of the defences atlas.
    TSharedPtr<Vantir::SpritePlayObject2D> InvincibilitySprite;

    static TSharedPtr<FPlayerShip> Create(UVantirSpriteWidgetAtlas* Atlas, const FVector2D& Size,
                                          float RadiusFactor);
    void CreateDefenses(IArena& Arena);
    void ReleaseDefenses(IArena& Arena);
    // Counters and flags for a new game; the ship ends hidden at the field's centre.
    void Reset(IArena& Arena);
    // The per-frame step while the ship is present: turn, thrust, move, defences.
    void Perform(IArena& Arena, float DeltaTime);
    // One shot, double while double shots remain; nothing at all when the pool has no free torpedo.
    void FireTorpedo(IArena& Arena);
    // True when the ship survives the hit: god mode, invincibility or the shield (at 4 units).
    bool AbsorbHit(IArena& Arena);
    // A burst now and a bigger one 0.66 s later, if the game is still being played then.
    void Explode(IArena& Arena);
    // Each counter := max(counter + Delta, 0), notifying only on a change.
    void AdjustDoubleShots(int32 Delta);
    void AdjustShield(float Delta);
    void AdjustInvincibility(float Delta);
};
