/*
 * Fixes the shared box panel to a vertical orientation and hands the declared slots to the base's
 * ConstructSlots.
 */
#pragma once

#include "CoreMinimal.h"
#include "SBoxPanel.h"

// Children one under the other.
class SVerticalBox : public SBoxPanel
{
public:
    SLATE_BEGIN_ARGS(SVerticalBox) {}
    SLATE_SLOT_ARGUMENT(FSlot, Slots)
    SLATE_END_ARGS()

    SVerticalBox() : SBoxPanel(Orient_Vertical) {}
    void Construct(const FArguments& InArgs) { ConstructSlots(InArgs._Slots); }
};
