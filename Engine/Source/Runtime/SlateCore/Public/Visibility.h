#pragma once

#include "CoreTypes.h"

// Whether a widget takes space and is painted. Collapsed takes no space and is not painted; Hidden keeps its
// space but is not painted; the other three are painted (they differ only in pointer hit testing).
enum class EVisibility : uint8
{
    Visible,
    Collapsed,
    Hidden,
    HitTestInvisible,
    SelfHitTestInvisible,
};

inline bool IsVisibilityPainted(const EVisibility Visibility)
{
    return Visibility != EVisibility::Collapsed && Visibility != EVisibility::Hidden;
}
