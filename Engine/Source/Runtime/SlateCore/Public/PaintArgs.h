#pragma once

#include "CoreMinimal.h"

class SWidget;

// What a paint pass hands down besides geometry: the widget painting the current one.
class FPaintArgs
{
public:
    FPaintArgs() = default;
    explicit FPaintArgs(const SWidget* InParent) : Parent(InParent) {}

    FPaintArgs WithNewParent(const SWidget* InParent) const { return FPaintArgs(InParent); }
    const SWidget* GetParentWidget() const { return Parent; }

private:
    const SWidget* Parent = nullptr;
};
