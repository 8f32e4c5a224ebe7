// The play widget's share of a game in progress: waves of rocks, power-ups, the torpedo pool and the ship.
#include "Asteroid.h"
#include "EnemyBoss.h"
#include "EnemyShip.h"
#include "Explosions.h"
#include "GameViewportClient.h"
#include "ObjectKinds.h"
#include "PlayObject2D.h"
#include "PlayViewBase.h"
#include "PlayerShip.h"
#include "Powerup.h"
#include "RecyclingAllocator.h"
#include "SConstraintCanvas.h"
#include "Scavenger.h"
#include "Torpedo.h"
#include "VantirCanvas.h"
#include "VantirMath.h"
#include "VantirParticle.h"
#include "VantirSpriteWidgetAtlas.h"
#include "World.h"

namespace
{
constexpr int32 MaxRocksPerWave = 24;
// A large rock breaks into two medium ones and each of those into two small ones, a kill at a time; every
// kill shows one small burst.
constexpr int32 MaxLiveRocks = MaxRocksPerWave * 4;
// The bursts of other kills alive at once. A saucer's or a miniboss's lives at most 1.5 s, while saucers come
// at most one every 2 s and minibosses one every 10 s. Only one scavenger lives at a time and the next comes
// 7 s after it, longer than its burst lasts, so one burst of each hold size does. A lost ship shows two, and
// a loss soon after the ship is back overlaps the late one of the loss before.
constexpr int32 MaxLiveEnemyBursts = 4;
constexpr int32 MaxLiveShipBursts = 4;
constexpr int32 MaxLiveBursts = MaxLiveRocks + MaxLiveEnemyBursts + 1 + MaxLiveShipBursts;
// Minibosses alive at once with room made for them. One comes at most every 10 s and lives until it is shot
// or rammed, so more than this at once is rare; those make their own room.
constexpr int32 MaxLiveBosses = 4;
// A miniboss has at most two shields, of 6 and 9 sides, and a body; each side is a line, and so is each
// piece of its debris. Its debris lives at most 2.5 s, so no more debris than minibosses lives at once.
constexpr int32 MaxBossShields = 2;
constexpr int32 MaxBossSides = 6 + 9;
constexpr int32 MaxBossLines = MaxLiveBosses * MaxBossSides * 2;
// Every fourth rock of a wave carries a power-up.
constexpr int32 MaxWavePowerups = MaxRocksPerWave / 4;
// Free power-ups stay until they are taken, and a scavenger's kill frees its hold again, so the most free at
// once has no fixed end; room is made for more than a wave's and a full hold's.
constexpr int32 MaxFreePowerups = 4 * MaxWavePowerups + ObjectKinds::ScavengerBurstMaxHeld;
// A box for each rock, power-up and live particle of the bursts there is room for, and room to spare for the
// ship, its torpedoes and the enemies: the most elements a frame of play adds to the readouts.
constexpr int32 MaxOtherPlayElements = 64;
constexpr int32 MaxPlayElements =
    MaxLiveRocks + MaxWavePowerups + MaxOtherPlayElements + MaxLiveBosses + MaxBossLines +
    MaxLiveRocks * ObjectKinds::SmallBurst.NumParticles +
    MaxLiveEnemyBursts * ObjectKinds::EnemyBurst.NumParticles + ObjectKinds::ScavengerBurst.NumParticles +
    ObjectKinds::ScavengerBurstMaxHeld * ObjectKinds::ScavengerBurstGrowth.NumParticles +
    MaxLiveShipBursts / 2 *
        (ObjectKinds::PlayerShipBurst.NumParticles + ObjectKinds::PlayerShipLateBurst.NumParticles);
constexpr float WaveIdle = 3.0f;
constexpr float RespawnDelaySeconds = 4.0f;
const FVector2D PowerupSize(32.0, 32.0);

// Draws a random point in the unit ball and throws it away. Rocks enter on the edges, so the point has no
// use, but its draws keep every wave after it the same for a given seed.
void SkipRandomPointInUnitBall()
{
    const double MinLengthSquared = static_cast<double>(0.0001f);
    double LengthSquared = 0.0;
    do
    {
        const float X = 2.0f * FMath::FRand() - 1.0f;
        const float Y = 2.0f * FMath::FRand() - 1.0f;
        const float Z = 2.0f * FMath::FRand() - 1.0f;
        LengthSquared = static_cast<double>(X) * X + static_cast<double>(Y) * Y + static_cast<double>(Z) * Z;
    } while (!(LengthSquared >= MinLengthSquared && LengthSquared <= 1.0));
}

// Room for the particles of every burst the play storage has room for: a burst keeps its particles in one
// block of its particle count. Made within the play storage's reservation, so kinds of one count add up.
void ReserveBurstParticles()
{
    using namespace ObjectKinds;
    const auto ReserveBursts = [](const int32 NumParticles, const int32 NumBursts)
    { FRecycledBlocks::Reserve(NumParticles * sizeof(FVantirParticle), NumBursts); };
    ReserveBursts(SmallBurst.NumParticles, MaxLiveRocks);
    ReserveBursts(EnemyBurst.NumParticles, MaxLiveEnemyBursts);
    for (int32 NumHeld = 0; NumHeld <= ScavengerBurstMaxHeld; ++NumHeld)
    {
        ReserveBursts(ScavengerBurst.NumParticles + NumHeld * ScavengerBurstGrowth.NumParticles, 1);
    }
    ReserveBursts(PlayerShipBurst.NumParticles, MaxLiveShipBursts / 2);
    ReserveBursts(PlayerShipLateBurst.NumParticles, MaxLiveShipBursts / 2);
}

// Room for the minibosses there is room for, their widgets and arrays, and their debris. Made within the
// play storage's reservation: arrays of one rounded size (a two-shield miniboss's outer side health and its
// overlay's slots, say) each get their own blocks.
void ReserveBosses()
{
    ReserveShared<FEnemyBoss>(MaxLiveBosses);
    ReserveShared<SVantirSprite>(MaxLiveBosses);
    ReserveShared<SVantirPolyShield>(MaxLiveBosses * MaxBossShields);
    ReserveShared<SOverlay::FOverlaySlot>(MaxLiveBosses * (MaxBossShields + 1));
    ReserveShared<FShieldExplosion>(MaxLiveBosses);
    // The side health of shield NumShields (3 (NumShields + 1) sides); the shield list, its slots and the
    // overlay's slots and arranged children of a miniboss with NumShields shields, each made to size.
    for (int32 NumShields = 1; NumShields <= MaxBossShields; ++NumShields)
    {
        FRecycledBlocks::Reserve(3 * (NumShields + 1) * sizeof(float), MaxLiveBosses);
        FRecycledBlocks::Reserve(NumShields * sizeof(TSharedPtr<SVantirPolyShield>), MaxLiveBosses);
        FRecycledBlocks::Reserve(NumShields * sizeof(SOverlay::FOverlaySlot*), MaxLiveBosses);
        FRecycledBlocks::Reserve((NumShields + 1) * sizeof(TSharedPtr<SOverlay::FOverlaySlot>),
                                 MaxLiveBosses);
        FRecycledBlocks::Reserve((NumShields + 1) * sizeof(FArrangedWidget), MaxLiveBosses);
    }
    // Debris keeps one block of its segment count.
    for (int32 NumSegments = 1; NumSegments <= MaxBossSides; ++NumSegments)
    {
        FRecycledBlocks::Reserve(NumSegments * sizeof(FVantirLineParticle), MaxLiveBosses);
    }
}

// The box of an object as the respawn check sees it: around its unwrapped position.
bool OverlapsZone(const FVector2D& Position, const FVector2D& Size, const FBox2D& Zone)
{
    const FVector2D Half = Size * 0.5;
    return Position.X - Half.X <= Zone.Max.X && Position.X + Half.X >= Zone.Min.X &&
           Position.Y - Half.Y <= Zone.Max.Y && Position.Y + Half.Y >= Zone.Min.Y;
}

template <typename TObject>
bool AnyOverlapsZone(const TArray<TSharedPtr<TObject>>& Objects, const FBox2D& Zone)
{
    for (const TSharedPtr<TObject>& Object : Objects)
    {
        if (OverlapsZone(Object->UnwrappedNewPosition, Object->GetSize(), Zone))
        {
            return true;
        }
    }
    return false;
}
} // namespace

void UPlayViewBase::UpdatePowerups(const float DeltaTime)
{
    const TFunction<FVector2D(const FVector2D&)> WrapFunction = GetWrapFunction();
    for (const TSharedPtr<FPowerup>& Powerup : Powerups)
    {
        Powerup->Move(DeltaTime, WrapFunction);
        Powerup->Update(DeltaTime);
    }
}

void UPlayViewBase::MakePowerup(TSharedPtr<FPowerup>& OutPowerup, const FVector2D& Position)
{
    // The three kinds alike, in the order of their values.
    UVantirSpriteWidgetAtlas* const KindAtlases[] = {DoubleGunsPowerupAtlas, ShieldPowerupAtlas,
                                                     InvincibilityPowerupAtlas};
    const uint8 Kind = static_cast<uint8>(EPowerupKind::DoubleGuns + FMath::RandHelper(3));
    UVantirSpriteWidgetAtlas* const Asset = KindAtlases[Kind - EPowerupKind::DoubleGuns];
    if (Asset)
    {
        // Written into the shared asset, so every later sprite of this kind is tinted too.
        Asset->Atlas.AtlasBrush.TintColor = FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, 0.5f));
    }
    const TSharedPtr<FPowerup> Powerup = FPowerup::Create(Asset, PowerupSize);
    OutPowerup = Powerup;
    Powerup->Kind = Kind;
    Powerup->SetPosition(Position);
    Powerup->Inertia = FVector2D(0.0, 0.0);
}

void UPlayViewBase::SpawnAsteroids(const int32 Count)
{
    for (int32 Index = 0; Index < Count; ++Index)
    {
        // On the left edge or on the top edge.
        FVector2D Position(0.0, 0.0);
        if (FMath::RandHelper(2) == 1)
        {
            Position.X = static_cast<double>(FMath::FRand()) * ViewportSize.X;
        }
        else
        {
            Position.Y = static_cast<double>(FMath::FRand()) * ViewportSize.Y;
        }
        SkipRandomPointInUnitBall();
        const FVector2D Direction = Vantir::RandVector2D();
        const float Speed = FMath::FRandRange(50.0f, 100.0f);
        const FVector2D Velocity = Direction * Speed;

        const TSharedPtr<FAsteroid> Rock = FAsteroid::Create(LargeRockAtlas);
        Rock->Value = ObjectKinds::LargeRock.Points;
        Rock->LifeRemaining = 1.0f;
        Rock->SpinSpeed = FMath::FRandRange(-20.0f, 20.0f);
        if (Index % 4 == 0)
        {
            MakePowerup(Rock->CarriedPowerup, Position);
        }
        Rock->Spawn(Position, Velocity, 1.0f);
        Asteroids.Items.Add(Rock);
    }
}

void UPlayViewBase::ReservePlayStorage()
{
    // The play storage is alive together, so its recycled blocks add up.
    const FRecycledBlocks::FScopedReservation Reservation;
    Asteroids.Items.Reserve(MaxLiveRocks);
    Powerups.Reserve(MaxFreePowerups + NumPowerupsOverride);
    ScheduledTasks.Reserve(MaxLiveShipBursts);
    LateBursts.Reserve(MaxLiveShipBursts);
    // The hold of the live scavenger and of the next.
    FRecycledBlocks::Reserve(FScavenger::HoldRoom * sizeof(TSharedPtr<FPowerup>), 2);
    Explosions.Items.Reserve(MaxLiveBursts);
    ReserveShared<FAsteroid>(MaxLiveRocks);
    ReserveShared<FExplosion>(MaxLiveBursts);
    ReserveShared<SConstraintCanvas::FSlot>(MaxLiveRocks + MaxLiveBursts + 2 * MaxLiveBosses);
    ReserveBurstParticles();
    ReserveBosses();
    Enemies.Bosses.Reserve(MaxLiveBosses);
    ShieldExplosions.Reserve(MaxLiveBosses, MaxBossSides);
}

void UPlayViewBase::StartNextWave()
{
    ++WaveNumber;
    NextWaveCountdown = WaveIdle;
    // The root canvas and the viewport exist only once the design is shown, and the menus make widgets of
    // the sizes the ship icons have, so their room is made with a game's first wave.
    if (WaveNumber == 1)
    {
        const FRecycledBlocks::FScopedReservation Reservation;
        ReserveShipIcons();
        Vantir::ReserveRootCanvasSlots(MaxLiveRocks + MaxLiveBursts + 2 * MaxLiveBosses);
        const UWorld* const World = GetWorld();
        if (UGameViewportClient* const Viewport = World ? World->GetGameViewport() : nullptr)
        {
            Viewport->ReserveDrawElements(MaxPlayElements + NumPowerupsOverride, MaxBossLines);
        }
    }
    const int32 Count =
        NumAsteroidsOverride > 0 ? NumAsteroidsOverride : FMath::Min(2 * WaveNumber + 2, MaxRocksPerWave);
    Asteroids.RemoveAll();
    SpawnAsteroids(Count);

    // Tops the free power-ups up to the wanted number; never takes any away.
    int32 Missing = NumPowerupsOverride - Powerups.Num();
    TimeUntilNextEnemyShip = 20.0f;
    TimeUntilNextBoss = 22.0f;
    const FBox2D CentralBox(ViewportSize * 0.25, ViewportSize * 0.75);
    while (Missing > 0)
    {
        --Missing;
        const FVector2D Position = Vantir::RandomPointInBox(CentralBox);
        TSharedPtr<FPowerup> Powerup;
        MakePowerup(Powerup, Position);
        Powerups.Add(Powerup);
    }
}

void UPlayViewBase::UpdateTorpedoes(const float DeltaTime)
{
    const TFunction<FVector2D(const FVector2D&)> WrapFunction = GetWrapFunction();
    for (const TSharedPtr<FTorpedo>& Torpedo : Torpedoes)
    {
        if (!(Torpedo->LifeRemaining > 0.0f))
        {
            continue;
        }
        Torpedo->LifeRemaining -= DeltaTime;
        if (!(Torpedo->LifeRemaining > 0.0f))
        {
            // Hidden where it is, without a final move.
            Torpedo->LifeRemaining = 0.0f;
            Vantir::Show(Torpedo.Get(), false);
            continue;
        }
        Torpedo->Move(DeltaTime, WrapFunction);
    }
}

TSharedPtr<FTorpedo> UPlayViewBase::GetAvailableTorpedo() const
{
    for (const TSharedPtr<FTorpedo>& Torpedo : Torpedoes)
    {
        if (!(Torpedo->LifeRemaining > 0.0f))
        {
            return Torpedo;
        }
    }
    return nullptr;
}

void UPlayViewBase::OnFireTorpedo()
{
    // No rate limit of its own: the pool of thirty is the only one.
    if (IsPlayerShipPresent())
    {
        PlayerShip->FireTorpedo(*this);
    }
}

void UPlayViewBase::OnAimPlayerShip(const FVector2D& Direction)
{
    // A ship waiting for its respawn turns too and comes back facing the last direction.
    if (GameState == EGameState::Playing && PlayerShip)
    {
        PlayerShip->SetAngle(Vantir::VectorToAngle(Direction));
    }
}

void UPlayViewBase::DestroyPlayerShip()
{
    if (PlayerShip->AbsorbHit(*this))
    {
        return;
    }
    PlayerShip->Explode(*this);
    PlaySound(PlayerShipDestroyedSound, 1.0f);
    Vantir::Show(PlayerShip.Get(), false);
    AdjustPlayerShipsLeft(-1);
    // The counters carry over to the next ship.
    PlayerShip->bSpawnPending = true;
    RespawnDelay = RespawnDelaySeconds;
}

bool UPlayViewBase::IsSafeToSpawnPlayer() const
{
    if (!PlayerShip || !PlayerShip->bSpawnPending)
    {
        return false;
    }
    // With a good shield the ship may come back closer to danger.
    const double Divisor = PlayerShip->Shield.Value > 3.0f ? 8.0 : 4.0;
    const FVector2D Centre = ViewportSize * 0.5;
    const FVector2D HalfExtent(ViewportSize.X / Divisor * 0.5, ViewportSize.Y / Divisor * 0.5);
    const FBox2D Zone(Centre - HalfExtent, Centre + HalfExtent);
    // Minibosses are not tested.
    return !AnyOverlapsZone(Asteroids.Items, Zone) && !AnyOverlapsZone(Enemies.EnemyShips, Zone) &&
           !AnyOverlapsZone(Enemies.Scavengers, Zone);
}

bool UPlayViewBase::IsPlayerShipPresent() const
{
    return PlayerShip && PlayerShip->IsShown();
}
