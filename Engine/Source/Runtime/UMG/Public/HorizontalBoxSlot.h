#pragma once

#include "CoreMinimal.h"
#include "PanelSlot.h"
#include "SHorizontalBox.h"
#include "SlateChildSize.h"

// A child's place in a horizontal box: padding, size rule and alignment. A new slot sizes its child
// automatically and fills across the box.
UCLASS()
class UHorizontalBoxSlot : public UPanelSlot
{
    GENERATED_BODY()

public:
    void SetPadding(const FMargin& InPadding);
    void SetVerticalAlignment(EVerticalAlignment InVerticalAlignment);

    // Adds the slot, with its content's Slate widget, to the box.
    void BuildSlot(const TSharedRef<SHorizontalBox>& Box);
    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;

    FMargin Padding;
    FSlateChildSize Size = FSlateChildSize(ESlateSizeRule::Automatic);
    EHorizontalAlignment HorizontalAlignment = HAlign_Fill;
    EVerticalAlignment VerticalAlignment = VAlign_Fill;

private:
    TWeakPtr<SBoxPanel::FSlot> SlateSlot;
};
