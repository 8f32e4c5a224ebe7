#pragma once

#include "CoreMinimal.h"
#include "PanelSlot.h"
#include "SOverlay.h"

// A child's place in an overlay: padding and alignment over the overlay's area.
UCLASS()
class UOverlaySlot : public UPanelSlot
{
    GENERATED_BODY()

public:
    // Adds the slot, with its content's Slate widget, to the overlay (above its other children).
    void BuildSlot(const TSharedRef<SOverlay>& Overlay);
    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;

    FMargin Padding;
    EHorizontalAlignment HorizontalAlignment = HAlign_Fill;
    EVerticalAlignment VerticalAlignment = VAlign_Fill;

private:
    TWeakPtr<SOverlay::FOverlaySlot> SlateSlot;
};
