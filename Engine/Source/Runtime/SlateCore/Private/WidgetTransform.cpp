#include "WidgetTransform.h"

#include <cmath>

namespace
{
// The shear factor of one axis: 0 for no shear, else the cotangent of (90 - angle), the angle kept within
// +-89 degrees so that the factor stays finite.
float ShearFactor(const double ShearAngle)
{
    if (ShearAngle == 0.0)
    {
        return 0.f;
    }
    const float Clamped = FMath::Clamp(static_cast<float>(ShearAngle), -89.f, 89.f);
    return 1.f / std::tan((90.f - Clamped) * 0.017453292f);
}
} // namespace

FSlateRenderTransform FWidgetTransform::ToSlateRenderTransform() const
{
    const float Radians = Angle * 0.017453292f;
    const float C = std::cos(Radians);
    const float S = std::sin(Radians);
    const float Sx = static_cast<float>(Scale.X);
    const float Sy = static_cast<float>(Scale.Y);
    const float Hx = ShearFactor(Shear.X);
    const float Hy = ShearFactor(Shear.Y);

    const FMatrix2x2 Matrix(Sx * C - Sx * Hy * S, Sx * S + Sx * Hy * C, Sy * Hx * C - Sy * S,
                            Sy * C + Sy * Hx * S);
    return FSlateRenderTransform(Matrix, FVector2f(Translation));
}
