#pragma once

#include "CoreMinimal.h"

class FPlayerShip;

// Pushes a ship that survived a shield contact away from the shield's centre and steps it until its unwrapped
// position is at least 20 pixels from the contact point. Always ends: a ship the push leaves at rest goes out
// along the normal (along its facing when the contact is at the centre) at the minimum bounce speed.
void BounceShipOffShield(FPlayerShip& Ship, const FVector2D& Contact, const FVector2D& ShieldCentre,
                         const TFunction<FVector2D(const FVector2D&)>& WrapFunction);
