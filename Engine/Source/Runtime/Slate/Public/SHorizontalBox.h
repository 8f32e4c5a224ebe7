#pragma once

#include "CoreMinimal.h"
#include "SBoxPanel.h"

// Children side by side, left to right.
class SHorizontalBox : public SBoxPanel
{
public:
    SLATE_BEGIN_ARGS(SHorizontalBox) {}
    SLATE_SLOT_ARGUMENT(FSlot, Slots)
    SLATE_END_ARGS()

    SHorizontalBox() : SBoxPanel(Orient_Horizontal) {}
    void Construct(const FArguments& InArgs) { ConstructSlots(InArgs._Slots); }
};
