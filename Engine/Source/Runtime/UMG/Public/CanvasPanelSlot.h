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
    void SetLayout(const FAnchorData& InLayoutData);
    const FAnchorData& GetLayout() const { return LayoutData; }
    // Offset left and top.
    void SetPosition(const FVector2D& InPosition);
    FVector2D GetPosition() const;
    // Offset right and bottom.
    void SetSize(const FVector2D& InSize);
    FVector2D GetSize() const;
    void SetOffsets(const FMargin& InOffset);
    const FMargin& GetOffsets() const { return LayoutData.Offsets; }
    void SetAnchors(const FAnchors& InAnchors);
    const FAnchors& GetAnchors() const { return LayoutData.Anchors; }
    void SetAlignment(const FVector2D& InAlignment);
    const FVector2D& GetAlignment() const { return LayoutData.Alignment; }
    // An auto-sized child takes its desired size; the offsets' right and bottom are then ignored.
    void SetAutoSize(bool InbAutoSize);
    bool GetAutoSize() const { return bAutoSize; }
    void SetZOrder(int32 InZOrder);
    int32 GetZOrder() const { return ZOrder; }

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
