#pragma once

#include "BindableValue.h"
#include "CoreMinimal.h"
#include "SpritePlayObject2D.h"

class IArena;
class UVantirSpriteWidgetAtlas;

// The player's ship with its defence sprites and power-up counters.
class FPlayerShip : public Vantir::SpritePlayObject2D
{
public:
    ~FPlayerShip() override;

    bool bWasThrusting = false;
    // From the loss of a ship until the frame loop respawns it.
    bool bSpawnPending = false;
    TBindableValue<int32> DoubleShots;
    TBindableValue<float> Shield;
    TBindableValue<float> Invincibility;
    float InvincibilityBlinkTimer = 0.0f;
    TSharedPtr<Vantir::SpritePlayObject2D> ShieldSprite;
    TSharedPtr<Vantir::SpritePlayObject2D> InvincibilitySprite;

    static TSharedPtr<FPlayerShip> Create(UVantirSpriteWidgetAtlas* Atlas, const FVector2D& Size,
                                          float RadiusFactor);
    void CreateDefenses(IArena& Arena);
    void ReleaseDefenses(IArena& Arena);
    void Reset(IArena& Arena);
    void Perform(IArena& Arena, float DeltaTime);
    void FireTorpedo(IArena& Arena);
    bool AbsorbHit(IArena& Arena);
    void Explode(IArena& Arena);
    void AdjustDoubleShots(int32 Delta);
    void AdjustShield(float Delta);
    void AdjustInvincibility(float Delta);
};
