#pragma once

#include "AnchorData.h"
#include "CoreMinimal.h"
#include "PanelSlot.h"
#include "SConstraintCanvas.h"

// A child's place on a canvas panel: anchors, offsets, alignment, auto size and z-order.
UCLASS()
class UCanvasPanelSlot : public UPanelSlot
{
    GENERATED_BODY()

public:
    // Offset left and top.
    void SetPosition(const FVector2D& InPosition);
    // Offset right and bottom.
    void SetSize(const FVector2D& InSize);
    void SetAnchors(const FAnchors& InAnchors);
    void SetAlignment(const FVector2D& InAlignment);
    // An auto-sized child takes its desired size; the offsets' right and bottom are then ignored.
    void SetAutoSize(bool InbAutoSize);
    void SetZOrder(int32 InZOrder);

    // Adds the slot, with its content's Slate widget, to the canvas.
    void BuildSlot(const TSharedRef<SConstraintCanvas>& Canvas);
    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;

    FAnchorData LayoutData;
    bool bAutoSize = false;
    int32 ZOrder = 0;

private:
    TWeakPtr<SConstraintCanvas::FSlot> SlateSlot;
};
