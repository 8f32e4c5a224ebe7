/*
 * Four independent side widths with componentwise arithmetic, plus sums that tell how much room
 * opposite sides take together. Negative sides are accepted, and subtraction can produce them.
 */
#pragma once

#include "CoreTypes.h"
#include "Vector2D.h"

// Space around a rectangle, in slate units.
struct FMargin
{
    float Left = 0.f;
    float Top = 0.f;
    float Right = 0.f;
    float Bottom = 0.f;

    constexpr FMargin() = default;
    // Not explicit, so a plain float can be passed where a margin is expected; 4.f becomes 4 on
    // every side.
    constexpr FMargin(const float Uniform) : Left(Uniform), Top(Uniform), Right(Uniform), Bottom(Uniform) {}
    // Each argument is used in full for two opposite sides, not split between them: FMargin(10.f,
    // 4.f) takes 20 along X and 8 along Y.
    constexpr FMargin(const float Horizontal, const float Vertical)
        : Left(Horizontal), Top(Vertical), Right(Horizontal), Bottom(Vertical)
    {
    }
    constexpr FMargin(const float InLeft, const float InTop, const float InRight, const float InBottom)
        : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom)
    {
    }

    constexpr FVector2D GetDesiredSize() const { return FVector2D(Left + Right, Top + Bottom); }
    constexpr float GetTotalSpaceAlongX() const { return Left + Right; }
    constexpr float GetTotalSpaceAlongY() const { return Top + Bottom; }

    constexpr FMargin operator+(const FMargin& M) const
    {
        return FMargin(Left + M.Left, Top + M.Top, Right + M.Right, Bottom + M.Bottom);
    }
    constexpr FMargin operator-(const FMargin& M) const
    {
        return FMargin(Left - M.Left, Top - M.Top, Right - M.Right, Bottom - M.Bottom);
    }
    constexpr FMargin operator*(const float Scale) const
    {
        return FMargin(Left * Scale, Top * Scale, Right * Scale, Bottom * Scale);
    }
    constexpr bool operator==(const FMargin& M) const
    {
        return Left == M.Left && Top == M.Top && Right == M.Right && Bottom == M.Bottom;
    }
    constexpr bool operator!=(const FMargin& M) const { return !(*this == M); }
};
