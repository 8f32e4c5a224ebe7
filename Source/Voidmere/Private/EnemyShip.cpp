/*
 * Builds, flies and fires the saucers, and adds them to or takes them from the enemy collection. A
 * spawn picks big or small by score and stores the kind's points in Value, from which fire rate,
 * shot speed, aim and counter are later told. Each update moves first, then fires, then perhaps
 * turns, so a new heading takes effect on the next frame. The two counters must stay in step with
 * the array, because they decide when a hum starts and whether it is ticked.
 */
#include "EnemyShip.h"

#include "Arena.h"
#include "Asteroid.h"
#include "Enemies.h"
#include "Explosions.h"
#include "LoopedSound.h"
#include "ObjectKinds.h"
#include "PlayerShip.h"
#include "Torpedo.h"
#include "VantirMath.h"
#include "VantirSpriteWidgetAtlas.h"

namespace
{
constexpr double Speed = 300.0;
constexpr float BigFireInterval = 1.25f;
constexpr float SmallFireInterval = 1.0f;
constexpr float DirectionInterval = 3.0f;
constexpr float BigShotSpeed = 600.0f;
constexpr float SmallShotSpeed = 660.0f;
constexpr float ShotLife = 1.5f;
// Level, 45 degrees down, 45 degrees up; the horizontal sign is the saucer's own.
const FVector2D Headings[] = {FVector2D(1.0, 0.0), FVector2D(1.0, 1.0), FVector2D(1.0, -1.0)};

bool IsBig(const FEnemyShip& Saucer)
{
    return ObjectKinds::IsBigSaucer(Saucer.Value);
}

double SignOf(const double Value)
{
    // Zero stays zero, so a saucer without horizontal speed would not be given any by a turn.
    return Value > 0.0 ? 1.0 : (Value < 0.0 ? -1.0 : 0.0);
}
} // namespace

FEnemyShip::~FEnemyShip() = default;

TSharedPtr<FEnemyShip> FEnemyShip::Create(UVantirSpriteWidgetAtlas* const Atlas, const int32 Value,
                                          const float InRadiusFactor)
{
    TSharedPtr<FEnemyShip> Saucer = MakeTDecl<FEnemyShip>("FEnemyShip", "Source/Voidmere/EnemyShip", 26) <<=
        FEnemyShip::FArguments();
    Vantir::Install(Saucer, InRadiusFactor);
    if (Atlas)
    {
        Saucer->SetAtlas(Atlas->Atlas);
        Saucer->SetCurrentCel(0);
        // The spawn margin and a big saucer's launch distance are worked out from this size, so it
        // has to be set before the saucer is placed.
        Saucer->SetSize(Saucer->Atlas.GetCelPixelSize());
    }
    Saucer->UpdateWidgetSize();
    Saucer->Value = Value;
    return Saucer;
}

void FEnemyShip::Update(IArena& Arena, const float DeltaTime)
{
    Move(DeltaTime, Arena.GetWrapFunction());

    // The overshoot is dropped, whether or not the shot is fired.
    FireTimer -= DeltaTime;
    // The negated test also catches NaN, which would fail a plain "at most zero" test for good and
    // silence the saucer.
    if (!(FireTimer > 0.0f))
    {
        FireTimer = IsBig(*this) ? BigFireInterval : SmallFireInterval;
        Fire(Arena);
    }

    DirectionTimer -= DeltaTime;
    if (!(DirectionTimer > 0.0f))
    {
        DirectionTimer = DirectionInterval;
        // Unit length keeps the speed the same on a diagonal: at 300, each axis gets about 212.
        const FVector2D Heading = Headings[FMath::RandHelper(3)].GetSafeNormal();
        const double CurrentSpeed = Inertia.Size();
        // The horizontal sign is carried over, so a turn never sends the saucer back the way it
        // came.
        Inertia = FVector2D(SignOf(Inertia.X) * Heading.X * CurrentSpeed, Heading.Y * CurrentSpeed);
    }
}

void FEnemyShip::Fire(IArena& Arena)
{
    const TSharedPtr<FTorpedo> Torpedo = FTorpedo::TakeForEnemyShot(Arena);
    if (!Torpedo)
    {
        // No torpedo means no sound and no change of target; the timer is already re-armed, so the
        // next try comes a full interval later.
        return;
    }

    // Fired from where the saucer stood before this frame's move.
    FVector2D Launch = OldPosition;
    FVector2D Velocity;
    if (IsBig(*this))
    {
        // From just outside its edge, in a random direction.
        const FVector2D Direction = Vantir::RandVector2D();
        // Near an edge this point can lie outside the field, hence the wrap.
        Launch = Arena.WrapPosition(Launch + Direction * (GetSize().X * 0.5 + 2.0));
        Velocity = Direction * BigShotSpeed;
    }
    else
    {
        const bool bAtRock = bAimAtRock;
        // Flipped on every small saucer's shot, even when there is no rock and the ship is aimed
        // at instead.
        bAimAtRock = !bAtRock;
        const TArray<TSharedPtr<FAsteroid>>& Rocks = Arena.GetAsteroids().Items;
        FVector2D TargetPosition;
        FVector2D TargetInertia;
        if (bAtRock && !Rocks.IsEmpty())
        {
            const FAsteroid& Rock = *Rocks[FMath::RandHelper(Rocks.Num())];
            TargetPosition = Rock.GetPosition();
            TargetInertia = Rock.Inertia;
        }
        else
        {
            const FPlayerShip& Ship = *Arena.GetPlayerShip();
            TargetPosition = Ship.GetPosition();
            TargetInertia = Ship.Inertia;
        }
        Velocity = Vantir::ComputeFiringSolution(Launch, SmallShotSpeed, TargetPosition, TargetInertia) *
                   SmallShotSpeed;
    }
    Torpedo->Spawn(Launch, Velocity, ShotLife);
    Arena.PlaySound(Arena.GetTorpedoSound(), 1.0f);
}

void FEnemies::SpawnEnemyShip(IArena& Arena)
{
    // The share of small saucers grows from 5,000 points on; from about 54,384 points one in ten is big.
    const int32 Score = Arena.GetScore();
    const float Above = static_cast<float>(FMath::Max(Score - 5000, 0));
    // At 37,500 points Above is 32,500, C is 0.55 and the chance of a big saucer 0.3025. From
    // 70,000 points C stays at 0.1, whose square is below the floor of 0.1.
    const float C = 1.0f - FMath::Min(Above * 1.5384616e-05f, 1.0f) * 0.9f;
    const float Draw = FMath::FRand();
    const bool bBig = FMath::Max(C * C, 0.1f) >= Draw;

    const FObjectKind& Kind = bBig ? ObjectKinds::BigSaucer : ObjectKinds::SmallSaucer;
    const TSharedPtr<FEnemyShip> Saucer = FEnemyShip::Create(
        bBig ? Arena.GetBigEnemyAtlas() : Arena.GetSmallEnemyAtlas(), Kind.Points, Kind.RadiusFactor);

    // Clear of the top and bottom edges by the saucer's height and 2 pixels.
    const double Margin = Saucer->GetSize().Y + 2.0;
    const double Y = Margin + static_cast<double>(FMath::FRand()) * ((ViewportSize.Y - Margin) - Margin);
    const bool bFromRight = FMath::RandHelper(2) == 1;
    const FVector2D Position = Arena.WrapPosition(FVector2D(bFromRight ? ViewportSize.X - 1.0 : 0.0, Y));
    Saucer->Spawn(Position, FVector2D(bFromRight ? -Speed : Speed, 0.0), 0.0f);

    EnemyShips.Add(Saucer);
    int32& Count = bBig ? NumBigEnemyShips : NumSmallEnemyShips;
    ++Count;

    // Softer the higher the score: 1.0 up to 30,000 points, 0.5 from 100,000. A running hum keeps its scale.
    if (Count == 1)
    {
        // The range is given backwards, so the result falls as the score rises: 65,000 points give
        // 0.5 and a scale of 0.75.
        const float Pct =
            FMath::Clamp(Vantir::GetRangePct(static_cast<float>(Score), 100000.0f, 30000.0f), 0.0f, 1.0f);
        (bBig ? Arena.GetEnemyShipBigLoop() : Arena.GetEnemyShipSmallLoop()).Start((Pct + 1.0f) * 0.5f);
    }
}

void FEnemies::KillEnemyShip(IArena& Arena, const int32 Index)
{
    if (!EnemyShips.IsValidIndex(Index))
    {
        return;
    }
    // This reference keeps the saucer alive while it is taken out of the array.
    const TSharedPtr<FEnemyShip> Saucer = EnemyShips[Index];
    const FObjectKind& Kind = ObjectKinds::SaucerKindOf(Saucer->Value);
    Arena.GetExplosions().Spawn(Arena, Saucer->GetPosition(), Kind.Burst, Saucer->Inertia);
    Arena.PlaySound(Arena.GetExplosionSound(Kind.ExplosionSound), Kind.ExplosionVolume);
    --(IsBig(*Saucer) ? NumBigEnemyShips : NumSmallEnemyShips);
    Vantir::Uninstall(Saucer);
    EnemyShips.RemoveAt(Index);
}
