/*
 * Declares the interface through which ships, rocks and effects reach shared state: position
 * wrapping, delayed work, sprites and sounds, the live object lists, the player's controls and
 * score, and the spawn timers. The lists and loops come back as mutable references, so a caller
 * changes the very objects the game steps. Forward declarations suffice here, but callers must
 * include the full types they use.
 */
#pragma once

#include "CoreMinimal.h"

class FPlayerShip;
class FPowerup;
class FTorpedo;
class USoundBase;
class UVantirSpriteWidgetAtlas;
struct FAsteroids;
struct FExplosions;
struct FScheduledTask;
struct FShieldExplosions;
struct FSlateBrush;

namespace Vantir
{
struct FLoopedSound;
}

// The size of the play field in pixels; every position wraps into it.
inline const FVector2D ViewportSize(1920.0, 1080.0);

// Everything a play object or container may ask of the game as a whole. The play widget is the only
// implementation; play objects get it as an argument and never keep a pointer to the widget.
class IArena
{
public:
    // Returned by value, so a container's update can take it once and apply it to each object it
    // moves.
    virtual TFunction<FVector2D(const FVector2D&)> GetWrapFunction() const = 0;
    virtual FVector2D WrapPosition(const FVector2D& P) const = 0;
    virtual void AddScheduledTask(const FScheduledTask& Task) = 0;
    // Inertia follows Position here but comes last in FExplosions::Spawn. The burst appears at the
    // position given now, wherever its cause has moved by then.
    virtual void SpawnExplosionLater(float Delay, const FVector2D& Position, const FVector2D& Inertia,
                                     float MinParticleSize, float MaxParticleSize, float MinParticleVelocity,
                                     float MaxParticleVelocity, float MinParticleLifetime,
                                     float MaxParticleLifetime, float FinalOpacity, int32 NumParticles) = 0;
    virtual Vantir::FLoopedSound& GetEnemyShipBigLoop() = 0;
    virtual Vantir::FLoopedSound& GetEnemyShipSmallLoop() = 0;
    virtual bool IsInPlayingState() const = 0;
    virtual UVantirSpriteWidgetAtlas* GetBigEnemyAtlas() const = 0;
    virtual UVantirSpriteWidgetAtlas* GetSmallEnemyAtlas() const = 0;
    virtual UVantirSpriteWidgetAtlas* GetMiniboss1Atlas() const = 0;
    virtual UVantirSpriteWidgetAtlas* GetMiniboss2Atlas() const = 0;
    virtual UVantirSpriteWidgetAtlas* GetScavengerAtlas() const = 0;
    // Splitting makes only medium and small rocks, so no large sheet is offered.
    virtual UVantirSpriteWidgetAtlas* GetMediumRockAtlas() const = 0;
    virtual UVantirSpriteWidgetAtlas* GetSmallRockAtlas() const = 0;
    virtual UVantirSpriteWidgetAtlas* GetDefensesAtlas() const = 0;
    virtual FAsteroids& GetAsteroids() = 0;
    virtual FExplosions& GetExplosions() = 0;
    virtual FShieldExplosions& GetShieldExplosions() = 0;
    virtual TArray<TSharedPtr<FPowerup>>& GetPowerups() = 0;
    virtual const FSlateBrush& GetTorpedoBrush() const = 0;
    // Index is an FObjectKind::ExplosionSound entry; saucers share the rocks' entries, so a small
    // saucer plays 1, as a medium rock does.
    virtual USoundBase* GetExplosionSound(int32 Index) const = 0;
    virtual USoundBase* GetTorpedoSound() const = 0;
    virtual USoundBase* GetShieldBonkSound() const = 0;
    // Null when no torpedo is free, so test the result before use.
    virtual TSharedPtr<FTorpedo> GetAvailableTorpedo() const = 0;
    virtual void PlaySound(USoundBase* Sound, float Volume) = 0;
    virtual bool IsPlayerShipPresent() const = 0;
    // Borrowed: the implementation holds the owning pointer, so a stored copy can dangle once the
    // ship is released.
    virtual FPlayerShip* GetPlayerShip() const = 0;
    virtual int32 GetScore() const = 0;
    virtual float GetRotationForce() const = 0;
    virtual bool IsThrustActive() const = 0;
    virtual bool IsShieldActive() const = 0;
    virtual bool IsGodModeActive() const = 0;
    virtual Vantir::FLoopedSound& GetThrustLoop() = 0;
    virtual void IncreasePlayerScoreBy(int32 Points) = 0;
    // Adds Delta and returns the new time, so counting down takes a negative Delta: 0.5 with -0.02
    // stores and returns 0.48. The scavenger and boss timers work alike.
    virtual float AdjustTimeUntilNextEnemyShip(float Delta) = 0;
    virtual float GetTimeUntilNextEnemyShip() const = 0;
    virtual void SetTimeUntilNextEnemyShip(float Value) = 0;
    virtual float AdjustTimeUntilNextScavenger(float Delta) = 0;
    virtual float GetTimeUntilNextScavenger() const = 0;
    virtual void SetTimeUntilNextScavenger(float Value) = 0;
    virtual float AdjustTimeUntilNextBoss(float Delta) = 0;
    virtual float GetTimeUntilNextBoss() const = 0;
    virtual void SetTimeUntilNextBoss(float Value) = 0;

protected:
    // Nothing is ever deleted through the interface.
    ~IArena() = default;
};
