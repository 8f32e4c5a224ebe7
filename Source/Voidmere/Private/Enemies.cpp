#include "Enemies.h"

#include "Arena.h"
#include "EnemyBoss.h"
#include "EnemyShip.h"
#include "LoopedSound.h"
#include "ObjectKinds.h"
#include "PlayObject2D.h"
#include "Powerup.h"
#include "Scavenger.h"

namespace
{
// Timer restarts, worked in single precision with the score limited before it is converted.
constexpr int32 IntervalScoreLimit = 100000;
constexpr float EnemyShipInterval = 10.0f;
constexpr float EnemyShipIntervalPerPoint = 8e-5f;
constexpr float BossInterval = 20.0f;
constexpr float BossIntervalPerPoint = 1e-4f;
constexpr float ScavengerInterval = 7.0f;

float LimitedScore(const IArena& Arena)
{
    return static_cast<float>(FMath::Min(Arena.GetScore(), IntervalScoreLimit));
}
} // namespace

void FEnemies::Update(IArena& Arena, const float DeltaTime)
{
    // A saucer whose last move crossed a side edge was drawn once at the other edge and leaves now; one that
    // crossed the top or bottom wraps and stays.
    for (int32 Index = EnemyShips.Num() - 1; Index >= 0; --Index)
    {
        FEnemyShip& Saucer = *EnemyShips[Index];
        if (Arena.WrapPosition(Saucer.UnwrappedNewPosition).X != Saucer.UnwrappedNewPosition.X)
        {
            RemoveEnemyShip(Index);
        }
        else
        {
            Saucer.Update(Arena, DeltaTime);
        }
    }

    if (!(Arena.AdjustTimeUntilNextEnemyShip(-DeltaTime) > 0.0f))
    {
        SpawnEnemyShip(Arena);
        Arena.SetTimeUntilNextEnemyShip(EnemyShipInterval - LimitedScore(Arena) * EnemyShipIntervalPerPoint);
    }

    // Nothing stops a hum: while no saucer of its kind lives it is not repeated and the play in progress runs
    // out.
    if (NumBigEnemyShips >= 1)
    {
        Arena.GetEnemyShipBigLoop().Tick(DeltaTime);
    }
    if (NumSmallEnemyShips >= 1)
    {
        Arena.GetEnemyShipSmallLoop().Tick(DeltaTime);
    }

    for (int32 Index = 0; Index < Bosses.Num(); ++Index)
    {
        FEnemyBoss& Boss = *Bosses[Index];
        Boss.Update(DeltaTime);
        Boss.Update(Arena, DeltaTime);
    }

    // Re-armed whether or not the score allowed a miniboss.
    if (!(Arena.AdjustTimeUntilNextBoss(-DeltaTime) > 0.0f))
    {
        SpawnBoss(Arena);
        Arena.SetTimeUntilNextBoss(BossInterval - LimitedScore(Arena) * BossIntervalPerPoint);
    }

    for (int32 Index = Scavengers.Num() - 1; Index >= 0; --Index)
    {
        StepScavenger(Arena, Index, DeltaTime);
    }

    // The scavenger timer runs only while none lives.
    if (Scavengers.IsEmpty() && !(Arena.AdjustTimeUntilNextScavenger(-DeltaTime) > 0.0f))
    {
        Arena.SetTimeUntilNextScavenger(ScavengerInterval);
        SpawnScavenger(Arena);
    }
}

void FEnemies::RemoveEnemyShip(const int32 Index)
{
    if (!EnemyShips.IsValidIndex(Index))
    {
        return;
    }
    const TSharedPtr<FEnemyShip> Saucer = EnemyShips[Index];
    --(ObjectKinds::IsBigSaucer(Saucer->Value) ? NumBigEnemyShips : NumSmallEnemyShips);
    Vantir::Uninstall(Saucer);
    EnemyShips.RemoveAt(Index);
}

void FEnemies::RemoveScavenger(const int32 Index)
{
    if (!Scavengers.IsValidIndex(Index))
    {
        return;
    }
    const TSharedPtr<FScavenger> Scavenger = Scavengers[Index];
    for (const TSharedPtr<FPowerup>& Powerup : Scavenger->CollectedPowerups)
    {
        Vantir::Uninstall(Powerup);
    }
    Vantir::Uninstall(Scavenger);
    Scavengers.RemoveAt(Index);
}

void FEnemies::RemoveAll()
{
    while (!EnemyShips.IsEmpty())
    {
        RemoveEnemyShip(0);
    }
    while (!Bosses.IsEmpty())
    {
        Vantir::Uninstall(StaticCastSharedPtr<SWidget>(Bosses[0]));
        Bosses.RemoveAt(0);
    }
    while (!Scavengers.IsEmpty())
    {
        RemoveScavenger(0);
    }
}
