#pragma once

#include "CoreMinimal.h"

class UObject;

// A font: a face of the program's font family ("Regular" or "Bold") at a size in points (the engine's
// convention: 96 dpi, so a pixel em is Size * 4 / 3). FontObject is kept for designs that name a font asset.
struct FSlateFontInfo
{
    UObject* FontObject = nullptr;
    FName TypefaceFontName = FName(TEXT("Regular"));
    float Size = 24.f;

    FSlateFontInfo() = default;
    FSlateFontInfo(UObject* InFontObject, const float InSize,
                   const FName InTypefaceFontName = FName(TEXT("Regular")))
        : FontObject(InFontObject), TypefaceFontName(InTypefaceFontName), Size(InSize)
    {
    }

    bool IsBold() const
    {
        static const FName BoldName(TEXT("Bold"));
        return TypefaceFontName == BoldName;
    }

    bool operator==(const FSlateFontInfo& Other) const
    {
        return FontObject == Other.FontObject && TypefaceFontName == Other.TypefaceFontName &&
               Size == Other.Size;
    }
    bool operator!=(const FSlateFontInfo& Other) const { return !(*this == Other); }
};
