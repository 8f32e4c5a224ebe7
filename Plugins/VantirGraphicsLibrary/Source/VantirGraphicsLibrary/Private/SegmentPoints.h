#pragma once

#include "CoreMinimal.h"

namespace Vantir
{
// The two end points of a line segment being painted, one array for every widget that paints segments
// (painting runs on one thread), so that making and painting such widgets allocates nothing.
inline TArray<FVector2f>& SegmentPoints(const FVector2f& Start, const FVector2f& End)
{
    static TArray<FVector2f> Points;
    Points.SetNum(2);
    Points[0] = Start;
    Points[1] = End;
    return Points;
}
} // namespace Vantir
