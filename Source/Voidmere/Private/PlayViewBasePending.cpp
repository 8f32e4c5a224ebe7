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

