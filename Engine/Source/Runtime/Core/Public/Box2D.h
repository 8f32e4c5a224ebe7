#pragma once

#include "CoreTypes.h"
#include "Vector2D.h"
#include "Vector2f.h"

// An axis-aligned box. A default box is zero and invalid; the (Min, Max) constructor makes it valid.
template <typename VectorType> struct TBox2
{
    using ScalarType = decltype(VectorType::X);

    VectorType Min;
    VectorType Max;
    bool bIsValid = false;

    constexpr TBox2() = default;
    constexpr TBox2(const VectorType& InMin, const VectorType& InMax) : Min(InMin), Max(InMax), bIsValid(true)
    {
    }

    VectorType GetCenter() const { return (Min + Max) * ScalarType(0.5); }
    VectorType GetSize() const { return Max - Min; }
    // Strictly inside: a point on an edge is not.
    bool IsInside(const VectorType& P) const
    {
        return P.X > Min.X && P.X < Max.X && P.Y > Min.Y && P.Y < Max.Y;
    }
    // Grows the box to take in the point; an invalid box becomes the point.
    TBox2& operator+=(const VectorType& P)
    {
        if (bIsValid)
        {
            Min = VectorType(FMath::Min(Min.X, P.X), FMath::Min(Min.Y, P.Y));
            Max = VectorType(FMath::Max(Max.X, P.X), FMath::Max(Max.Y, P.Y));
        }
        else
        {
            Min = Max = P;
            bIsValid = true;
        }
        return *this;
    }
    bool operator==(const TBox2& Other) const { return Min == Other.Min && Max == Other.Max; }
    bool operator!=(const TBox2& Other) const { return !(*this == Other); }
};

using FBox2D = TBox2<FVector2D>;
