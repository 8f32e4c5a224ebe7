#pragma once

#include "CoreMinimal.h"
#include "PlayObject2D.h"
#include "SVantirLineParticles.h"
#include "SVantirParticles.h"

class IArena;

// A particle burst on the play field.
class FExplosion : public Vantir::PlayObject2D<SVantirParticles>
{
public:
    FVector2D GetActualSize() const override { return FVector2D(4.0, 4.0); }
};

// The flying debris of broken shields.
class FShieldExplosion : public Vantir::PlayObject2D<SVantirLineParticles>
{
public:
    FVector2D GetActualSize() const override { return FVector2D(4.0, 4.0); }
};

struct FExplosions
{
    TArray<TSharedPtr<FExplosion>> Items;
    // Applied to every inertia given to the container.
    float InertiaScale = 1.0f;

    void Spawn(IArena& Arena, const FVector2D& Position, float MinParticleSize, float MaxParticleSize,
               float MinParticleVelocity, float MaxParticleVelocity, float MinParticleLifetime,
               float MaxParticleLifetime, float FinalOpacity, int32 NumParticles, const FVector2D& Inertia);
    void SpawnSmall(IArena& Arena, const FVector2D& Position, const FVector2D& Inertia);
    void Update(IArena& Arena, const TFunction<FVector2D(const FVector2D&)>& WrapFunction, float DeltaTime);
    void RemoveAll(IArena& Arena);
};

struct FShieldExplosions
{
    TArray<TSharedPtr<FShieldExplosion>> Items;
    float InertiaScale = 1.0f;

    void Update(IArena& Arena, const TFunction<FVector2D(const FVector2D&)>& WrapFunction, float DeltaTime);
    void RemoveAll(IArena& Arena);
};
