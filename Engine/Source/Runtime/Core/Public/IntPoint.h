/*
 * A pair of 32-bit integers with componentwise arithmetic; the operators return new points and
 * leave their operands alone. Components are neither clamped nor checked for overflow.
 */
#pragma once

#include "CoreTypes.h"
#include "UnrealString.h"

struct FIntPoint
{
    int32 X = 0;
    int32 Y = 0;

    constexpr FIntPoint() = default;
    constexpr FIntPoint(const int32 InX, const int32 InY) : X(InX), Y(InY) {}
    constexpr explicit FIntPoint(const int32 V) : X(V), Y(V) {}

    constexpr FIntPoint operator+(const FIntPoint& P) const { return FIntPoint(X + P.X, Y + P.Y); }
    constexpr FIntPoint operator-(const FIntPoint& P) const { return FIntPoint(X - P.X, Y - P.Y); }
    constexpr FIntPoint operator*(const int32 Scale) const { return FIntPoint(X * Scale, Y * Scale); }
    /* Integer division drops the fraction toward zero: (-3, 5) / 2 gives (-1, 2). Divisor must not
       be zero. */
    constexpr FIntPoint operator/(const int32 Divisor) const { return FIntPoint(X / Divisor, Y / Divisor); }
    constexpr bool operator==(const FIntPoint& P) const { return X == P.X && Y == P.Y; }
    constexpr bool operator!=(const FIntPoint& P) const { return !(*this == P); }
    FString ToString() const { return FString::Printf(TEXT("X=%d Y=%d"), X, Y); }
};
