#pragma once

#include "CoreMinimal.h"

class SWidget;

// What a paint pass hands down besides geometry. The paint calls take it; nothing this layer paints reads
// anything from it.
class FPaintArgs
{
public:
    FPaintArgs WithNewParent(const SWidget*) const { return FPaintArgs(); }
};
