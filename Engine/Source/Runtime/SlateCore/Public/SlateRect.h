#pragma once

#include "CoreMinimal.h"

// An axis-aligned rectangle in window space.
struct FSlateRect
{
    float Left = -1.f;
    float Top = -1.f;
    float Right = -1.f;
    float Bottom = -1.f;

    constexpr FSlateRect() = default;
    constexpr FSlateRect(const float InLeft, const float InTop, const float InRight, const float InBottom)
        : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom)
    {
    }
    FSlateRect(const FVector2D& TopLeft, const FVector2D& BottomRight)
        : Left(static_cast<float>(TopLeft.X)), Top(static_cast<float>(TopLeft.Y)),
          Right(static_cast<float>(BottomRight.X)), Bottom(static_cast<float>(BottomRight.Y))
    {
    }

    bool operator==(const FSlateRect& Other) const
    {
        return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom;
    }
    bool operator!=(const FSlateRect& Other) const { return !(*this == Other); }
};
