/*
 * Creates, updates and removes two kinds of particle effect: bursts, and the segments of a broken
 * shield. Both collections work alike: Spawn builds an effect, which installs itself in the view,
 * and stores it in Items; Update moves it and drops it once its particles are gone; RemoveAll
 * drops everything at once. An effect in Items is an installed widget, so it has to be uninstalled
 * before its entry goes. The inertia passed to a collection is that of the object that broke up,
 * and the collection scales it.
 */
#include "Explosions.h"

#include "Arena.h"
#include "ObjectKinds.h"
#include "SVantirPolyShield.h"
#include "SlateBrush.h"
#include "VantirMath.h"

#include <cmath>

namespace
{
// Removes every effect whose last particle died in this update; the others keep their order.
template <typename TEffect, typename TWidget>
void UpdateEffects(TArray<TSharedPtr<TEffect>>& Items,
                   const TFunction<FVector2D(const FVector2D&)>& WrapFunction, const float DeltaTime)
{
    // Runs from the end, so a removal shifts only effects that were already updated and none is
    // skipped.
    for (int32 Index = Items.Num() - 1; Index >= 0; --Index)
    {
        // A reference into the array, not a copy: after RemoveAt it would name the next effect or
        // nothing, so the uninstall has to come first.
        const TSharedPtr<TEffect>& Effect = Items[Index];
        Effect->Move(DeltaTime, WrapFunction);
        // The qualified name picks the Update of the particle widget, whatever TEffect itself
        // declares, and bypasses virtual dispatch.
        if (!Effect->TWidget::Update(DeltaTime))
        {
            Vantir::Uninstall(StaticCastSharedPtr<SWidget>(Effect));
            // Keeps the room reserved for a full wave's bursts.
            Items.RemoveAt(Index, 1, false);
        }
    }
}

template <typename TEffect> void RemoveEffects(TArray<TSharedPtr<TEffect>>& Items)
{
    while (!Items.IsEmpty())
    {
        const int32 Last = Items.Num() - 1;
        Vantir::Uninstall(StaticCastSharedPtr<SWidget>(Items[Last]));
        // Taking the last entry moves no others, and the false keeps the array's memory for later
        // effects.
        Items.RemoveAt(Last, 1, false);
    }
}

// Shared by both effect kinds: drawn, never hit by the pointer, turning about its centre.
template <typename TEffect>
void PlaceEffect(TEffect& Effect, const FVector2D& Position, const FVector2D& Inertia)
{
    Effect.Inertia = Inertia;
    Effect.SetVisibility(EVisibility::HitTestInvisible);
    Effect.SetRenderTransformPivot(FVector2D(0.5, 0.5));
    Effect.SetPosition(Position);
    Effect.UpdateWidgetSize();
}
} // namespace

// The effect comes back installed but in no collection, so the caller has to keep it and uninstall
// it in the end. Inertia is used as given here; scaling it is the business of the collection's
// Spawn.
TSharedPtr<FExplosion> FExplosion::Create(const FSlateBrush& Brush, const FVector2D& Position,
                                          const float MinParticleSize, const float MaxParticleSize,
                                          const float MinParticleVelocity, const float MaxParticleVelocity,
                                          const float MinParticleLifetime, const float MaxParticleLifetime,
                                          const float FinalOpacity, const int32 NumParticles,
                                          const FVector2D& Inertia)
{
    TSharedPtr<FExplosion> Effect = MakeTDecl<FExplosion>("FExplosion", "Source/Voidmere/Explosions", 20) <<=
        FExplosion::FArguments()
            .MinParticleSize(MinParticleSize)
            .MaxParticleSize(MaxParticleSize)
            .MinParticleVelocity(MinParticleVelocity)
            .MaxParticleVelocity(MaxParticleVelocity)
            .MinParticleLifetime(MinParticleLifetime)
            .MaxParticleLifetime(MaxParticleLifetime)
            .FinalOpacity(FinalOpacity)
            .NumParticles(NumParticles);
    Vantir::Install(Effect, 0.5f);
    PlaceEffect(*Effect, Position, Inertia);
    Effect->SetParticleBrush(Brush);
    return Effect;
}

// Follows the same steps as FExplosion::Create, but takes one prepared record per segment in place
// of a brush and a particle count. An empty list is accepted.
TSharedPtr<FShieldExplosion>
FShieldExplosion::Create(const FVector2D& Position, const TArray<FVantirLineParticle>& Records,
                         const float Thickness, const float MinParticleVelocity,
                         const float MaxParticleVelocity, const float MinParticleLifetime,
                         const float MaxParticleLifetime, const float FinalOpacity, const FVector2D& Inertia)
{
    TSharedPtr<FShieldExplosion> Effect =
        MakeTDecl<FShieldExplosion>("FShieldExplosion", "Source/Voidmere/Explosions", 125) <<=
        FShieldExplosion::FArguments()
            .Thickness(Thickness)
            .MinParticleVelocity(MinParticleVelocity)
            .MaxParticleVelocity(MaxParticleVelocity)
            .MinParticleLifetime(MinParticleLifetime)
            .MaxParticleLifetime(MaxParticleLifetime)
            .FinalOpacity(FinalOpacity);
    Vantir::Install(Effect, 0.5f);
    PlaceEffect(*Effect, Position, Inertia);
    Effect->SetParticles(Records);
    return Effect;
}

void FExplosions::Spawn(IArena& Arena, const FVector2D& Position, const float MinParticleSize,
                        const float MaxParticleSize, const float MinParticleVelocity,
                        const float MaxParticleVelocity, const float MinParticleLifetime,
                        const float MaxParticleLifetime, const float FinalOpacity, const int32 NumParticles,
                        const FVector2D& Inertia)
{
    // The one place where a burst's inertia is scaled. With a scale of 0.5, an object that moved
    // at 300 leaves a burst drifting at 150.
    Items.Add(FExplosion::Create(Arena.GetTorpedoBrush(), Position, MinParticleSize, MaxParticleSize,
                                 MinParticleVelocity, MaxParticleVelocity, MinParticleLifetime,
                                 MaxParticleLifetime, FinalOpacity, NumParticles, Inertia * InertiaScale));
}

void FExplosions::Spawn(IArena& Arena, const FVector2D& Position, const FBurstParameters& Burst,
                        const FVector2D& Inertia)
{
    // Passes the inertia on unscaled, because the overload called here scales it; doing it here
    // too would apply the factor twice.
    Spawn(Arena, Position, Burst.MinParticleSize, Burst.MaxParticleSize, Burst.MinParticleVelocity,
          Burst.MaxParticleVelocity, Burst.MinParticleLifetime, Burst.MaxParticleLifetime, Burst.FinalOpacity,
          Burst.NumParticles, Inertia);
}

void FExplosions::SpawnSmall(IArena& Arena, const FVector2D& Position, const FVector2D& Inertia)
{
    Spawn(Arena, Position, ObjectKinds::SmallBurst, Inertia);
}

void FExplosions::Update(IArena&, const TFunction<FVector2D(const FVector2D&)>& WrapFunction,
                         const float DeltaTime)
{
    // The widget type cannot be deduced from Items, so both template arguments are spelled out.
    UpdateEffects<FExplosion, SVantirParticles>(Items, WrapFunction, DeltaTime);
}

void FExplosions::RemoveAll(IArena&)
{
    RemoveEffects(Items);
}

void FShieldExplosions::Spawn(IArena&, const FVector2D& Position, const TArray<FVantirLineParticle>& Records,
                              const float Thickness, const float MinParticleVelocity,
                              const float MaxParticleVelocity, const float MinParticleLifetime,
                              const float MaxParticleLifetime, const float FinalOpacity,
                              const FVector2D& Inertia)
{
    Items.Add(FShieldExplosion::Create(Position, Records, Thickness, MinParticleVelocity, MaxParticleVelocity,
                                       MinParticleLifetime, MaxParticleLifetime, FinalOpacity,
                                       Inertia * InertiaScale));
}

// Gathers the standing sides of all the shields into one list, so that a boss with several shields
// still makes a single effect.
void FShieldExplosions::SpawnFromShields(IArena& Arena, const FVector2D& Position,
                                         const FEnemyBoss::FShields& Shields, const float Thickness,
                                         const FVector2D& Inertia)
{
    TArray<FVantirLineParticle>& Records = DebrisScratch;
    // Empties the list but keeps its memory. The buffer is shared by all calls on this collection,
    // so without this the segments of the previous boss would fly again.
    Records.Reset();
    for (const TSharedPtr<SVantirPolyShield>& Shield : Shields)
    {
        if (Shield)
        {
            AppendShieldDebris(*Shield, Records);
        }
    }
    // The numbers are, in order, the velocity range, the lifetime range and the final opacity.
    Spawn(Arena, Position, Records, Thickness, 30.0f, 80.0f, 0.5f, 2.5f, 0.25f, Inertia);
}

// Sets aside room for effects and for the segments of one call. Neither number is a limit: beyond
// it the arrays simply grow.
void FShieldExplosions::Reserve(const int32 MaxLive, const int32 MaxSegments)
{
    Items.Reserve(MaxLive);
    DebrisScratch.Reserve(MaxSegments);
}

// Appends without clearing, which lets the caller collect several shields; emptying the list first
// is the caller's part.
void FShieldExplosions::AppendShieldDebris(const SVantirPolyShield& Shield,
                                           TArray<FVantirLineParticle>& OutRecords)
{
    for (int32 Side = 0; Side < Shield.NumSides; ++Side)
    {
        const float Health = Shield.GetSideHealth(Side);
        // A side without health is already gone and leaves no segment; a NaN health is skipped as
        // well.
        if (!(Health > 0.0f))
        {
            continue;
        }
        FVector2D P1;
        FVector2D P2;
        Shield.GetSideEndpoints(Side, P1, P2);

        FVantirLineParticle Record;
        // The segment is described by its middle, angle and length, so it can turn about its own
        // centre. Endpoints (0, 0) and (30, 40) give the middle (15, 20) and the length 50. The
        // boss's position is not added here; it places the effect as a whole.
        Record.P = FVector2D((P1.X + P2.X) * 0.5, (P1.Y + P2.Y) * 0.5);
        Record.Angle = Vantir::VectorToAngle(P2 - P1);
        // One side in eight spins twice as fast; the choice is drawn before the spin itself.
        const bool bFastSpin = FMath::RandHelper(8) == 0;
        Record.Spin = bFastSpin ? FMath::FRandRange(-240.0f, 240.0f) : FMath::FRandRange(-120.0f, 120.0f);
        const double DX = P2.X - P1.X;
        const double DY = P2.Y - P1.Y;
        Record.Length = static_cast<float>(std::sqrt(DX * DX + DY * DY));
        // Health serves directly as the grey level, so a side at 0.5 flies off half as bright as
        // one at 1.
        Record.Color = FLinearColor(Health, Health, Health, 1.0f);
        // Motion and life start at zero in the record; their ranges are handed to the widget by
        // FShieldExplosion::Create.
        Record.Inertia = FVector2D(0.0, 0.0);
        Record.LifeRemaining = 0.0f;
        Record.Lifetime = 0.0f;
        OutRecords.Add(Record);
    }
}

void FShieldExplosions::Update(IArena&, const TFunction<FVector2D(const FVector2D&)>& WrapFunction,
                               const float DeltaTime)
{
    UpdateEffects<FShieldExplosion, SVantirLineParticles>(Items, WrapFunction, DeltaTime);
}

void FShieldExplosions::RemoveAll(IArena&)
{
    RemoveEffects(Items);
}
