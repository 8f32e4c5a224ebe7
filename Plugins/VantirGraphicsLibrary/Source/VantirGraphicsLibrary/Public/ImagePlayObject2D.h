#pragma once

#include "CoreMinimal.h"
#include "PlayObject2D.h"
#include "SImage.h"
#include "SlateBrush.h"

namespace Vantir
{
// A play object drawn as an image of its own brush: its user copies a sheet into Brush and points the image
// at it (SetImage(&Brush)).
class ImagePlayObject2D : public PlayObject2D<SImage>
{
public:
    FSlateBrush Brush;

    FVector2D GetActualSize() const override { return Brush.ImageSize; }
};
} // namespace Vantir
