// The collision pass: every contact of the frame, found in a fixed order and acted on at once.
#include "Asteroid.h"
#include "EnemyBoss.h"
#include "EnemyShip.h"
#include "Explosions.h"
#include "ObjectKinds.h"
#include "PlayObject2D.h"
#include "PlayViewBase.h"
#include "PlayerShip.h"
#include "Powerup.h"
#include "Scavenger.h"
#include "ShieldBounce.h"
#include "Torpedo.h"
#include "VantirMath.h"

#include <cmath>

namespace
{
constexpr float ShipTriangleHalfWidth = 0.38421053f;
constexpr float ShieldSideDamage = 0.25f;
constexpr float ShieldHitVolume = 0.5f;
constexpr float PickupVolume = 1.0f;
// A rock wears a shield side by its speed times its kind's factor times this, never more than a whole side.
constexpr float RockShieldDamagePerSpeed = 0.005f;
constexpr float MaxRockShieldDamage = 1.0f;
constexpr float BounceMinSpeed = 100.0f;
constexpr float BounceGrowth = 1.1f;
constexpr double BouncePushOutSquared = 400.0;
constexpr float BounceStep = 1.0f / 60.0f;
constexpr double DirectionThresholdSquared = static_cast<double>(1e-8f);
// At 100 pixels per second or more the ship clears the 20-pixel ring within 24 steps; the bound only guards
// the loop against positions that never compare as clear.
constexpr int32 MaxBounceSteps = 240;
const FVector2D AtRest(0.0, 0.0);

float RadiusOf(const Vantir::SpritePlayObject2D& Object)
{
    return Object.GetRadius();
}

bool AreCloserThan(const FVector2D& A, const FVector2D& B, const float SumOfRadii)
{
    return FVector2D::Distance(A, B) < SumOfRadii;
}

bool DoesPathCrossCircle(const Vantir::SpritePlayObject2D& Mover, const FVector2D& Centre, const float Radius)
{
    return Vantir::DoesLineSegmentIntersectCircle(Mover.OldPosition, Mover.UnwrappedNewPosition, Centre,
                                                  Radius);
}

void KillTorpedo(FTorpedo& Torpedo)
{
    Torpedo.LifeRemaining = 0.0f;
    Vantir::Show(&Torpedo, false);
}

// The last enemy of the list whose circle the segment crosses, or INDEX_NONE.
template <typename TEnemy>
int32 FindEnemyOnSegment(const TArray<TSharedPtr<TEnemy>>& List, const FVector2D& P1, const FVector2D& P2)
{
    for (int32 Index = List.Num() - 1; Index >= 0; --Index)
    {
        const TEnemy& Enemy = *List[Index];
        if (Vantir::DoesLineSegmentIntersectCircle(P1, P2, Enemy.GetPosition(), RadiusOf(Enemy)))
        {
            return Index;
        }
    }
    return INDEX_NONE;
}

// The first rock that runs into the enemy: the rock's path crosses the enemy's circle, or the rock's old
// position lies within reach of where the enemy ends up, wrapped into the field.
template <typename TEnemy>
int32 FindRockHitting(const TEnemy& Enemy, const TArray<TSharedPtr<FAsteroid>>& Rocks)
{
    const FVector2D Position = Enemy.GetPosition();
    const FVector2D Wrapped = UPlayViewBase::WrapPositionToViewport(Enemy.UnwrappedNewPosition);
    const float Radius = RadiusOf(Enemy);
    for (int32 Index = 0; Index < Rocks.Num(); ++Index)
    {
        const FAsteroid& Rock = *Rocks[Index];
        if (DoesPathCrossCircle(Rock, Position, Radius) ||
            AreCloserThan(Rock.OldPosition, Wrapped, Radius + RadiusOf(Rock)))
        {
            return Index;
        }
    }
    return INDEX_NONE;
}
} // namespace

// Taken once: a ship lost during the pass keeps out of the later ship stages through IsPlayerShipPresent.
struct UPlayViewBase::FShipPath
{
    // The ship's step in this frame, before wrapping.
    FVector2D Start{0.0, 0.0};
    FVector2D End{0.0, 0.0};
    // The ship's outline at its position before this frame's move: nose, right rear corner, left rear corner
    // (the order the triangle tests expect).
    FVector2D Triangle[3];
};

void BounceShipOffShield(FPlayerShip& Ship, const FVector2D& Contact, const FVector2D& ShieldCentre,
                         const TFunction<FVector2D(const FVector2D&)>& WrapFunction)
{
    const FVector2D Offset = Contact - ShieldCentre;
    const double OffsetSquared = Offset.X * Offset.X + Offset.Y * Offset.Y;
    const FVector2D Normal =
        OffsetSquared > DirectionThresholdSquared ? Offset / std::sqrt(OffsetSquared) : FVector2D(0.0, 0.0);

    // Pushed away from the miniboss's centre by its own speed.
    const float Speed = static_cast<float>(Ship.Inertia.Size());
    Ship.Inertia = Ship.Inertia + Normal * Speed;

    // A ship at rest, or one pushed exactly against its motion, would never speed up or move out below: it
    // leaves along the normal (along its facing when the contact is at the centre) at the minimum speed.
    if (Ship.Inertia.SizeSquared() <= DirectionThresholdSquared)
    {
        const FVector2D Away = Normal.IsZero() ? Vantir::AngleToVector2D(Ship.GetAngle()) : Normal;
        Ship.Inertia = Away * static_cast<double>(BounceMinSpeed);
    }
    while (static_cast<float>(Ship.Inertia.Size()) < BounceMinSpeed)
    {
        Ship.Inertia = Ship.Inertia * BounceGrowth;
    }

    for (int32 Step = 0; Step < MaxBounceSteps; ++Step)
    {
        const FVector2D ToContact = Contact - Ship.UnwrappedNewPosition;
        if (!(ToContact.X * ToContact.X + ToContact.Y * ToContact.Y < BouncePushOutSquared))
        {
            break;
        }
        Ship.Move(BounceStep, WrapFunction);
    }
}

void UPlayViewBase::CheckCollisions()
{
    const FShipPath Ship = TakeShipPath();
    CollideTorpedoes(Ship);
    LetScavengersTakePowerups();
    CollideShipWithRocks(Ship);
    CollideShipWithSaucers(Ship);
    CollideShipWithScavengers(Ship);
    CollideShipWithBosses(Ship);
    LetShipCollectPowerups(Ship);
    CollideSaucersWithRocks();
    CollideScavengersWithRocks();
    CollideBossesWithRocks();
}

UPlayViewBase::FShipPath UPlayViewBase::TakeShipPath() const
{
    FShipPath Ship;
    if (!IsPlayerShipPresent())
    {
        return Ship;
    }
    Ship.Start = PlayerShip->OldPosition;
    Ship.End = PlayerShip->UnwrappedNewPosition;
    const float Height = static_cast<float>(PlayerShip->GetSize().Y);
    const FVector2D Local[3] = {
        FVector2D(0.0f, -0.5f * Height),
        FVector2D(ShipTriangleHalfWidth * Height, 0.5f * Height),
        FVector2D(-ShipTriangleHalfWidth * Height, 0.5f * Height),
    };
    const float Angle = PlayerShip->GetAngle();
    for (int32 Index = 0; Index < 3; ++Index)
    {
        Ship.Triangle[Index] = Vantir::Rotate(Local[Index], Angle) + PlayerShip->OldPosition;
    }
    return Ship;
}

void UPlayViewBase::CollideTorpedoes(const FShipPath& Ship)
{
    for (const TSharedPtr<FTorpedo>& Torpedo : Torpedoes)
    {
        if (Torpedo->IsAlive())
        {
            CollideTorpedo(*Torpedo, Ship);
        }
    }
}

void UPlayViewBase::CollideTorpedo(FTorpedo& Torpedo, const FShipPath& Ship)
{
    // Rocks, then the ship (enemy shots), saucers and scavengers (the player's), then minibosses: each step
    // runs only while the torpedo lives, so it ends at most one contact.
    const FVector2D P1 = Torpedo.OldPosition;
    const FVector2D P2 = Torpedo.UnwrappedNewPosition;
    const bool bFiredByPlayer = Torpedo.bFiredByPlayer;

    const TArray<TSharedPtr<FAsteroid>>& Rocks = Asteroids.Items;
    for (int32 Index = 0; Index < Rocks.Num(); ++Index)
    {
        const FAsteroid& Rock = *Rocks[Index];
        const float Radius = RadiusOf(Rock);
        // The second test catches a rock sweeping over a slow torpedo. Both are screened: nearly every rock
        // lies far from the torpedo.
        if (Vantir::DoesLineSegmentIntersectCircleScreened(P1, P2, Rock.GetPosition(), Radius) ||
            Vantir::DoesLineSegmentIntersectCircleScreened(Rock.OldPosition, Rock.UnwrappedNewPosition, P1,
                                                           Radius))
        {
            KillTorpedo(Torpedo);
            Asteroids.Kill(*this, Index, bFiredByPlayer);
            break;
        }
    }

    if (Torpedo.IsAlive() && !bFiredByPlayer && IsPlayerShipPresent() &&
        Vantir::DoesLineSegmentIntersectTriangle(P1, P2, Ship.Triangle))
    {
        KillTorpedo(Torpedo);
        Explosions.SpawnSmall(*this, P1, PlayerShip->Inertia);
        DestroyPlayerShip();
    }

    if (Torpedo.IsAlive() && bFiredByPlayer)
    {
        ShootEnemy(Torpedo, Enemies.EnemyShips, &FEnemies::KillEnemyShip);
    }
    if (Torpedo.IsAlive() && bFiredByPlayer)
    {
        ShootEnemy(Torpedo, Enemies.Scavengers, &FEnemies::KillScavenger);
    }

    if (!Torpedo.IsAlive())
    {
        return;
    }
    TArray<TSharedPtr<FEnemyBoss>>& Bosses = Enemies.Bosses;
    for (int32 Index = Bosses.Num() - 1; Index >= 0; --Index)
    {
        FEnemyBoss& Boss = *Bosses[Index];
        int32 Side = -1;
        const int32 Hit = Boss.CheckCollision(P1, P2, Side);
        if (Hit == FEnemyBoss::NoHit)
        {
            continue;
        }
        KillTorpedo(Torpedo);
        if (Hit == FEnemyBoss::BodyHit)
        {
            // Any shot that reaches the body destroys it; only the player's scores.
            if (bFiredByPlayer)
            {
                IncreasePlayerScoreBy(Boss.Value);
            }
            Enemies.KillBoss(*this, Index);
        }
        else
        {
            DamageShieldSide(Boss, Hit, Side, P2, ShieldSideDamage);
        }
        return;
    }
}

template <typename TEnemy>
void UPlayViewBase::ShootEnemy(FTorpedo& Torpedo, const TArray<TSharedPtr<TEnemy>>& List,
                               void (FEnemies::*const Kill)(IArena&, int32))
{
    const int32 Index = FindEnemyOnSegment(List, Torpedo.OldPosition, Torpedo.UnwrappedNewPosition);
    if (Index == INDEX_NONE)
    {
        return;
    }
    KillTorpedo(Torpedo);
    IncreasePlayerScoreBy(List[Index]->Value);
    (Enemies.*Kill)(*this, Index);
}

void UPlayViewBase::DamageShieldSide(FEnemyBoss& Boss, const int32 Shield, const int32 Side,
                                     const FVector2D& HitPosition, const float Damage)
{
    Explosions.SpawnSmall(*this, HitPosition, AtRest);
    PlaySound(ShieldBonkSound, ShieldHitVolume);
    Boss.SetShieldSideHealth(Shield, Side, FMath::Max(Boss.GetShieldSideHealth(Shield, Side) - Damage, 0.0f));
}

void UPlayViewBase::LetScavengersTakePowerups()
{
    // At most one each per frame, before the ship can.
    TArray<TSharedPtr<FScavenger>>& Scavengers = Enemies.Scavengers;
    for (int32 ScavengerIndex = Scavengers.Num() - 1; ScavengerIndex >= 0; --ScavengerIndex)
    {
        FScavenger& Scavenger = *Scavengers[ScavengerIndex];
        for (int32 Index = 0; Index < Powerups.Num(); ++Index)
        {
            const TSharedPtr<FPowerup> Powerup = Powerups[Index];
            if (!AreCloserThan(Scavenger.GetPosition(), Powerup->GetPosition(),
                               RadiusOf(Scavenger) + RadiusOf(*Powerup)))
            {
                continue;
            }
            PlaySound(GainDoubleGunPowerupSound, PickupVolume);
            // Hidden in the hold but still on the canvas.
            Vantir::Show(Powerup.Get(), false);
            Scavenger.CollectedPowerups.Add(Powerup);
            Powerups.RemoveAt(Index);
            Scavenger.Target.Reset();
            break;
        }
    }
}

void UPlayViewBase::CollideShipWithRocks(const FShipPath& Ship)
{
    if (!IsPlayerShipPresent())
    {
        return;
    }
    const float ShipRadius = RadiusOf(*PlayerShip);
    const TArray<TSharedPtr<FAsteroid>>& Rocks = Asteroids.Items;
    for (int32 Index = 0; Index < Rocks.Num(); ++Index)
    {
        const FAsteroid& Rock = *Rocks[Index];
        if (Vantir::DoesLineSegmentIntersectCircle(Ship.Start, Ship.End, Rock.GetPosition(),
                                                   RadiusOf(Rock) + ShipRadius) ||
            Vantir::DoesLineSegmentIntersectTriangle(Rock.OldPosition, Rock.UnwrappedNewPosition,
                                                     Ship.Triangle))
        {
            // The rock's points are the player's even when the ship is lost.
            DestroyPlayerShip();
            Asteroids.Kill(*this, Index, true);
            return;
        }
    }
}

void UPlayViewBase::CollideShipWithSaucers(const FShipPath& Ship)
{
    RamEnemies(Ship, Enemies.EnemyShips, &FEnemies::KillEnemyShip);
}

void UPlayViewBase::CollideShipWithScavengers(const FShipPath& Ship)
{
    RamEnemies(Ship, Enemies.Scavengers, &FEnemies::KillScavenger);
}

template <typename TEnemy>
void UPlayViewBase::RamEnemies(const FShipPath& Ship, const TArray<TSharedPtr<TEnemy>>& List,
                               void (FEnemies::*const Kill)(IArena&, int32))
{
    if (!IsPlayerShipPresent())
    {
        return;
    }
    const float ShipRadius = RadiusOf(*PlayerShip);
    for (int32 Index = List.Num() - 1; Index >= 0; --Index)
    {
        const TEnemy& Enemy = *List[Index];
        const float Radius = RadiusOf(Enemy);
        if (Vantir::DoesLineSegmentIntersectCircle(Ship.Start, Ship.End, Enemy.OldPosition, Radius) ||
            AreCloserThan(Enemy.UnwrappedNewPosition, PlayerShip->UnwrappedNewPosition, Radius + ShipRadius))
        {
            // The enemy's points are scored, then the ship takes the hit.
            IncreasePlayerScoreBy(Enemy.Value);
            (Enemies.*Kill)(*this, Index);
            DestroyPlayerShip();
            return;
        }
    }
}

void UPlayViewBase::CollideShipWithBosses(const FShipPath& Ship)
{
    if (!IsPlayerShipPresent())
    {
        return;
    }
    // The body is destroyed and scores; a standing shield side is worn down and, when the ship survives,
    // bounces it away.
    const float ShipRadius = RadiusOf(*PlayerShip);
    TArray<TSharedPtr<FEnemyBoss>>& Bosses = Enemies.Bosses;
    for (int32 Index = Bosses.Num() - 1; Index >= 0; --Index)
    {
        FEnemyBoss& Boss = *Bosses[Index];
        int32 Side = -1;
        FVector2D Contact(0.0, 0.0);
        const int32 Hit = Boss.CheckCollisionMoving(Ship.Start, Ship.End, ShipRadius, Side, Contact);
        if (Hit == FEnemyBoss::NoHit)
        {
            continue;
        }
        DestroyPlayerShip();
        if (Hit == FEnemyBoss::BodyHit)
        {
            IncreasePlayerScoreBy(Boss.Value);
            Enemies.KillBoss(*this, Index);
            return;
        }
        DamageShieldSide(Boss, Hit, Side, Ship.End, ShieldSideDamage);
        if (IsPlayerShipPresent())
        {
            BounceShipOffShield(*PlayerShip, Contact, Boss.UnwrappedNewPosition, GetWrapFunction());
        }
        return;
    }
}

void UPlayViewBase::LetShipCollectPowerups(const FShipPath& Ship)
{
    if (!IsPlayerShipPresent())
    {
        return;
    }
    // At most one per frame.
    const float ShipRadius = RadiusOf(*PlayerShip);
    for (int32 Index = Powerups.Num() - 1; Index >= 0; --Index)
    {
        const TSharedPtr<FPowerup> Powerup = Powerups[Index];
        const float Radius = RadiusOf(*Powerup);
        if (Vantir::DoesLineSegmentIntersectCircle(Ship.Start, Ship.End, Powerup->OldPosition, Radius) ||
            AreCloserThan(Powerup->UnwrappedNewPosition, PlayerShip->UnwrappedNewPosition,
                          Radius + ShipRadius))
        {
            GainPowerup(Powerup->Kind);
            Vantir::Uninstall(Powerup);
            Powerups.RemoveAt(Index);
            return;
        }
    }
}

void UPlayViewBase::GainPowerup(const uint8 Kind)
{
    const auto PlayReadoutFlash = [this](UWidgetAnimation* const Animation)
    {
        if (Animation)
        {
            PlayAnimation(Animation, 0.0f, 1, EUMGSequencePlayMode::Forward, 1.0f, true);
        }
    };
    switch (Kind)
    {
    case EPowerupKind::DoubleGuns:
        PlayerShip->AdjustDoubleShots(ObjectKinds::DoubleGunPickupShots);
        PlaySound(GainDoubleGunPowerupSound, PickupVolume);
        PlayReadoutFlash(DoubleGunReadoutFlash);
        break;
    case EPowerupKind::Shield:
        PlayerShip->AdjustShield(ObjectKinds::ShieldPickupUnits);
        PlaySound(GainShieldPowerupSound, PickupVolume);
        PlayReadoutFlash(ShieldReadoutFlash);
        break;
    case EPowerupKind::Invincibility:
        PlaySound(GainShieldPowerupSound, PickupVolume);
        PlayerShip->AdjustInvincibility(ObjectKinds::InvincibilityPickupSeconds);
        PlayerShip->InvincibilityBlinkTimer = ObjectKinds::InvincibilityPickupBlinkTimer;
        PlayReadoutFlash(InvincibilityReadoutFlash);
        break;
    default:
        break;
    }
}

void UPlayViewBase::CollideSaucersWithRocks()
{
    CollideEnemiesWithRocks(Enemies.EnemyShips, &FEnemies::KillEnemyShip);
}

void UPlayViewBase::CollideScavengersWithRocks()
{
    CollideEnemiesWithRocks(Enemies.Scavengers, &FEnemies::KillScavenger);
}

template <typename TEnemy>
void UPlayViewBase::CollideEnemiesWithRocks(const TArray<TSharedPtr<TEnemy>>& List,
                                            void (FEnemies::*const Kill)(IArena&, int32))
{
    // Both are destroyed, no points; each enemy meets at most one rock.
    for (int32 Index = List.Num() - 1; Index >= 0; --Index)
    {
        const int32 RockIndex = FindRockHitting(*List[Index], Asteroids.Items);
        if (RockIndex != INDEX_NONE)
        {
            (Enemies.*Kill)(*this, Index);
            Asteroids.Kill(*this, RockIndex, false);
        }
    }
}

void UPlayViewBase::CollideBossesWithRocks()
{
    // The rock always goes (no points); its kind and speed wear a shield side down. Each miniboss meets at
    // most one rock.
    const TArray<TSharedPtr<FAsteroid>>& Rocks = Asteroids.Items;
    TArray<TSharedPtr<FEnemyBoss>>& Bosses = Enemies.Bosses;
    for (int32 BossIndex = Bosses.Num() - 1; BossIndex >= 0; --BossIndex)
    {
        FEnemyBoss& Boss = *Bosses[BossIndex];
        for (int32 Index = 0; Index < Rocks.Num(); ++Index)
        {
            const FAsteroid& Rock = *Rocks[Index];
            int32 Side = -1;
            FVector2D Contact(0.0, 0.0);
            const int32 Hit = Boss.CheckCollisionMoving(Rock.OldPosition, Rock.UnwrappedNewPosition,
                                                        RadiusOf(Rock), Side, Contact);
            if (Hit == FEnemyBoss::NoHit)
            {
                continue;
            }
            // Read before the kill changes or removes the rock.
            const float DamageFactor = ObjectKinds::RockKindOf(Rock.Value).ShieldDamageFactor;
            const float Speed = static_cast<float>(Rock.Inertia.Size());
            const FVector2D RockPosition = Rock.UnwrappedNewPosition;
            Asteroids.Kill(*this, Index, false);
            if (Hit == FEnemyBoss::BodyHit)
            {
                Enemies.KillBoss(*this, BossIndex);
            }
            else
            {
                DamageShieldSide(
                    Boss, Hit, Side, RockPosition,
                    FMath::Min(Speed * DamageFactor * RockShieldDamagePerSpeed, MaxRockShieldDamage));
            }
            break;
        }
    }
}
