#pragma once

#include "CoreTypes.h"

// A widget's clipping request. Kept on the widget and reported; this layer clips nothing.
enum class EWidgetClipping : uint8
{
    Inherit,
    OnDemand,
};
