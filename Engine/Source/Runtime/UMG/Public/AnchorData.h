#pragma once

#include "Anchors.h"
#include "CoreMinimal.h"

// Where a canvas slot puts its widget: the offsets from the anchors (left and top place the point given by
// the alignment; right and bottom are the size while the anchors are points), the anchors and the alignment.
struct FAnchorData
{
    FMargin Offsets = FMargin(0.f, 0.f, 100.f, 30.f);
    FAnchors Anchors;
    FVector2D Alignment = FVector2D(0.0, 0.0);

    bool operator==(const FAnchorData& Other) const
    {
        return Offsets == Other.Offsets && Anchors == Other.Anchors && Alignment == Other.Alignment;
    }
    bool operator!=(const FAnchorData& Other) const { return !(*this == Other); }
};
