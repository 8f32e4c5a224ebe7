#pragma once

#include "CoreMinimal.h"

// Where a canvas slot is anchored, as fractions of the canvas size: Minimum is the anchor of the slot's
// top-left corner, Maximum of its bottom-right one. Equal components anchor that axis to a point; different
// ones stretch the child between them.
struct FAnchors
{
    FVector2D Minimum = FVector2D(0.0, 0.0);
    FVector2D Maximum = FVector2D(0.0, 0.0);

    FAnchors() = default;
    explicit FAnchors(const float UnifiedAnchor)
        : Minimum(UnifiedAnchor, UnifiedAnchor), Maximum(UnifiedAnchor, UnifiedAnchor)
    {
    }
    FAnchors(const float Horizontal, const float Vertical)
        : Minimum(Horizontal, Vertical), Maximum(Horizontal, Vertical)
    {
    }
    FAnchors(const float MinX, const float MinY, const float MaxX, const float MaxY)
        : Minimum(MinX, MinY), Maximum(MaxX, MaxY)
    {
    }

    bool IsStretchedHorizontal() const { return Minimum.X != Maximum.X; }
    bool IsStretchedVertical() const { return Minimum.Y != Maximum.Y; }

    bool operator==(const FAnchors& Other) const
    {
        return Minimum == Other.Minimum && Maximum == Other.Maximum;
    }
    bool operator!=(const FAnchors& Other) const { return !(*this == Other); }
};
