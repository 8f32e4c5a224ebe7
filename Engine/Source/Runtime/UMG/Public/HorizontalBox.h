/*
 * Keeps children in box slots and carries additions, removals and reserved room over to the Slate
 * box once that exists.
 */
#pragma once

#include "CoreMinimal.h"
#include "PanelWidget.h"
#include "SHorizontalBox.h"

class UHorizontalBoxSlot;

// A panel that lines its children up horizontally (SHorizontalBox).
UCLASS()
class UHorizontalBox : public UPanelWidget
{
    GENERATED_BODY()

public:
    UHorizontalBoxSlot* AddChildToHorizontalBox(UWidget* Content);

    void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
    TSharedRef<SWidget> RebuildWidget() override;
    UPanelSlot* CreateSlot() override;
    void OnSlotAdded(UPanelSlot* InSlot) override;
    void OnSlotRemoved(UPanelSlot* InSlot) override;
    // ReserveChildren may run before the box is built; NumReservedChildren keeps the count until
    // then.
    void OnReserveChildren() override;

private:
    TSharedPtr<SHorizontalBox> MyHorizontalBox;
};
