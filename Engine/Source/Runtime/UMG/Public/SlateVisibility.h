#pragma once

#include "CoreTypes.h"

// A widget's visibility as a design sets it; UWidget turns it into the Slate widget's EVisibility.
enum class ESlateVisibility : uint8
{
    // Painted and hit-testable.
    Visible,
    // Takes no space and is not painted.
    Collapsed,
    // Keeps its space but is not painted.
    Hidden,
    // Painted; neither it nor its children take pointer input.
    HitTestInvisible,
    // Painted; it takes no pointer input, its children may.
    SelfHitTestInvisible,
};
