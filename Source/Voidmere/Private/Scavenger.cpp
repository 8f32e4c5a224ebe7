#include "Scavenger.h"

#include "Arena.h"
#include "Enemies.h"
#include "Explosions.h"
#include "ObjectKinds.h"
#include "Powerup.h"
#include "VantirMath.h"
#include "VantirSpriteWidgetAtlas.h"

namespace
{
constexpr double Speed = 200.0;
const FVector2D ScavengerSize(32.0, 32.0);
const FVector2D LeavingInertia(Speed, 0.0);

// Where a destroyed scavenger puts the power-ups of its hold, by hold index: its centre, then six places a
// ring unit away and twelve at two units, each ring clockwise from straight up.
struct FRingPlace
{
    int32 Ring;
    float Angle;
};
constexpr FRingPlace RingPlaces[] = {
    {0, 0.0f},   {1, 0.0f},   {1, 60.0f},  {1, 120.0f}, {1, 180.0f}, {1, 240.0f}, {1, 300.0f},
    {2, 0.0f},   {2, 30.0f},  {2, 60.0f},  {2, 90.0f},  {2, 120.0f}, {2, 150.0f}, {2, 180.0f},
    {2, 210.0f}, {2, 240.0f}, {2, 270.0f}, {2, 300.0f}, {2, 330.0f},
};
constexpr int32 NumRingPlaces = static_cast<int32>(UE_ARRAY_COUNT(RingPlaces));

// A fuller hold makes a bigger, faster, longer burst, up to a limit.
FBurstParameters BurstForHold(const int32 NumHeld)
{
    const float C = static_cast<float>(FMath::Min(NumHeld, ObjectKinds::ScavengerBurstMaxHeld));
    const FBurstParameters& Base = ObjectKinds::Scavenger.Burst;
    const FBurstParameters& Step = ObjectKinds::ScavengerBurstGrowth;
    FBurstParameters Burst;
    Burst.MinParticleSize = Step.MinParticleSize * C + Base.MinParticleSize;
    Burst.MaxParticleSize = Step.MaxParticleSize * C + Base.MaxParticleSize;
    Burst.MinParticleVelocity = Step.MinParticleVelocity * C + Base.MinParticleVelocity;
    Burst.MaxParticleVelocity = Step.MaxParticleVelocity * C + Base.MaxParticleVelocity;
    Burst.MinParticleLifetime = Step.MinParticleLifetime * C + Base.MinParticleLifetime;
    Burst.MaxParticleLifetime = Step.MaxParticleLifetime * C + Base.MaxParticleLifetime;
    Burst.FinalOpacity = Step.FinalOpacity * C + Base.FinalOpacity;
    Burst.NumParticles =
        static_cast<int32>(static_cast<float>(Step.NumParticles) * C + static_cast<float>(Base.NumParticles));
    return Burst;
}

void FaceAlongInertia(FScavenger& Scavenger)
{
    Scavenger.SetAngle(Vantir::VectorToAngle(Scavenger.Inertia));
}
} // namespace

FScavenger::~FScavenger() = default;

TSharedPtr<FScavenger> FScavenger::Create(UVantirSpriteWidgetAtlas* const Atlas, const FVector2D& Size)
{
    TSharedPtr<FScavenger> Scavenger =
        MakeTDecl<FScavenger>("FScavenger", "Source/Voidmere/Scavenger", 12) <<= FScavenger::FArguments();
    Vantir::Install(Scavenger, ObjectKinds::Scavenger.RadiusFactor);
    if (Atlas)
    {
        Scavenger->SetAtlas(Atlas->Atlas);
    }
    Scavenger->SetSize(Size);
    Scavenger->UpdateWidgetSize();
    Scavenger->Value = ObjectKinds::Scavenger.Points;
    Scavenger->CollectedPowerups.Reserve(HoldRoom);
    return Scavenger;
}

void FEnemies::SpawnScavenger(IArena& Arena)
{
    const TSharedPtr<FScavenger> Scavenger = FScavenger::Create(Arena.GetScavengerAtlas(), ScavengerSize);
    // A tenth of the field's height clear of the top and bottom edges, on the left edge.
    const double Top = ViewportSize.Y * 0.1;
    const double Bottom = ViewportSize.Y * 0.9;
    const FVector2D Position(0.0, Top + static_cast<double>(FMath::FRand()) * (Bottom - Top));
    Scavenger->SetPosition(Position);
    // Its path starts where it stands, so the collision pass of this frame tests it there.
    Scavenger->OldPosition = Position;
    Scavenger->UnwrappedNewPosition = Position;
    Scavenger->Inertia = LeavingInertia;
    FaceAlongInertia(*Scavenger);
    Scavengers.Add(Scavenger);
}

void FEnemies::StepScavenger(IArena& Arena, const int32 Index, const float DeltaTime)
{
    FScavenger& Scavenger = *Scavengers[Index];
    Scavenger.Update(DeltaTime);

    // Seeking: straight on at the heading taken when the target was chosen.
    if (Scavenger.Target.IsValid())
    {
        Scavenger.Move(DeltaTime, Arena.GetWrapFunction());
        return;
    }

    // Choosing: the nearest free power-up, the earlier of equally near ones; it turns but does not move.
    const TArray<TSharedPtr<FPowerup>>& Powerups = Arena.GetPowerups();
    if (!Powerups.IsEmpty())
    {
        const FVector2D Position = Scavenger.GetPosition();
        double Best = 1e7;
        int32 BestIndex = 0;
        for (int32 PowerupIndex = 0; PowerupIndex < Powerups.Num(); ++PowerupIndex)
        {
            const double Distance = FVector2D::Distance(Powerups[PowerupIndex]->GetPosition(), Position);
            if (Distance < Best)
            {
                Best = Distance;
                BestIndex = PowerupIndex;
            }
        }
        const TSharedPtr<FPowerup>& Target = Powerups[BestIndex];
        Scavenger.Target = Target;
        Scavenger.Inertia = (Target->GetPosition() - Position).GetSafeNormal() * Speed;
        FaceAlongInertia(Scavenger);
        return;
    }

    // Leaving: always out at the right edge, whatever heading the last seek left it with (even none).
    if (Scavenger.Inertia != LeavingInertia)
    {
        Scavenger.Inertia = LeavingInertia;
        FaceAlongInertia(Scavenger);
    }
    Scavenger.Move(DeltaTime, Arena.GetWrapFunction());
    if (Arena.WrapPosition(Scavenger.UnwrappedNewPosition).X != Scavenger.UnwrappedNewPosition.X)
    {
        RemoveScavenger(Index);
    }
}

void FEnemies::KillScavenger(IArena& Arena, const int32 Index)
{
    if (!Scavengers.IsValidIndex(Index))
    {
        return;
    }
    const TSharedPtr<FScavenger> Scavenger = Scavengers[Index];
    const FVector2D Position = Scavenger->GetPosition();
    FScavenger::FHold& Hold = Scavenger->CollectedPowerups;
    const int32 NumHeld = Hold.Num();

    if (NumHeld >= 1)
    {
        // The ring spacing is the collision diameter of the first power-up held.
        const float Unit = 2.0f * Hold[0]->GetRadius();
        const int32 NumReleased = FMath::Min(NumHeld, NumRingPlaces);
        TArray<TSharedPtr<FPowerup>>& Free = Arena.GetPowerups();
        for (int32 HoldIndex = 0; HoldIndex < NumReleased; ++HoldIndex)
        {
            const TSharedPtr<FPowerup>& Powerup = Hold[HoldIndex];
            Vantir::Show(Powerup.Get(), true);
            const FRingPlace& Place = RingPlaces[HoldIndex];
            const FVector2D Offset = Vantir::AngleToVector2D(Place.Angle) * static_cast<double>(Unit) *
                                     static_cast<double>(Place.Ring);
            const FVector2D Placed = Arena.WrapPosition(Position + Offset);
            Powerup->SetPosition(Placed);
            // Tested by this frame's collision pass where it now lies.
            Powerup->OldPosition = Placed;
            Powerup->UnwrappedNewPosition = Placed;
            Free.Add(Powerup);
        }
        for (int32 HoldIndex = NumReleased; HoldIndex < NumHeld; ++HoldIndex)
        {
            Vantir::Uninstall(Hold[HoldIndex]);
        }
        Hold.Empty();
    }

    const FObjectKind& Kind = ObjectKinds::Scavenger;
    Arena.GetExplosions().Spawn(Arena, Position, BurstForHold(NumHeld), Scavenger->Inertia);
    Arena.PlaySound(Arena.GetExplosionSound(Kind.ExplosionSound), Kind.ExplosionVolume);
    RemoveScavenger(Index);
}
