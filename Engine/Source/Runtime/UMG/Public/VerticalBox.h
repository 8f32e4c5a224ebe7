/*
 * Keeps children in order as slots, which outlive the Slate box and fill a new one after a
 * release.
 */
#pragma once

#include "CoreMinimal.h"
#include "PanelWidget.h"
#include "SVerticalBox.h"

class UVerticalBoxSlot;

// A panel that lines its children up vertically (SVerticalBox).
UCLASS()
class UVerticalBox : public UPanelWidget
{
    GENERATED_BODY()

public:
    UVerticalBoxSlot* AddChildToVerticalBox(UWidget* Content);

    void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
    TSharedRef<SWidget> RebuildWidget() override;
    // Makes the slot AddChild fills, so its class must match what AddChildToVerticalBox returns.
    UPanelSlot* CreateSlot() override;
    void OnSlotAdded(UPanelSlot* InSlot) override;
    void OnSlotRemoved(UPanelSlot* InSlot) override;

private:
    TSharedPtr<SVerticalBox> MyVerticalBox;
};
