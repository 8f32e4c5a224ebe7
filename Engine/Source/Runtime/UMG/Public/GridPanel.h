/*
 * Keeps children in grid slots and mirrors them onto a Slate grid, whether they arrive before or
 * after it is built.
 */
#pragma once

#include "CoreMinimal.h"
#include "PanelWidget.h"
#include "SGridPanel.h"

class UGridSlot;

// A panel of cells by row and column (SGridPanel).
UCLASS()
class UGridPanel : public UPanelWidget
{
    GENERATED_BODY()

public:
    UGridSlot* AddChildToGrid(UWidget* Content, int32 InRow = 0, int32 InColumn = 0);

    // MyGridPanel owns the grid beside the base's MyWidget, so it must be reset too.
    void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
    TSharedRef<SWidget> RebuildWidget() override;
    UPanelSlot* CreateSlot() override;
    void OnSlotAdded(UPanelSlot* InSlot) override;
    void OnSlotRemoved(UPanelSlot* InSlot) override;

private:
    TSharedPtr<SGridPanel> MyGridPanel;
};
