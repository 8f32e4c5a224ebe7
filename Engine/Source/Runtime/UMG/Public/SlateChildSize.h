#pragma once

#include "CoreMinimal.h"
#include "SlateEnums.h"

// How a box slot sizes its child along the box: its desired size, or a share (Value) of the space left.
struct FSlateChildSize
{
    float Value = 1.f;
    ESlateSizeRule::Type SizeRule = ESlateSizeRule::Fill;

    FSlateChildSize() = default;
    explicit FSlateChildSize(const ESlateSizeRule::Type InSizeRule) : SizeRule(InSizeRule) {}
};
