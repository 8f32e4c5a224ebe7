/*
 * Arithmetic on four-channel float colours, applied channel by channel with alpha treated like the
 * other three. The compound operators are built on the plain ones, so each pair gives the same
 * result. The operators do not clamp, so values may leave [0, 1] between steps and stay there
 * until ToFColor.
 */
#pragma once

#include "Color.h"
#include "CoreTypes.h"
#include "UnrealString.h"

// A colour with float channels; no gamma is applied anywhere in this layer.
struct FLinearColor
{
    // All channels start at zero, alpha included, so a default colour equals Transparent, whereas
    // the constructor given three channels sets alpha to 1.
    float R = 0.f;
    float G = 0.f;
    float B = 0.f;
    float A = 0.f;

    // Only declared here, because the struct is still incomplete at this point; the values are
    // defined below it.
    static const FLinearColor White;
    static const FLinearColor Transparent;
    static const FLinearColor Red;
    static const FLinearColor Green;
    static const FLinearColor Blue;

    constexpr FLinearColor() = default;
    constexpr FLinearColor(const float InR, const float InG, const float InB, const float InA = 1.f)
        : R(InR), G(InG), B(InB), A(InA)
    {
    }

    // Alpha is summed too: White + White has 2 in all four channels.
    constexpr FLinearColor operator+(const FLinearColor& C) const
    {
        return FLinearColor(R + C.R, G + C.G, B + C.B, A + C.A);
    }
    constexpr FLinearColor operator-(const FLinearColor& C) const
    {
        return FLinearColor(R - C.R, G - C.G, B - C.B, A - C.A);
    }
    constexpr FLinearColor operator*(const FLinearColor& C) const
    {
        return FLinearColor(R * C.R, G * C.G, B * C.B, A * C.A);
    }
    // Alpha scales as well: Red * 0.5f is (0.5, 0, 0, 0.5). CopyWithNewOpacity changes alpha
    // alone.
    constexpr FLinearColor operator*(const float Scalar) const
    {
        return FLinearColor(R * Scalar, G * Scalar, B * Scalar, A * Scalar);
    }
    constexpr FLinearColor operator/(const float Scalar) const
    {
        return FLinearColor(R / Scalar, G / Scalar, B / Scalar, A / Scalar);
    }
    FLinearColor& operator*=(const FLinearColor& C)
    {
        *this = *this * C;
        return *this;
    }
    FLinearColor& operator*=(const float Scalar)
    {
        *this = *this * Scalar;
        return *this;
    }
    FLinearColor& operator+=(const FLinearColor& C)
    {
        *this = *this + C;
        return *this;
    }
    constexpr bool operator==(const FLinearColor& C) const
    {
        // Exact float comparison, so colours reached by different arithmetic may differ in the
        // last bits.
        return R == C.R && G == C.G && B == C.B && A == C.A;
    }
    constexpr bool operator!=(const FLinearColor& C) const { return !(*this == C); }

    constexpr FLinearColor CopyWithNewOpacity(const float NewOpacity) const
    {
        return FLinearColor(R, G, B, NewOpacity);
    }
    // Each channel clamped to [0, 1] and scaled to 0-255 with rounding; no gamma.
    FColor ToFColor() const;
};

constexpr FLinearColor operator*(const float Scalar, const FLinearColor& C)
{
    return C * Scalar;
}

inline constexpr const FLinearColor FLinearColor::White(1.f, 1.f, 1.f);
inline constexpr const FLinearColor FLinearColor::Transparent(0.f, 0.f, 0.f, 0.f);
inline constexpr const FLinearColor FLinearColor::Red(1.f, 0.f, 0.f);
inline constexpr const FLinearColor FLinearColor::Green(0.f, 1.f, 0.f);
inline constexpr const FLinearColor FLinearColor::Blue(0.f, 0.f, 1.f);
