/*
 * Maps a cel index to its texture region on a grid sheet; InitCache must run first, as
 * GetUVsForCel reads the UVSize it stores.
 */
#include "VantirSpriteAtlas.h"

void FVantirSpriteAtlas::InitCache()
{
    UVSize = FVector2D(1.0 / double(CelsAcross), 1.0 / double(CelsDown));
    CelPixelSize = FVector2D(AtlasBrush.ImageSize.X * UVSize.X, AtlasBrush.ImageSize.Y * UVSize.Y);
}

FBox2D FVantirSpriteAtlas::GetUVsForCel(const int32 Cel) const
{
    if (Cel < 0 || Cel >= NumCels || CelsAcross < 1)
    {
        return FBox2D(FVector2D(0.0, 0.0), FVector2D(0.0, 0.0));
    }
    // Cels run row by row: with CelsAcross 4, cel 6 is column 2, row 1, so U starts at 0.5.
    const int32 Column = Cel % CelsAcross;
    const int32 Row = Cel / CelsAcross;
    const FVector2D Min(Column * UVSize.X, Row * UVSize.Y);
    return FBox2D(Min, FVector2D(Min.X + UVSize.X, Min.Y + UVSize.Y));
}
