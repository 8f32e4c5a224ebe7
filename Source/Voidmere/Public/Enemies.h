#pragma once

#include "CoreMinimal.h"

class FEnemyBoss;
class FEnemyShip;
class FScavenger;
class IArena;

// The live enemies of the play field and their whole life apart from collisions: the three spawn timers (kept
// by the play widget, reached through the arena), moving and updating every enemy, the side-edge removals and
// the saucer hums. The lists hold the only owning references besides the canvas slots that show them.
struct FEnemies
{
    // In spawn order.
    TArray<TSharedPtr<FEnemyShip>> EnemyShips;
    TArray<TSharedPtr<FEnemyBoss>> Bosses;
    // A scavenger is spawned only while the list is empty, so it never holds more than one.
    TArray<TSharedPtr<FScavenger>> Scavengers;
    // Each count equals the number of saucers of its kind in EnemyShips; big ones are worth 200.
    int32 NumSmallEnemyShips = 0;
    int32 NumBigEnemyShips = 0;

    // The per-frame step of the Playing and GameOver states. An enemy spawned here is first updated in the
    // next frame.
    void Update(IArena& Arena, float DeltaTime);
    // The removals take an enemy off the canvas and out of its list without any effect; an index outside the
    // list is ignored. A scavenger's hold is lost with it.
    void RemoveEnemyShip(int32 Index);
    void RemoveScavenger(int32 Index);
    void RemoveAll();

    // A big or small saucer by the score, entering at a side edge; starts its kind's hum when it is the
    // first.
    void SpawnEnemyShip(IArena& Arena);
    // From 30,000 points: a miniboss entering at the top or left edge.
    void SpawnBoss(IArena& Arena);

    // The kills show a burst and play a sound; the points are the caller's.
    void KillEnemyShip(IArena& Arena, int32 Index);
    // Also breaks the standing shield sides into line debris.
    void KillBoss(IArena& Arena, int32 Index);
    // Releases at most 19 of the held power-ups on rings around the scavenger; the rest are lost.
    void KillScavenger(IArena& Arena, int32 Index);

private:
    // Seek the target, choose the nearest free power-up, or fly out at the right edge.
    void StepScavenger(IArena& Arena, int32 Index, float DeltaTime);
    void SpawnScavenger(IArena& Arena);
};
