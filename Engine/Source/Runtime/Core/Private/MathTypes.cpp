/*
 * Normalises vectors in place or as a copy, prints them, and packs float colour channels into
 * bytes.
 */
#include "Color.h"
#include "LinearColor.h"
#include "Vector2D.h"
#include "Vector2f.h"

#include <cmath>

namespace
{
// Normalisation in the vector type's own precision: scaled by 1 / length when the squared length is above
// Tolerance, else zeroed.
template <typename RealType> bool NormalizeComponents(RealType& X, RealType& Y, const RealType Tolerance)
{
    const RealType SquareSum = X * X + Y * Y;
    if (SquareSum > Tolerance)
    {
        const RealType Scale = RealType(1) / std::sqrt(SquareSum);
        X *= Scale;
        Y *= Scale;
        return true;
    }
    X = RealType(0);
    Y = RealType(0);
    return false;
}
} // namespace

FVector2D FVector2D::GetSafeNormal(const double Tolerance) const
{
    FVector2D Result = *this;
    // The success flag is dropped here: a vector too short to normalise comes back as zero.
    Result.Normalize(Tolerance);
    return Result;
}

bool FVector2D::Normalize(const double Tolerance)
{
    return NormalizeComponents(X, Y, Tolerance);
}

FString FVector2D::ToString() const
{
    return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), X, Y);
}

FColor FLinearColor::ToFColor() const
{
    // Clamping first keeps the cast within a byte, and adding 0.5 before the floor rounds to
    // nearest: 0.5 gives 127.5 + 0.5 = 128. No gamma curve is applied.
    auto Channel = [](const float V)
    { return static_cast<uint8>(FMath::FloorToInt(FMath::Clamp(V, 0.f, 1.f) * 255.f + 0.5f)); };
    return FColor(Channel(R), Channel(G), Channel(B), Channel(A));
}
