#pragma once

#include "CoreMinimal.h"
#include "PanelWidget.h"
#include "SOverlay.h"

class UOverlaySlot;

// A panel that stacks its children over the same area, later ones on top (SOverlay).
UCLASS()
class UOverlay : public UPanelWidget
{
    GENERATED_BODY()

public:
    void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
    TSharedRef<SWidget> RebuildWidget() override;
    UPanelSlot* CreateSlot() override;
    void OnSlotAdded(UPanelSlot* InSlot) override;
    void OnSlotRemoved(UPanelSlot* InSlot) override;

private:
    TSharedPtr<SOverlay> MyOverlay;
};
