// Placeholders that keep the module linking until each owner lands the real definition: whoever implements
// one of these deletes it here in the same commit.
#include "Asteroid.h"
#include "Enemies.h"
#include "Explosions.h"
#include "PlayViewBase.h"
#include "PlayerShip.h"
#include "Powerup.h"
#include "Torpedo.h"

// Play (rocks, power-ups, waves, torpedoes, the ship, collisions).
void UPlayViewBase::CheckCollisions() {}
void UPlayViewBase::DestroyPlayerShip() {}
bool UPlayViewBase::IsSafeToSpawnPlayer() const
{
    return false;
}
void UPlayViewBase::UpdateTorpedoes(float) {}
void UPlayViewBase::UpdatePowerups(float) {}
void UPlayViewBase::SpawnAsteroids(int32) {}
void UPlayViewBase::MakePowerup(TSharedPtr<FPowerup>&, const FVector2D&) {}
void UPlayViewBase::StartNextWave() {}
TSharedPtr<FTorpedo> UPlayViewBase::GetAvailableTorpedo() const
{
    return nullptr;
}
void UPlayViewBase::OnFireTorpedo() {}
void UPlayViewBase::OnAimPlayerShip(const FVector2D&) {}
bool UPlayViewBase::IsPlayerShipPresent() const
{
    return false;
}

FAsteroid::~FAsteroid() = default;
TSharedPtr<FAsteroid> FAsteroid::Create(UVantirSpriteWidgetAtlas*)
{
    return nullptr;
}
TSharedPtr<FAsteroid> FAsteroid::Split(IArena&)
{
    return nullptr;
}
bool FAsteroid::HasPowerup() const
{
    return false;
}
void FAsteroids::Update(IArena&, float) {}
void FAsteroids::Kill(IArena&, int32, bool) {}
void FAsteroids::Remove(int32) {}
void FAsteroids::RemoveAll() {}

TSharedPtr<FPowerup> FPowerup::Create(UVantirSpriteWidgetAtlas*, const FVector2D&)
{
    return nullptr;
}
TSharedPtr<FTorpedo> FTorpedo::Create(UVantirSpriteWidgetAtlas*, float)
{
    return nullptr;
}

void FExplosions::Spawn(IArena&, const FVector2D&, float, float, float, float, float, float, float, int32,
                        const FVector2D&)
{
}
void FExplosions::SpawnSmall(IArena&, const FVector2D&, const FVector2D&) {}
void FExplosions::Update(IArena&, const TFunction<FVector2D(const FVector2D&)>&, float) {}
void FExplosions::RemoveAll(IArena&) {}
void FShieldExplosions::Update(IArena&, const TFunction<FVector2D(const FVector2D&)>&, float) {}
void FShieldExplosions::RemoveAll(IArena&) {}

FPlayerShip::~FPlayerShip() = default;
TSharedPtr<FPlayerShip> FPlayerShip::Create(UVantirSpriteWidgetAtlas*, const FVector2D&, float)
{
    return nullptr;
}
void FPlayerShip::CreateDefenses(IArena&) {}
void FPlayerShip::ReleaseDefenses(IArena&) {}
void FPlayerShip::Reset(IArena&) {}
void FPlayerShip::Perform(IArena&, float) {}
void FPlayerShip::FireTorpedo(IArena&) {}
bool FPlayerShip::AbsorbHit(IArena&)
{
    return false;
}
void FPlayerShip::Explode(IArena&) {}
void FPlayerShip::AdjustDoubleShots(int32) {}
void FPlayerShip::AdjustShield(float) {}
void FPlayerShip::AdjustInvincibility(float) {}

// Enemies.
void FEnemies::Update(IArena&, float) {}
void FEnemies::RemoveEnemyShip(int32) {}
void FEnemies::RemoveScavenger(int32) {}
void FEnemies::RemoveAll() {}
void FEnemies::SpawnEnemyShip(IArena&) {}
void FEnemies::KillEnemyShip(IArena&, int32) {}
void FEnemies::SpawnBoss(IArena&) {}
void FEnemies::KillBoss(IArena&, int32) {}
void FEnemies::KillScavenger(IArena&, int32) {}
