#pragma once

#include "CoreMinimal.h"
#include "SpritePlayObject2D.h"

class UVantirSpriteWidgetAtlas;

// The values of a power-up's Kind.
namespace EPowerupKind
{
enum Type : uint8
{
    // Not a power-up at all: a rock carrying one of these carries nothing.
    None = 0,
    DoubleGuns = 1,
    Shield = 2,
    Invincibility = 3,
};
} // namespace EPowerupKind

// A power-up, carried by a rock or free on the field. It never moves on its own (its inertia is zero) but
// always animates.
class FPowerup : public Vantir::SpritePlayObject2D
{
public:
    // One of EPowerupKind.
    uint8 Kind = EPowerupKind::None;

    // An installed power-up shown from its creation on; not yet placed.
    static TSharedPtr<FPowerup> Create(UVantirSpriteWidgetAtlas* Atlas, const FVector2D& Size);
};
