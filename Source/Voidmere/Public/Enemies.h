#pragma once

#include "CoreMinimal.h"

class FEnemyBoss;
class FEnemyShip;
class FScavenger;
class IArena;

// The live enemies of the play field.
struct FEnemies
{
    TArray<TSharedPtr<FEnemyShip>> EnemyShips;
    TArray<TSharedPtr<FEnemyBoss>> Bosses;
    TArray<TSharedPtr<FScavenger>> Scavengers;
    int32 NumSmallEnemyShips = 0;
    int32 NumBigEnemyShips = 0;

    void Update(IArena& Arena, float DeltaTime);
    void RemoveEnemyShip(int32 Index);
    void RemoveScavenger(int32 Index);
    void RemoveAll();
    void SpawnEnemyShip(IArena& Arena);
    void KillEnemyShip(IArena& Arena, int32 Index);
    void SpawnBoss(IArena& Arena);
    void KillBoss(IArena& Arena, int32 Index);
    void KillScavenger(IArena& Arena, int32 Index);
};
