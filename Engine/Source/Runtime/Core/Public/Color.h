/*
 * Holds a colour as four bytes, compared channel by channel, with a few named constants usable at
 * compile time.
 */
#pragma once

#include "CoreTypes.h"

struct FLinearColor;

// An 8-bit RGBA colour.
struct FColor
{
    uint8 R = 0;
    uint8 G = 0;
    uint8 B = 0;
    // A default colour has zero alpha and equals Transparent, whereas the three-argument
    // constructor gives an opaque one.
    uint8 A = 0;

    static const FColor White;
    static const FColor Transparent;
    static const FColor Red;
    static const FColor Green;
    static const FColor Blue;

    constexpr FColor() = default;
    constexpr FColor(const uint8 InR, const uint8 InG, const uint8 InB, const uint8 InA = 255)
        : R(InR), G(InG), B(InB), A(InA)
    {
    }

    constexpr bool operator==(const FColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
    constexpr bool operator!=(const FColor& C) const { return !(*this == C); }
};

// Defined after the struct because FColor must be complete first; inline allows the header in
// several source files.
inline constexpr const FColor FColor::White(255, 255, 255);
inline constexpr const FColor FColor::Transparent(0, 0, 0, 0);
inline constexpr const FColor FColor::Red(255, 0, 0);
inline constexpr const FColor FColor::Green(0, 255, 0);
inline constexpr const FColor FColor::Blue(0, 0, 255);
