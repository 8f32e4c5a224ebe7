#pragma once

#include "BurstParameters.h"
#include "CoreMinimal.h"

// One kind of play object that can be destroyed: what it is worth, how large it is to collisions and how it
// goes up. Points are the object's Value. A rock's points are scored by its own kill (FAsteroids::Kill, only
// for the player's kills); every other kind's by the collision pass, just before it kills the object.
struct FObjectKind
{
    int32 Points = 0;
    // Of the object's width: its collision radius.
    float RadiusFactor = 0.0f;
    // The entry of the play widget's explosion sounds its kill plays, and at what volume.
    int32 ExplosionSound = 0;
    float ExplosionVolume = 1.0f;
    FBurstParameters Burst;
    // Rocks only: how hard a rock of this kind wears a miniboss's shield side, per pixel per second of speed.
    float ShieldDamageFactor = 0.0f;
};

// The kinds of the play field in one table, with the bursts and the collision radii of the objects that are
// not destroyed for points.
namespace ObjectKinds
{
// clang-format off
// Bursts, the arguments of FExplosions::Spawn in its order:
//                                                     size        speed          lifetime        final  count
//                                                     min   max   min    max     min     max     opacity
// Rock kills and hits on the ship and on shields.
inline constexpr FBurstParameters SmallBurst          {3.0f, 3.0f, 30.0f, 80.0f,  0.25f,  1.0f,   1.0f,  40};
// Saucers and minibosses.
inline constexpr FBurstParameters EnemyBurst          {3.0f, 8.0f, 30.0f, 180.0f, 0.33f,  1.5f,   0.25f, 60};
// A scavenger with an empty hold; each held power-up, up to ScavengerBurstMaxHeld, adds the row below.
inline constexpr FBurstParameters ScavengerBurst      {2.0f, 6.0f, 30.0f, 120.0f, 0.33f,  1.25f,  0.25f, 60};
inline constexpr FBurstParameters ScavengerBurstGrowth{0.4f, 0.6f, 0.0f,  6.0f,   0.034f, 0.075f, 0.0f,  6};
// A lost player ship: one burst at once and a larger, longer one a moment later at the same place.
inline constexpr FBurstParameters PlayerShipBurst     {3.0f, 6.0f, 30.0f, 160.0f, 0.5f,   3.0f,   0.25f, 80};
inline constexpr FBurstParameters PlayerShipLateBurst {4.5f, 9.0f, 45.0f, 240.0f, 0.5f,   4.0f,   0.25f, 80};

// The kinds, the fields of FObjectKind in its order:
//                                       points  radius   explosion sound  burst           shield damage
//                                               factor   entry  volume                    factor
inline constexpr FObjectKind LargeRock  {20,     0.5f,    0,     1.0f,     SmallBurst,     1.0f};
inline constexpr FObjectKind MediumRock {50,     0.5f,    1,     1.0f,     SmallBurst,     0.5f};
inline constexpr FObjectKind SmallRock  {100,    0.5f,    2,     1.0f,     SmallBurst,     0.25f};
inline constexpr FObjectKind BigSaucer  {200,    0.375f,  0,     1.0f,     EnemyBurst};
inline constexpr FObjectKind SmallSaucer{1000,   0.375f,  1,     1.0f,     EnemyBurst};
inline constexpr FObjectKind Scavenger  {500,    0.5f,    0,     1.0f,     ScavengerBurst};
// One shield and two shields.
inline constexpr FObjectKind Miniboss1  {1500,   0.5f,    0,     0.5f,     EnemyBurst};
inline constexpr FObjectKind Miniboss2  {3000,   0.5f,    0,     0.5f,     EnemyBurst};
// clang-format on

inline constexpr int32 ScavengerBurstMaxHeld = 10;

inline constexpr float PlayerShipRadiusFactor = 0.4f;
inline constexpr float TorpedoRadiusFactor = 0.5f;
inline constexpr float PowerupRadiusFactor = 0.5f;

// What the ship gains from a power-up of each kind.
inline constexpr int32 DoubleGunPickupShots = 100;
inline constexpr float ShieldPickupUnits = 20.0f;
inline constexpr float InvincibilityPickupSeconds = 30.0f;
// Starts the pick-up's blinking at once.
inline constexpr float InvincibilityPickupBlinkTimer = 0.5f;

// A rock's Value names its kind; anything but medium or small counts as large.
constexpr const FObjectKind& RockKindOf(const int32 Value)
{
    if (Value == MediumRock.Points)
    {
        return MediumRock;
    }
    return Value == SmallRock.Points ? SmallRock : LargeRock;
}

constexpr bool IsBigSaucer(const int32 Value)
{
    return Value == BigSaucer.Points;
}

constexpr const FObjectKind& SaucerKindOf(const int32 Value)
{
    return IsBigSaucer(Value) ? BigSaucer : SmallSaucer;
}

constexpr const FObjectKind& BossKindOf(const int32 Value)
{
    return Value == Miniboss2.Points ? Miniboss2 : Miniboss1;
}
} // namespace ObjectKinds
