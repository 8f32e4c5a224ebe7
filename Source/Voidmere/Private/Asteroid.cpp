#include "Asteroid.h"

#include "Arena.h"
#include "Explosions.h"
#include "ObjectKinds.h"
#include "PlayObject2D.h"
#include "Powerup.h"
#include "VantirMath.h"
#include "VantirSpriteWidgetAtlas.h"

namespace
{
constexpr int32 LargeRockValue = ObjectKinds::LargeRock.Points;
constexpr int32 MediumRockValue = ObjectKinds::MediumRock.Points;
constexpr int32 SmallRockValue = ObjectKinds::SmallRock.Points;
} // namespace

FAsteroid::~FAsteroid() = default;

TSharedPtr<FAsteroid> FAsteroid::Create(UVantirSpriteWidgetAtlas* const Atlas)
{
    TSharedPtr<FAsteroid> Rock = MakeTDecl<FAsteroid>("FAsteroid", "Source/Voidmere/Asteroid", 8) <<=
        FAsteroid::FArguments();
    Vantir::Install(Rock, ObjectKinds::LargeRock.RadiusFactor);
    if (Atlas)
    {
        Rock->SetAtlas(Atlas->Atlas);
        Rock->SetSize(Atlas->Atlas.AtlasBrush.ImageSize * 0.5);
        Rock->UpdateWidgetSize();
        Rock->SetCurrentCel(FMath::RandHelper(Atlas->Atlas.NumCels));
    }
    return Rock;
}

TSharedPtr<FAsteroid> FAsteroid::Split(IArena& Arena)
{
    UVantirSpriteWidgetAtlas* Atlas = nullptr;
    if (Value == LargeRockValue)
    {
        Atlas = Arena.GetMediumRockAtlas();
        Value = MediumRockValue;
    }
    else if (Value == MediumRockValue)
    {
        Atlas = Arena.GetSmallRockAtlas();
        Value = SmallRockValue;
    }

    // This rock keeps its place in the list and becomes the smaller class; the sheet's cel size is the new
    // size.
    if (Atlas)
    {
        SetAtlas(Atlas->Atlas);
        SetSize(Atlas->Atlas.GetCelPixelSize());
        UpdateWidgetSize();
        SetCurrentCel(FMath::RandHelper(Atlas->Atlas.NumCels));
    }

    TSharedPtr<FAsteroid> Piece = Create(Atlas);
    Piece->Value = Value;

    // Two chances in eleven (9, 10 and the rare exact 1.0 draw that gives 11) slow this rock down.
    const int32 Chance = static_cast<int32>(FMath::FRand() * 11.0f);

    // The new piece turns clockwise and always speeds up.
    Piece->Inertia = Vantir::RandomizeVector(Inertia, 5.0f, 35.0f);
    Piece->Inertia = Piece->Inertia * FMath::FRandRange(1.2f, 3.0f);
    Piece->LifeRemaining = 1.0f;
    Piece->SpinSpeed = 2.0f * SpinSpeed;

    // This rock turns counter-clockwise.
    Inertia = Vantir::RandomizeVector(Inertia, -5.0f, -35.0f);
    const int32 SlowChance = FMath::Min(Chance, 10);
    const float SpeedFactor = (SlowChance == 9 || SlowChance == 10) ? FMath::FRandRange(0.25f, 1.0f)
                                                                    : FMath::FRandRange(1.2f, 3.0f);
    Inertia = Inertia * SpeedFactor;
    SpinSpeed = 2.0f * SpinSpeed;

    Vantir::Show(Piece.Get(), true);
    // The unwrapped point may lie just outside the field: the piece's first move wraps it.
    Piece->OldPosition = UnwrappedNewPosition;
    Piece->UnwrappedNewPosition = UnwrappedNewPosition;
    Piece->SetPosition(UnwrappedNewPosition);
    return Piece;
}

bool FAsteroid::HasPowerup() const
{
    return CarriedPowerup && CarriedPowerup->Kind != EPowerupKind::None;
}

void FAsteroids::Update(IArena& Arena, const float DeltaTime)
{
    // The arena's wrap is a plain function: called directly, it saves the wrapper's dispatch per rock.
    using FWrapPoint = FVector2D (*)(const FVector2D&);
    const TFunction<FVector2D(const FVector2D&)> WrapFunction = Arena.GetWrapFunction();
    if (const FWrapPoint* const WrapPoint = WrapFunction.target<FWrapPoint>())
    {
        UpdateRocks(DeltaTime, *WrapPoint);
        return;
    }
    UpdateRocks(DeltaTime, WrapFunction);
}

template <typename TWrap> void FAsteroids::UpdateRocks(const float DeltaTime, const TWrap& WrapFunction)
{
    const int32 NumRocks = Items.Num();
    for (int32 Index = 0; Index < NumRocks; ++Index)
    {
        PrefetchAhead(Index);
        const TSharedPtr<FAsteroid>& Rock = Items[Index];
        if (!(Rock->LifeRemaining > 0.0f))
        {
            continue;
        }
        Rock->Move(DeltaTime, WrapFunction);
        if (Rock->HasPowerup())
        {
            // Only shown and animated here: the power-up's own motion state waits for its release.
            Rock->CarriedPowerup->SetPosition(Rock->GetPosition());
            Rock->CarriedPowerup->Update(DeltaTime);
        }
        Rock->SetAngle(Vantir::NormalizeAngle(Rock->GetAngle() + Rock->SpinSpeed * DeltaTime));
    }
}

void FAsteroids::PrefetchAhead(const int32 Index) const
{
    // A rock twice the distance on, then the slot of the one at the distance, whose own fields came in
    // meanwhile.
    constexpr int32 Distance = 8;
    if (Index + 2 * Distance < Items.Num())
    {
        Items[Index + 2 * Distance]->PrefetchMotion();
    }
    if (Index + Distance < Items.Num())
    {
        Items[Index + Distance]->PrefetchSlot();
    }
}

void FAsteroids::Kill(IArena& Arena, const int32 Index, const bool bKilledByPlayer)
{
    if (!Items.IsValidIndex(Index))
    {
        return;
    }
    // Held by value: a removal below drops the list's reference.
    const TSharedPtr<FAsteroid> Rock = Items[Index];
    const FObjectKind& Kind = ObjectKinds::RockKindOf(Rock->Value);
    // Rocks are the one kind that scores in its own kill.
    if (bKilledByPlayer)
    {
        Arena.IncreasePlayerScoreBy(Rock->Value);
    }
    Arena.GetExplosions().Spawn(Arena, Rock->UnwrappedNewPosition, Kind.Burst, Rock->Inertia);
    Arena.PlaySound(Arena.GetExplosionSound(Kind.ExplosionSound), Kind.ExplosionVolume);

    if (Rock->Value == SmallRockValue)
    {
        if (Rock->HasPowerup())
        {
            // Tested where it lies by the collision pass of this same frame.
            const TSharedPtr<FPowerup> Powerup = Rock->CarriedPowerup;
            Powerup->OldPosition = Powerup->GetPosition();
            Powerup->UnwrappedNewPosition = Powerup->GetPosition();
            Arena.GetPowerups().Add(Powerup);
            Rock->CarriedPowerup.Reset();
        }
        Remove(Index);
        return;
    }
    Items.Add(Rock->Split(Arena));
}

void FAsteroids::Remove(const int32 Index)
{
    if (!Items.IsValidIndex(Index))
    {
        return;
    }
    const TSharedPtr<FAsteroid>& Rock = Items[Index];
    if (Rock->HasPowerup())
    {
        Vantir::Uninstall(Rock->CarriedPowerup);
    }
    Vantir::Uninstall(Rock);
    // Keeps the room reserved for a full wave.
    Items.RemoveAtSwap(Index, 1, false);
}

void FAsteroids::RemoveAll()
{
    for (int32 Index = Items.Num() - 1; Index >= 0; --Index)
    {
        Remove(Index);
    }
}
