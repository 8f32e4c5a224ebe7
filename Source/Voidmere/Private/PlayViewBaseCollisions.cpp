// The collision pass: every contact of the frame, found in a fixed order and acted on at once.
#include "Asteroid.h"
#include "EnemyBoss.h"
#include "EnemyShip.h"
#include "Explosions.h"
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
constexpr float BounceMinSpeed = 100.0f;
constexpr float BounceGrowth = 1.1f;
constexpr double BouncePushOutSquared = 400.0;
constexpr float BounceStep = 1.0f / 60.0f;
constexpr double DirectionThresholdSquared = static_cast<double>(1e-8f);
// At 100 pixels per second or more the ship clears the 20-pixel ring within 24 steps; the bound only guards
// the loop against positions that never compare as clear.
constexpr int32 MaxBounceSteps = 240;

float RadiusOf(const Vantir::SpritePlayObject2D& Object)
{
    return Object.GetRadius();
}

// The ship's outline at its position before this frame's move: nose, right rear corner, left rear corner (the
// order the triangle tests expect).
void GetShipTriangle(const FPlayerShip& Ship, FVector2D (&OutTriangle)[3])
{
    const float Height = static_cast<float>(Ship.GetSize().Y);
    const FVector2D Local[3] = {
        FVector2D(0.0f, -0.5f * Height),
        FVector2D(ShipTriangleHalfWidth * Height, 0.5f * Height),
        FVector2D(-ShipTriangleHalfWidth * Height, 0.5f * Height),
    };
    const float Angle = Ship.GetAngle();
    for (int32 Index = 0; Index < 3; ++Index)
    {
        OutTriangle[Index] = Vantir::Rotate(Local[Index], Angle) + Ship.OldPosition;
    }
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

float RockSizeFactor(const int32 Value)
{
    if (Value == 50)
    {
        return 0.5f;
    }
    return Value == 100 ? 0.25f : 1.0f;
}
} // namespace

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
    // Taken once: a ship lost during the pass keeps out of the later ship stages through IsPlayerShipPresent.
    FVector2D S0(0.0, 0.0);
    FVector2D S1(0.0, 0.0);
    FVector2D ShipTriangle[3];
    if (IsPlayerShipPresent())
    {
        S0 = PlayerShip->OldPosition;
        S1 = PlayerShip->UnwrappedNewPosition;
        GetShipTriangle(*PlayerShip, ShipTriangle);
    }

    const auto PlayReadoutFlash = [this](UWidgetAnimation* const Animation)
    {
        if (Animation)
        {
            PlayAnimation(Animation, 0.0f, 1, EUMGSequencePlayMode::Forward, 1.0f, true);
        }
    };

    TArray<TSharedPtr<FAsteroid>>& Rocks = Asteroids.Items;
    TArray<TSharedPtr<FEnemyShip>>& Saucers = Enemies.EnemyShips;
    TArray<TSharedPtr<FScavenger>>& Scavengers = Enemies.Scavengers;
    TArray<TSharedPtr<FEnemyBoss>>& Bosses = Enemies.Bosses;

    // Torpedoes: rocks, then the ship (enemy shots), saucers and scavengers (the player's), then minibosses.
    // Each torpedo ends at most one contact.
    for (const TSharedPtr<FTorpedo>& Torpedo : Torpedoes)
    {
        if (!Torpedo->IsAlive())
        {
            continue;
        }
        const FVector2D P1 = Torpedo->OldPosition;
        const FVector2D P2 = Torpedo->UnwrappedNewPosition;
        const bool bFiredByPlayer = Torpedo->bFiredByPlayer;

        for (int32 Index = 0; Index < Rocks.Num(); ++Index)
        {
            const FAsteroid& Rock = *Rocks[Index];
            const float Radius = RadiusOf(Rock);
            // The second test catches a rock sweeping over a slow torpedo.
            if (Vantir::DoesLineSegmentIntersectCircle(P1, P2, Rock.GetPosition(), Radius) ||
                DoesPathCrossCircle(Rock, P1, Radius))
            {
                KillTorpedo(*Torpedo);
                Asteroids.Kill(*this, Index, bFiredByPlayer);
                break;
            }
        }

        if (Torpedo->IsAlive() && !bFiredByPlayer && IsPlayerShipPresent() &&
            Vantir::DoesLineSegmentIntersectTriangle(P1, P2, ShipTriangle))
        {
            KillTorpedo(*Torpedo);
            Explosions.SpawnSmall(*this, P1, PlayerShip->Inertia);
            DestroyPlayerShip();
        }

        if (Torpedo->IsAlive() && bFiredByPlayer)
        {
            for (int32 Index = Saucers.Num() - 1; Index >= 0; --Index)
            {
                const FEnemyShip& Saucer = *Saucers[Index];
                if (Vantir::DoesLineSegmentIntersectCircle(P1, P2, Saucer.GetPosition(), RadiusOf(Saucer)))
                {
                    KillTorpedo(*Torpedo);
                    IncreasePlayerScoreBy(Saucer.Value);
                    Enemies.KillEnemyShip(*this, Index);
                    break;
                }
            }
        }
        if (Torpedo->IsAlive() && bFiredByPlayer)
        {
            for (int32 Index = Scavengers.Num() - 1; Index >= 0; --Index)
            {
                const FScavenger& Scavenger = *Scavengers[Index];
                if (Vantir::DoesLineSegmentIntersectCircle(P1, P2, Scavenger.GetPosition(),
                                                           RadiusOf(Scavenger)))
                {
                    KillTorpedo(*Torpedo);
                    IncreasePlayerScoreBy(Scavenger.Value);
                    Enemies.KillScavenger(*this, Index);
                    break;
                }
            }
        }

        if (Torpedo->IsAlive())
        {
            for (int32 Index = Bosses.Num() - 1; Index >= 0; --Index)
            {
                FEnemyBoss& Boss = *Bosses[Index];
                int32 Side = -1;
                const int32 Hit = Boss.CheckCollision(P1, P2, Side);
                if (Hit == -1)
                {
                    continue;
                }
                KillTorpedo(*Torpedo);
                if (Hit == 0)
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
                    Explosions.SpawnSmall(*this, P2, FVector2D(0.0, 0.0));
                    PlaySound(ShieldBonkSound, ShieldHitVolume);
                    Boss.SetShieldSideHealth(
                        Hit, Side, FMath::Max(Boss.GetShieldSideHealth(Hit, Side) - ShieldSideDamage, 0.0f));
                }
                break;
            }
        }
    }

    // Scavengers take free power-ups, at most one each per frame, before the ship can.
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
            PlaySound(GainDoubleGunPowerupSound, 1.0f);
            // Hidden in the hold but still on the canvas.
            Vantir::Show(Powerup.Get(), false);
            Scavenger.CollectedPowerups.Add(Powerup);
            Powerups.RemoveAt(Index);
            Scavenger.Target.Reset();
            break;
        }
    }

    // The ship and rocks: the rock's points are the player's even when the ship is lost.
    if (IsPlayerShipPresent())
    {
        const float ShipRadius = RadiusOf(*PlayerShip);
        for (int32 Index = 0; Index < Rocks.Num(); ++Index)
        {
            const FAsteroid& Rock = *Rocks[Index];
            if (Vantir::DoesLineSegmentIntersectCircle(S0, S1, Rock.GetPosition(),
                                                       RadiusOf(Rock) + ShipRadius) ||
                Vantir::DoesLineSegmentIntersectTriangle(Rock.OldPosition, Rock.UnwrappedNewPosition,
                                                         ShipTriangle))
            {
                DestroyPlayerShip();
                Asteroids.Kill(*this, Index, true);
                break;
            }
        }
    }

    // The ship rams saucers and scavengers: the enemy's points are scored, then the ship takes the hit.
    const auto RamEnemies = [&](const auto& Ships, void (FEnemies::*const Kill)(IArena&, int32))
    {
        if (!IsPlayerShipPresent())
        {
            return;
        }
        const float ShipRadius = RadiusOf(*PlayerShip);
        for (int32 Index = Ships.Num() - 1; Index >= 0; --Index)
        {
            const auto& Ship = *Ships[Index];
            const float Radius = RadiusOf(Ship);
            if (Vantir::DoesLineSegmentIntersectCircle(S0, S1, Ship.OldPosition, Radius) ||
                AreCloserThan(Ship.UnwrappedNewPosition, PlayerShip->UnwrappedNewPosition,
                              Radius + ShipRadius))
            {
                IncreasePlayerScoreBy(Ship.Value);
                (Enemies.*Kill)(*this, Index);
                DestroyPlayerShip();
                return;
            }
        }
    };
    RamEnemies(Saucers, &FEnemies::KillEnemyShip);
    RamEnemies(Scavengers, &FEnemies::KillScavenger);

    // The ship and minibosses: the body is destroyed and scores; a standing shield side is worn down and,
    // when the ship survives, bounces it away.
    if (IsPlayerShipPresent())
    {
        const float ShipRadius = RadiusOf(*PlayerShip);
        for (int32 Index = Bosses.Num() - 1; Index >= 0; --Index)
        {
            FEnemyBoss& Boss = *Bosses[Index];
            int32 Side = -1;
            FVector2D Contact(0.0, 0.0);
            const int32 Hit = Boss.CheckCollisionMoving(S0, S1, ShipRadius, Side, Contact);
            if (Hit == -1)
            {
                continue;
            }
            DestroyPlayerShip();
            if (Hit == 0)
            {
                IncreasePlayerScoreBy(Boss.Value);
                Enemies.KillBoss(*this, Index);
                break;
            }
            Explosions.SpawnSmall(*this, S1, FVector2D(0.0, 0.0));
            PlaySound(ShieldBonkSound, ShieldHitVolume);
            Boss.SetShieldSideHealth(
                Hit, Side, FMath::Max(Boss.GetShieldSideHealth(Hit, Side) - ShieldSideDamage, 0.0f));
            if (IsPlayerShipPresent())
            {
                BounceShipOffShield(*PlayerShip, Contact, Boss.UnwrappedNewPosition, GetWrapFunction());
            }
            break;
        }
    }

    // The ship collects at most one power-up per frame.
    if (IsPlayerShipPresent())
    {
        const float ShipRadius = RadiusOf(*PlayerShip);
        for (int32 Index = Powerups.Num() - 1; Index >= 0; --Index)
        {
            const TSharedPtr<FPowerup> Powerup = Powerups[Index];
            const float Radius = RadiusOf(*Powerup);
            if (!Vantir::DoesLineSegmentIntersectCircle(S0, S1, Powerup->OldPosition, Radius) &&
                !AreCloserThan(Powerup->UnwrappedNewPosition, PlayerShip->UnwrappedNewPosition,
                               Radius + ShipRadius))
            {
                continue;
            }
            switch (Powerup->Kind)
            {
            case 1:
                PlayerShip->AdjustDoubleShots(100);
                PlaySound(GainDoubleGunPowerupSound, 1.0f);
                PlayReadoutFlash(DoubleGunReadoutFlash);
                break;
            case 2:
                PlayerShip->AdjustShield(20.0f);
                PlaySound(GainShieldPowerupSound, 1.0f);
                PlayReadoutFlash(ShieldReadoutFlash);
                break;
            case 3:
                PlaySound(GainShieldPowerupSound, 1.0f);
                PlayerShip->AdjustInvincibility(30.0f);
                PlayerShip->InvincibilityBlinkTimer = 0.5f;
                PlayReadoutFlash(InvincibilityReadoutFlash);
                break;
            default:
                break;
            }
            Vantir::Uninstall(Powerup);
            Powerups.RemoveAt(Index);
            break;
        }
    }

    // Saucers and scavengers run into rocks: both are destroyed, no points; each meets at most one rock.
    for (int32 SaucerIndex = Saucers.Num() - 1; SaucerIndex >= 0; --SaucerIndex)
    {
        const FEnemyShip& Saucer = *Saucers[SaucerIndex];
        const FVector2D Position = Saucer.GetPosition();
        const FVector2D Wrapped = WrapPositionToViewport(Saucer.UnwrappedNewPosition);
        const float Radius = RadiusOf(Saucer);
        for (int32 Index = 0; Index < Rocks.Num(); ++Index)
        {
            const FAsteroid& Rock = *Rocks[Index];
            if (DoesPathCrossCircle(Rock, Position, Radius) ||
                AreCloserThan(Rock.OldPosition, Wrapped, Radius + RadiusOf(Rock)))
            {
                Enemies.KillEnemyShip(*this, SaucerIndex);
                Asteroids.Kill(*this, Index, false);
                break;
            }
        }
    }
    for (int32 ScavengerIndex = Scavengers.Num() - 1; ScavengerIndex >= 0; --ScavengerIndex)
    {
        const FScavenger& Scavenger = *Scavengers[ScavengerIndex];
        const FVector2D Position = Scavenger.GetPosition();
        const FVector2D Wrapped = WrapPositionToViewport(Scavenger.UnwrappedNewPosition);
        const float Radius = RadiusOf(Scavenger);
        for (int32 Index = 0; Index < Rocks.Num(); ++Index)
        {
            const FAsteroid& Rock = *Rocks[Index];
            if (DoesPathCrossCircle(Rock, Position, Radius) ||
                AreCloserThan(Rock.OldPosition, Wrapped, Radius + RadiusOf(Rock)))
            {
                Enemies.KillScavenger(*this, ScavengerIndex);
                Asteroids.Kill(*this, Index, false);
                break;
            }
        }
    }

    // Minibosses and rocks: the rock always goes (no points); its size and speed wear a shield side down.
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
            if (Hit == -1)
            {
                continue;
            }
            // Read before the kill changes or removes the rock.
            const float SizeFactor = RockSizeFactor(Rock.Value);
            const float Speed = static_cast<float>(Rock.Inertia.Size());
            const FVector2D RockPosition = Rock.UnwrappedNewPosition;
            Asteroids.Kill(*this, Index, false);
            if (Hit == 0)
            {
                Enemies.KillBoss(*this, BossIndex);
            }
            else
            {
                Explosions.SpawnSmall(*this, RockPosition, FVector2D(0.0, 0.0));
                PlaySound(ShieldBonkSound, ShieldHitVolume);
                const float Damage = FMath::Min(Speed * SizeFactor * 0.005f, 1.0f);
                Boss.SetShieldSideHealth(Hit, Side,
                                         FMath::Max(Boss.GetShieldSideHealth(Hit, Side) - Damage, 0.0f));
            }
            break;
        }
    }
}
