#pragma once

#include "CoreMinimal.h"
#include "PanelWidget.h"
#include "SConstraintCanvas.h"

class UCanvasPanelSlot;

// A panel that places each child freely by its slot's anchors, offsets and alignment (SConstraintCanvas).
UCLASS()
class UCanvasPanel : public UPanelWidget
{
    GENERATED_BODY()

public:
    UCanvasPanelSlot* AddChildToCanvas(UWidget* Content);
    // The built Slate canvas, or null before the panel is built.
    TSharedPtr<SConstraintCanvas> GetCanvasWidget() const { return MyCanvas; }

    void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
    TSharedRef<SWidget> RebuildWidget() override;
    UPanelSlot* CreateSlot() override;
    void OnSlotAdded(UPanelSlot* InSlot) override;
    void OnSlotRemoved(UPanelSlot* InSlot) override;

private:
    TSharedPtr<SConstraintCanvas> MyCanvas;
};
