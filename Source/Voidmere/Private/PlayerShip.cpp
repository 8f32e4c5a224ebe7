/*
 * Builds the player's ship and its two defence sprites, flies it frame by frame, and handles its
 * shots, hits and counters. Perform turns, thrusts and moves the ship, then shows and places the
 * sprites at the new position. AbsorbHit depends on that result: it takes the shield as raised
 * when Perform left its sprite visible. Double shots, shield and invincibility are changed through
 * Set, which the play view's readouts are bound to, and every change here keeps them at zero or
 * above.
 */
#include "PlayerShip.h"

#include "Arena.h"
#include "Explosions.h"
#include "LoopedSound.h"
#include "ObjectKinds.h"
#include "PlayObject2D.h"
#include "Torpedo.h"
#include "VantirMath.h"
#include "VantirSpriteWidgetAtlas.h"

#include <cmath>

namespace
{
// Degrees per second at a rotation force of 1: a frame of 0.02 seconds turns the ship by 6
// degrees.
constexpr float TurnRate = 300.0f;
constexpr float ThrustAcceleration = 650.0f;
constexpr double MaxSpeed = 1000.0;
constexpr double TorpedoSpeed = 600.0;
constexpr float TorpedoLife = 1.5f;
constexpr int32 GodModeDoubleShots = 10000;
constexpr float ShieldCostOfAHit = 4.0f;
constexpr float SteadyInvincibilityAbove = 5.0f;
constexpr float BlinkPeriod = 0.5f;
constexpr float BlinkShownBelow = 0.25f;
constexpr float SecondExplosionDelay = 0.66f;

const FVector2D FieldCentre(960.0, 540.0);
const FVector2D AtRest(0.0, 0.0);

// Hands the sprite back hidden; Perform decides each frame whether it shows. Without an atlas the
// sprite is still created, but gets no cel or size here.
TSharedPtr<Vantir::SpritePlayObject2D>
CreateDefenseSprite(UVantirSpriteWidgetAtlas* const Atlas,
                    const TSharedPtr<Vantir::SpritePlayObject2D>& Sprite, const int32 Cel)
{
    Vantir::Install(Sprite, 0.5f);
    if (Atlas)
    {
        Sprite->SetAtlas(Atlas->Atlas);
        Sprite->SetCurrentCel(Cel);
        Sprite->SetSize(Atlas->Atlas.GetCelPixelSize());
    }
    Sprite->UpdateWidgetSize();
    Sprite->Spawn(FieldCentre, AtRest, 1.0f);
    Vantir::Show(Sprite.Get(), false);
    return Sprite;
}

bool IsSpriteShown(const TSharedPtr<Vantir::SpritePlayObject2D>& Sprite)
{
    return Sprite && Sprite->IsShown();
}
} // namespace

FPlayerShip::~FPlayerShip() = default;

TSharedPtr<FPlayerShip> FPlayerShip::Create(UVantirSpriteWidgetAtlas* const Atlas, const FVector2D& Size,
                                            const float RadiusFactor)
{
    TSharedPtr<FPlayerShip> Ship = MakeTDecl<FPlayerShip>("FPlayerShip", "Source/Voidmere/PlayerShip", 9) <<=
        FPlayerShip::FArguments();
    Vantir::Install(Ship, RadiusFactor);
    if (Atlas)
    {
        Ship->SetAtlas(Atlas->Atlas);
    }
    Ship->SetSize(Size);
    Ship->UpdateWidgetSize();
    return Ship;
}

// Call ReleaseDefenses before calling this again, because assigning over the members does not
// uninstall the sprites they held.
void FPlayerShip::CreateDefenses(IArena& Arena)
{
    UVantirSpriteWidgetAtlas* const Atlas = Arena.GetDefensesAtlas();
    ShieldSprite = CreateDefenseSprite(
        Atlas,
        MakeTDecl<Vantir::SpritePlayObject2D>("Vantir::SpritePlayObject2D", "Source/Voidmere/PlayerShip",
                                              52) <<= Vantir::SpritePlayObject2D::FArguments(),
        0);
    InvincibilitySprite = CreateDefenseSprite(
        Atlas,
        MakeTDecl<Vantir::SpritePlayObject2D>("Vantir::SpritePlayObject2D", "Source/Voidmere/PlayerShip",
                                              65) <<= Vantir::SpritePlayObject2D::FArguments(),
        1);
}

void FPlayerShip::ReleaseDefenses(IArena&)
{
    if (ShieldSprite)
    {
        Vantir::Uninstall(ShieldSprite);
        ShieldSprite.Reset();
    }
    if (InvincibilitySprite)
    {
        Vantir::Uninstall(InvincibilitySprite);
        InvincibilitySprite.Reset();
    }
}

void FPlayerShip::Reset(IArena& Arena)
{
    bWasThrusting = false;
    bSpawnPending = false;
    // FireTorpedo spends one per shot even in god mode, so that mode gets a large stock, not an
    // endless one.
    DoubleShots.Set(Arena.IsGodModeActive() ? GodModeDoubleShots : 0);
    Shield.Set(0.0f);
    Invincibility.Set(0.0f);
    Spawn(FieldCentre, AtRest, 1.0f);
    Vantir::Show(this, false);
}

void FPlayerShip::Perform(IArena& Arena, const float DeltaTime)
{
    // The angle keeps its sign: turning counter-clockwise from 0 goes negative.
    SetAngle(Vantir::NormalizeAngle(GetAngle() + Arena.GetRotationForce() * (DeltaTime * TurnRate)));
    const float Angle = GetAngle();

    const bool bThrust = Arena.IsThrustActive();
    const bool bThrustChanged = bThrust != bWasThrusting;
    bWasThrusting = bThrust;
    if (bThrust)
    {
        Vantir::FLoopedSound& ThrustLoop = Arena.GetThrustLoop();
        if (bThrustChanged)
        {
            SetCurrentCel(1);
            ThrustLoop.Start(1.0f);
        }
        else
        {
            ThrustLoop.Tick(DeltaTime);
        }
        const float Acceleration = DeltaTime * ThrustAcceleration;
        Inertia = Inertia + Vantir::AngleToVector2D(Angle) * Acceleration;
        // Only thrust frames are capped: a faster bounce off a miniboss lasts until thrust is applied again.
        const double SpeedSquared = Inertia.X * Inertia.X + Inertia.Y * Inertia.Y;
        if (SpeedSquared > MaxSpeed * MaxSpeed)
        {
            // Scales the length to the limit and keeps the direction: (1200, 900) has length 1500
            // and becomes (800, 600).
            Inertia = Inertia * (1.0 / std::sqrt(SpeedSquared)) * MaxSpeed;
        }
    }
    else if (bThrustChanged)
    {
        // The thrust sound is no longer ticked: it plays to the end of its pass and is not repeated.
        SetCurrentCel(0);
    }

    // Comes after thrust, so new inertia counts in this frame, and before the sprites are placed,
    // which would otherwise trail the ship by a frame.
    Move(DeltaTime, Arena.GetWrapFunction());

    // The shield sprite does not turn with the ship; it sits 2 pixels behind the centre.
    Vantir::Show(ShieldSprite.Get(), Arena.IsShieldActive() && Shield.Value > 0.0f);
    if (IsSpriteShown(ShieldSprite))
    {
        ShieldSprite->SetPosition(GetPosition() + Vantir::Rotate(FVector2D(0.0, 2.0), Angle));
        // Shield units are seconds of use and drain only while the sprite shows. Visibility was
        // settled before this, so a shield that runs out here stays up, and still absorbs hits,
        // until the next Perform.
        Shield.Set(FMath::Max(Shield.Value - DeltaTime, 0.0f));
    }

    const float InvincibilityLeft = Invincibility.Value;
    bool bShowGlow = false;
    if (InvincibilityLeft > SteadyInvincibilityAbove)
    {
        bShowGlow = true;
    }
    else if (InvincibilityLeft > 0.0f)
    {
        // Each period starts hidden.
        InvincibilityBlinkTimer -= DeltaTime;
        if (!(InvincibilityBlinkTimer > 0.0f))
        {
            InvincibilityBlinkTimer = BlinkPeriod;
        }
        // With frames of 0.125 seconds the timer runs 0.5, 0.375, 0.25, all hidden, then 0.125,
        // shown, and starts over at 0. The blink is only visual: AbsorbHit tests the counter, not
        // this sprite.
        bShowGlow = InvincibilityBlinkTimer < BlinkShownBelow;
    }
    Vantir::Show(InvincibilitySprite.Get(), bShowGlow);
    if (IsSpriteShown(InvincibilitySprite))
    {
        InvincibilitySprite->SetAngle(Angle);
        InvincibilitySprite->SetPosition(GetPosition() + Vantir::Rotate(FVector2D(0.0, -2.0), Angle));
    }

    // Unlike the shield, this runs down whether or not its sprite shows.
    if (Invincibility.Value > 0.0f)
    {
        Invincibility.Set(FMath::Max(Invincibility.Value - DeltaTime, 0.0f));
    }
}

void FPlayerShip::FireTorpedo(IArena& Arena)
{
    const float Angle = GetAngle();
    const FVector2D Facing = Vantir::AngleToVector2D(Angle);
    const FVector2D Velocity = Facing * TorpedoSpeed + Inertia;

    const TSharedPtr<FTorpedo> Torpedo = Arena.GetAvailableTorpedo();
    // With no torpedo free, the shot makes no sound and costs no double shot.
    if (!Torpedo)
    {
        return;
    }
    Arena.PlaySound(Arena.GetTorpedoSound(), 1.0f);

    const FVector2D Size = GetSize();
    if (DoubleShots.Value == 0)
    {
        Torpedo->bFiredByPlayer = true;
        // For a ship 32 high this is 16 + 2 = 18 ahead of its centre. Wrapping lets a shot fired
        // at the edge start on the opposite side.
        const FVector2D Nose = Arena.WrapPosition(GetPosition() + Facing * (Size.Y * 0.5 + 2.0));
        Torpedo->Spawn(Nose, Velocity, TorpedoLife);
        return;
    }

    DoubleShots.Set(FMath::Max(DoubleShots.Value - 1, 0));
    // Side by side, a quarter of the ship's height either way across the facing.
    const FVector2D Across = Facing * (Size.Y * 0.25);
    // Spawned before the second torpedo is requested, since this one could otherwise still count
    // as free.
    Torpedo->bFiredByPlayer = true;
    Torpedo->Spawn(Arena.WrapPosition(GetPosition() + Vantir::Rotate(Across, 90.0f)), Velocity, TorpedoLife);

    // The shot counts even when only one torpedo was free.
    const TSharedPtr<FTorpedo> Second = Arena.GetAvailableTorpedo();
    if (Second)
    {
        Second->bFiredByPlayer = true;
        Second->Spawn(Arena.WrapPosition(GetPosition() + Vantir::Rotate(Across, -90.0f)), Velocity,
                      TorpedoLife);
    }
}

bool FPlayerShip::AbsorbHit(IArena& Arena)
{
    const bool bAbsorbedForFree = Arena.IsGodModeActive() || Invincibility.Value > 0.0f;
    if (!bAbsorbedForFree)
    {
        // Shown only in frames whose Perform saw the shield key held with units left.
        if (!IsSpriteShown(ShieldSprite))
        {
            return false;
        }
        // Any remainder is enough for a full hit: with 1 unit left, 1 - 4 is clamped to 0 and the
        // hit is still absorbed.
        AdjustShield(-ShieldCostOfAHit);
    }
    Arena.PlaySound(Arena.GetShieldBonkSound(), 1.0f);
    return true;
}

// Only starts the two bursts; hiding the ship and counting the loss are left to the caller. Both
// bursts use the position at the time of this call.
void FPlayerShip::Explode(IArena& Arena)
{
    const FVector2D Position = GetPosition();
    Arena.GetExplosions().Spawn(Arena, Position, ObjectKinds::PlayerShipBurst, AtRest);
    const FBurstParameters& Late = ObjectKinds::PlayerShipLateBurst;
    Arena.SpawnExplosionLater(SecondExplosionDelay, Position, AtRest, Late.MinParticleSize,
                              Late.MaxParticleSize, Late.MinParticleVelocity, Late.MaxParticleVelocity,
                              Late.MinParticleLifetime, Late.MaxParticleLifetime, Late.FinalOpacity,
                              Late.NumParticles);
}

void FPlayerShip::AdjustDoubleShots(const int32 Delta)
{
    // The clamp matters to FireTorpedo, which fires a single shot only at exactly 0; a negative
    // count would be taken for double shots.
    DoubleShots.Set(FMath::Max(DoubleShots.Value + Delta, 0));
}

void FPlayerShip::AdjustShield(const float Delta)
{
    Shield.Set(FMath::Max(Shield.Value + Delta, 0.0f));
}

void FPlayerShip::AdjustInvincibility(const float Delta)
{
    Invincibility.Set(FMath::Max(Invincibility.Value + Delta, 0.0f));
}
