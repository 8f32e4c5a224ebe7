/*
 * Provides double-precision 2D arithmetic: component-wise operators, dot and cross products,
 * lengths and comparisons. Binary operators return new vectors, while the compound forms change
 * the object and return it for chaining. The conversion from FVector2f is declared here but
 * defined in Vector2f.h, which includes this header, so code using that conversion needs the other
 * header too.
 */
#pragma once

#include "CoreTypes.h"
#include "UnrealMathUtility.h"
#include "UnrealString.h"

// A reference parameter needs no complete type, so this declaration avoids a circular include.
struct FVector2f;

// A 2D vector in double precision (screen pixels: X right, Y down).
struct FVector2D
{
    double X = 0.0;
    double Y = 0.0;

    static const FVector2D ZeroVector;

    constexpr FVector2D() = default;
    constexpr FVector2D(const double InX, const double InY) : X(InX), Y(InY) {}
    // Explicit, so that a lone number does not silently become a vector with two equal components.
    constexpr explicit FVector2D(const double F) : X(F), Y(F) {}
    FVector2D(const FVector2f& V);

    constexpr FVector2D operator+(const FVector2D& V) const { return FVector2D(X + V.X, Y + V.Y); }
    constexpr FVector2D operator-(const FVector2D& V) const { return FVector2D(X - V.X, Y - V.Y); }
    constexpr FVector2D operator*(const FVector2D& V) const { return FVector2D(X * V.X, Y * V.Y); }
    constexpr FVector2D operator/(const FVector2D& V) const { return FVector2D(X / V.X, Y / V.Y); }
    constexpr FVector2D operator+(const double A) const { return FVector2D(X + A, Y + A); }
    constexpr FVector2D operator-(const double A) const { return FVector2D(X - A, Y - A); }
    constexpr FVector2D operator*(const double Scale) const { return FVector2D(X * Scale, Y * Scale); }
    constexpr FVector2D operator/(const double Scale) const { return FVector2D(X / Scale, Y / Scale); }
    constexpr FVector2D operator-() const { return FVector2D(-X, -Y); }
    FVector2D& operator+=(const FVector2D& V)
    {
        X += V.X;
        Y += V.Y;
        return *this;
    }
    FVector2D& operator-=(const FVector2D& V)
    {
        X -= V.X;
        Y -= V.Y;
        return *this;
    }
    FVector2D& operator*=(const FVector2D& V)
    {
        X *= V.X;
        Y *= V.Y;
        return *this;
    }
    FVector2D& operator/=(const FVector2D& V)
    {
        X /= V.X;
        Y /= V.Y;
        return *this;
    }
    FVector2D& operator*=(const double Scale)
    {
        X *= Scale;
        Y *= Scale;
        return *this;
    }
    FVector2D& operator/=(const double Scale)
    {
        X /= Scale;
        Y /= Scale;
        return *this;
    }
    // Dot product.
    constexpr double operator|(const FVector2D& V) const { return X * V.X + Y * V.Y; }
    // Z of the 3D cross product.
    constexpr double operator^(const FVector2D& V) const { return X * V.Y - Y * V.X; }
    // Exact comparison without tolerance: 0.0 equals -0.0, and a NaN component makes a vector
    // unequal even to itself.
    constexpr bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
    constexpr bool operator!=(const FVector2D& V) const { return !(*this == V); }
    // Index 0 is X and every other value selects Y, with no range check.
    double& operator[](const int32 Index) { return Index == 0 ? X : Y; }
    double operator[](const int32 Index) const { return Index == 0 ? X : Y; }

    static double Distance(const FVector2D& A, const FVector2D& B) { return (B - A).Size(); }
    static constexpr FVector2D Max(const FVector2D& A, const FVector2D& B)
    {
        return FVector2D(FMath::Max(A.X, B.X), FMath::Max(A.Y, B.Y));
    }

    double Size() const { return std::sqrt(X * X + Y * Y); }
    // Saves the square root when lengths are only compared: (3, 4) gives 25 here and 5 from
    // Size().
    constexpr double SizeSquared() const { return X * X + Y * Y; }
    // The unit vector, or (0, 0) when the squared size is at most Tolerance.
    FVector2D GetSafeNormal(double Tolerance = UE_SMALL_NUMBER) const;
    // Normalises in place; false (and (0, 0)) when the squared size is at most Tolerance.
    bool Normalize(double Tolerance = UE_SMALL_NUMBER);
    // Each axis is tested separately, so the tolerance spans a square: with 0.1, an offset of
    // (0.09, 0.09) passes although its length is about 0.127.
    bool Equals(const FVector2D& V, const double Tolerance = UE_KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
    }
    constexpr bool IsZero() const { return X == 0.0 && Y == 0.0; }
    // "X=1.000 Y=2.000"
    FString ToString() const;
};

// Defined outside the class because FVector2D is still incomplete inside its own body; inline lets
// many source files include the definition.
inline constexpr const FVector2D FVector2D::ZeroVector(0.0, 0.0);

constexpr FVector2D operator*(const double Scale, const FVector2D& V)
{
    return V * Scale;
}
