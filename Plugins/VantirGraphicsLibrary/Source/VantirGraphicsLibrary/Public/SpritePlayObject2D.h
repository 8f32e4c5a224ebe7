#pragma once

#include "CoreMinimal.h"
#include "PlayObject2D.h"
#include "SVantirSprite.h"

namespace Vantir
{
// A play object drawn as an animated sprite; made with SNew and the sprite's arguments.
class SpritePlayObject2D : public PlayObject2D<SVantirSprite>
{
public:
    // The sprite's display size.
    FVector2D GetActualSize() const override { return Size; }
    // Advances the sprite's animation.
    void Update(const float DeltaTime) override { SVantirSprite::Update(DeltaTime); }
};
} // namespace Vantir
