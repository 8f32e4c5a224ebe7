#pragma once

#include "CoreMinimal.h"
#include "SlateRenderTransform.h"

// A widget's render transform as a designer writes it: scale, then shear, then rotation, then translation.
struct FWidgetTransform
{
    FVector2D Translation = FVector2D(0.0, 0.0);
    FVector2D Scale = FVector2D(1.0, 1.0);
    // Shear angles in degrees, per axis.
    FVector2D Shear = FVector2D(0.0, 0.0);
    // Clockwise on screen, in degrees.
    float Angle = 0.f;

    FWidgetTransform() = default;
    FWidgetTransform(const FVector2D& InTranslation, const FVector2D& InScale, const FVector2D& InShear,
                     const float InAngle)
        : Translation(InTranslation), Scale(InScale), Shear(InShear), Angle(InAngle)
    {
    }

    bool IsIdentity() const
    {
        return Translation.IsZero() && Scale == FVector2D(1.0, 1.0) && Shear.IsZero() && Angle == 0.f;
    }
    FSlateRenderTransform ToSlateRenderTransform() const;

    bool operator==(const FWidgetTransform& Other) const
    {
        return Translation == Other.Translation && Scale == Other.Scale && Shear == Other.Shear &&
               Angle == Other.Angle;
    }
    bool operator!=(const FWidgetTransform& Other) const { return !(*this == Other); }
};
