#pragma once

#include "CoreMinimal.h"
#include "SlateColor.h"

class UObject;
class FWidgetStyle;

namespace ESlateBrushDrawType
{
enum Type : uint8
{
    // Draws nothing.
    NoDrawType,
    Box,
    Border,
    Image,
    RoundedBox,
};
}

// How to draw a rectangle: an image (a resource object, usually a texture, and a region of it) tinted by a
// colour. A brush without a resource object draws its tint as a solid rectangle.
struct FSlateBrush
{
    // The desired size of an image widget that shows the brush.
    FVector2D ImageSize = FVector2D(32.0, 32.0);
    FMargin Margin;
    FSlateColor TintColor = FSlateColor(FLinearColor::White);
    UObject* ResourceObject = nullptr;
    // The texture region drawn, in texture coordinates (the whole texture is 0..1); an invalid region means
    // the whole texture.
    FBox2f UVRegion;
    ESlateBrushDrawType::Type DrawAs = ESlateBrushDrawType::Image;

    FSlateBrush() = default;

    UObject* GetResourceObject() const { return ResourceObject; }
    void SetResourceObject(UObject* InResourceObject) { ResourceObject = InResourceObject; }
    const FBox2f& GetUVRegion() const { return UVRegion; }
    void SetUVRegion(const FBox2f& InUVRegion) { UVRegion = InUVRegion; }
    const FVector2D& GetImageSize() const { return ImageSize; }
    void SetImageSize(const FVector2D& InImageSize) { ImageSize = InImageSize; }
    FLinearColor GetTint(const FWidgetStyle& InWidgetStyle) const;

    bool operator==(const FSlateBrush& Other) const
    {
        return ImageSize == Other.ImageSize && Margin == Other.Margin && TintColor == Other.TintColor &&
               ResourceObject == Other.ResourceObject && UVRegion == Other.UVRegion &&
               UVRegion.bIsValid == Other.UVRegion.bIsValid && DrawAs == Other.DrawAs;
    }
    bool operator!=(const FSlateBrush& Other) const { return !(*this == Other); }
};
