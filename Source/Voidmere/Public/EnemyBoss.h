#pragma once

#include "CoreMinimal.h"
#include "PlayObject2D.h"
#include "RecyclingAllocator.h"
#include "SOverlay.h"
#include "SVantirPolyShield.h"

class IArena;
class SVantirSprite;
class UVantirSpriteWidgetAtlas;

// A miniboss: a body sprite ringed by one or more spinning polygon shields whose sides can be shot away. The
// overlay holds the shields (innermost first) and the body on top, all concentric; the overlay itself never
// turns. It wanders the wrapping field at a constant speed and fires at the player ship.
//
// The collision queries answer NoHit, BodyHit or k >= 1 for shield k (1 the innermost), with the side hit in
// OutSide.
class FEnemyBoss : public Vantir::PlayObject2D<SOverlay>
{
public:
    // Results of the collision queries besides the shield numbers 1 and up.
    static constexpr int32 NoHit = -1;
    static constexpr int32 BodyHit = 0;

    using FShields =
        TArray<TSharedPtr<SVantirPolyShield>, TRecyclingAllocator<TSharedPtr<SVantirPolyShield>>>;

    // Releases the shield slots, the shields and the body before the overlay.
    ~FEnemyBoss() override;

    // Seconds to the next shot; 0 at creation, so the first behaviour step fires.
    float FireTimer = 0.0f;
    // Seconds to the next heading change; 0 at creation, so the first behaviour step turns.
    float DirectionTimer = 0.0f;
    int32 NumShields = 0;
    TSharedPtr<SVantirSprite> Body;
    // Owned by the overlay.
    SOverlay::FOverlaySlot* BodySlot = nullptr;
    // Innermost first; never empty. Both recycled: a miniboss is made for every spawn.
    FShields Shields;
    // Owned by the overlay; parallel to Shields.
    TArray<SOverlay::FOverlaySlot*, TRecyclingAllocator<SOverlay::FOverlaySlot*>> ShieldSlots;

    // On the root canvas at (0, 0) and at rest; the spawner places it and sets it moving. NumShields >= 1;
    // shield i is 30 (i + 2) pixels across with 3 (i + 2) sides, the spin sign alternating from a random
    // first.
    static TSharedPtr<FEnemyBoss> Create(const UVantirSpriteWidgetAtlas* Atlas, float BodySize, int32 Value,
                                         int32 NumShields, float ShieldSpinSpeed);

    // The canvas slot keeps the 1 x 1 of the install: nothing reads this size for a miniboss.
    FVector2D GetActualSize() const override { return FVector2D(100.0, 100.0); }
    // Spins the shields and animates the body.
    void Update(float DeltaTime) override;
    // Heading, movement, firing.
    void Update(IArena& Arena, float DeltaTime);
    // One shot at the player ship, aimed better the higher the score.
    void Fire(IArena& Arena);

    // The segment P1-P2 in field coordinates: the body where it crosses or touches the body's circle, else
    // the innermost shield whose side at the segment's midpoint angle stands.
    int32 CheckCollision(const FVector2D& P1, const FVector2D& P2, int32& OutSide) const;
    // A circle of Radius at the midpoint of its step P1-P2; OutHitPoint := that midpoint, always.
    int32 CheckCollisionMoving(const FVector2D& P1, const FVector2D& P2, float Radius, int32& OutSide,
                               FVector2D& OutHitPoint) const;

    // Shield numbers as in the collision results; 0 (get) or nothing (set) outside 1 ... the number of
    // shields.
    float GetShieldSideHealth(int32 ShieldIndex, int32 Side) const;
    void SetShieldSideHealth(int32 ShieldIndex, int32 Side, float Health);
    float GetShieldThickness() const;
};
