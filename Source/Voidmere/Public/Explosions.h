#pragma once

#include "BurstParameters.h"
#include "CoreMinimal.h"
#include "EnemyBoss.h"
#include "PlayObject2D.h"
#include "SVantirLineParticles.h"
#include "SVantirParticles.h"
#include "VantirLineParticle.h"

class IArena;
struct FSlateBrush;

// A particle burst on the play field. It lasts as long as its particles: its own life is never used.
class FExplosion : public Vantir::PlayObject2D<SVantirParticles>
{
public:
    FVector2D GetActualSize() const override { return FVector2D(4.0, 4.0); }

    // Inertia is already scaled by the container.
    static TSharedPtr<FExplosion> Create(const FSlateBrush& Brush, const FVector2D& Position,
                                         float MinParticleSize, float MaxParticleSize,
                                         float MinParticleVelocity, float MaxParticleVelocity,
                                         float MinParticleLifetime, float MaxParticleLifetime,
                                         float FinalOpacity, int32 NumParticles, const FVector2D& Inertia);
};

// The flying line debris of broken shields.
class FShieldExplosion : public Vantir::PlayObject2D<SVantirLineParticles>
{
public:
    FVector2D GetActualSize() const override { return FVector2D(4.0, 4.0); }

    // Inertia is already scaled by the container.
    static TSharedPtr<FShieldExplosion> Create(const FVector2D& Position,
                                               const TArray<FVantirLineParticle>& Records, float Thickness,
                                               float MinParticleVelocity, float MaxParticleVelocity,
                                               float MinParticleLifetime, float MaxParticleLifetime,
                                               float FinalOpacity, const FVector2D& Inertia);
};

// The particle bursts of the play field, in spawn order.
struct FExplosions
{
    TArray<TSharedPtr<FExplosion>> Items;
    // Applied to every inertia given to the container: effects drift slower than what caused them.
    float InertiaScale = 1.0f;

    void Spawn(IArena& Arena, const FVector2D& Position, float MinParticleSize, float MaxParticleSize,
               float MinParticleVelocity, float MaxParticleVelocity, float MinParticleLifetime,
               float MaxParticleLifetime, float FinalOpacity, int32 NumParticles, const FVector2D& Inertia);
    void Spawn(IArena& Arena, const FVector2D& Position, const FBurstParameters& Burst,
               const FVector2D& Inertia);
    // The burst of a rock kill and of hits on the ship and on shields.
    void SpawnSmall(IArena& Arena, const FVector2D& Position, const FVector2D& Inertia);
    // Moves and ages every burst; a burst leaves in the update in which its last particle dies.
    void Update(IArena& Arena, const TFunction<FVector2D(const FVector2D&)>& WrapFunction, float DeltaTime);
    void RemoveAll(IArena& Arena);
};

// The shield debris of the play field, in spawn order.
struct FShieldExplosions
{
    TArray<TSharedPtr<FShieldExplosion>> Items;
    float InertiaScale = 1.0f;

    void Spawn(IArena& Arena, const FVector2D& Position, const TArray<FVantirLineParticle>& Records,
               float Thickness, float MinParticleVelocity, float MaxParticleVelocity,
               float MinParticleLifetime, float MaxParticleLifetime, float FinalOpacity,
               const FVector2D& Inertia);
    // Debris of a destroyed miniboss: one segment per standing side of its shields, spawned at Position.
    void SpawnFromShields(IArena& Arena, const FVector2D& Position, const FEnemyBoss::FShields& Shields,
                          float Thickness, const FVector2D& Inertia);
    void Update(IArena& Arena, const TFunction<FVector2D(const FVector2D&)>& WrapFunction, float DeltaTime);
    void RemoveAll(IArena& Arena);

    // One record per side with health above 0, shields in the given order; two draws per record.
    static void AppendShieldDebris(const SVantirPolyShield& Shield, TArray<FVantirLineParticle>& OutRecords);
    // Room for MaxLive pieces of debris alive at once, each of up to MaxSegments segments.
    void Reserve(int32 MaxLive, int32 MaxSegments);

private:
    // The records of the debris being spawned, kept so that a miniboss kill allocates nothing.
    TArray<FVantirLineParticle> DebrisScratch;
};
