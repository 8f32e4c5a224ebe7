/*
 * Provides the single-precision counterpart of FVector2D and the body of the widening constructor
 * that Vector2D.h only declares. In mixed arithmetic the double vector must stand on the left: the
 * float operand then widens and the result is double, whereas the reverse order does not compile
 * because narrowing is explicit.
 */
#pragma once

#include "CoreTypes.h"
#include "UnrealMathUtility.h"
#include "UnrealString.h"
#include "Vector2D.h"

// A 2D vector in single precision; widens implicitly to FVector2D, narrows only explicitly.
struct FVector2f
{
    float X = 0.f;
    float Y = 0.f;

    static const FVector2f ZeroVector;

    constexpr FVector2f() = default;
    constexpr FVector2f(const float InX, const float InY) : X(InX), Y(InY) {}
    constexpr explicit FVector2f(const float F) : X(F), Y(F) {}
    // Each component is rounded to float, so a round trip can lose digits: 16777217.0 becomes
    // 16777216.
    constexpr explicit FVector2f(const FVector2D& V) : X(static_cast<float>(V.X)), Y(static_cast<float>(V.Y))
    {
    }

    constexpr FVector2f operator+(const FVector2f& V) const { return FVector2f(X + V.X, Y + V.Y); }
    constexpr FVector2f operator-(const FVector2f& V) const { return FVector2f(X - V.X, Y - V.Y); }
    constexpr FVector2f operator*(const FVector2f& V) const { return FVector2f(X * V.X, Y * V.Y); }
    constexpr FVector2f operator/(const FVector2f& V) const { return FVector2f(X / V.X, Y / V.Y); }
    constexpr FVector2f operator*(const float Scale) const { return FVector2f(X * Scale, Y * Scale); }
    constexpr FVector2f operator/(const float Scale) const { return FVector2f(X / Scale, Y / Scale); }
    constexpr FVector2f operator-() const { return FVector2f(-X, -Y); }
    FVector2f& operator+=(const FVector2f& V)
    {
        X += V.X;
        Y += V.Y;
        return *this;
    }
    FVector2f& operator-=(const FVector2f& V)
    {
        X -= V.X;
        Y -= V.Y;
        return *this;
    }
    FVector2f& operator*=(const float Scale)
    {
        X *= Scale;
        Y *= Scale;
        return *this;
    }
    FVector2f& operator/=(const float Scale)
    {
        X /= Scale;
        Y /= Scale;
        return *this;
    }
    constexpr float operator|(const FVector2f& V) const { return X * V.X + Y * V.Y; }
    // Z of the 3D cross product. Swapping the operands flips the sign: (1, 0) ^ (0, 1) is 1, the
    // reverse is -1.
    constexpr float operator^(const FVector2f& V) const { return X * V.Y - Y * V.X; }
    constexpr bool operator==(const FVector2f& V) const { return X == V.X && Y == V.Y; }
    constexpr bool operator!=(const FVector2f& V) const { return !(*this == V); }
};

inline constexpr const FVector2f FVector2f::ZeroVector(0.f, 0.f);

constexpr FVector2f operator*(const float Scale, const FVector2f& V)
{
    return V * Scale;
}

// Placed here because reading V needs the complete FVector2f. Widening float to double is exact.
inline FVector2D::FVector2D(const FVector2f& V) : X(V.X), Y(V.Y) {}
