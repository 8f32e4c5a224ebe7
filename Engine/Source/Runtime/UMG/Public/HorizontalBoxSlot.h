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
    const FMargin& GetPadding() const { return Padding; }
    void SetSize(const FSlateChildSize& InSize);
    const FSlateChildSize& GetSize() const { return Size; }
    void SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment);
    EHorizontalAlignment GetHorizontalAlignment() const { return HorizontalAlignment; }
    void SetVerticalAlignment(EVerticalAlignment InVerticalAlignment);
    EVerticalAlignment GetVerticalAlignment() const { return VerticalAlignment; }

    // Adds the slot, with its content's Slate widget, to the box.
    void BuildSlot(const TSharedRef<SHorizontalBox>& Box);
    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;

    UPROPERTY()
    FMargin Padding;
    UPROPERTY()
    FSlateChildSize Size = FSlateChildSize(ESlateSizeRule::Automatic);
    UPROPERTY()
    EHorizontalAlignment HorizontalAlignment = HAlign_Fill;
    UPROPERTY()
    EVerticalAlignment VerticalAlignment = VAlign_Fill;

private:
    TWeakPtr<SBoxPanel::FSlot> SlateSlot;
};
