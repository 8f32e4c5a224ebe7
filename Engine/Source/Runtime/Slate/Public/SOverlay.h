#pragma once

#include "Children.h"
#include "CoreMinimal.h"
#include "SPanel.h"
#include "SlateEnums.h"
#include "SlotBase.h"

// A panel that stacks its children over the same area, each aligned in it with its slot's padding. Slots
// paint in z-order, later ones on top; the desired size is that of the largest child.
class SOverlay : public SPanel
{
public:
    class FOverlaySlot : public FSlotBase
    {
    public:
        class FSlotArguments : public TSlotArgumentsBase<FOverlaySlot, FSlotArguments>
        {
        public:
            FSlotArguments& HAlign(EHorizontalAlignment InAlignment);
            FSlotArguments& VAlign(EVerticalAlignment InAlignment);
            FSlotArguments& Padding(const FMargin& InPadding);
            // Without one the slot goes above every slot the overlay already has.
            FSlotArguments& ZOrder(int32 InZOrder);
        };

        void SetHorizontalAlignment(const EHorizontalAlignment InAlignment)
        {
            HorizontalAlignment = InAlignment;
        }
        EHorizontalAlignment GetHorizontalAlignment() const { return HorizontalAlignment; }
        void SetVerticalAlignment(const EVerticalAlignment InAlignment) { VerticalAlignment = InAlignment; }
        EVerticalAlignment GetVerticalAlignment() const { return VerticalAlignment; }
        void SetPadding(const FMargin& InPadding) { SlotPadding = InPadding; }
        const FMargin& GetPadding() const { return SlotPadding; }
        // INDEX_NONE until the slot joins an overlay.

    private:
        friend class SOverlay;
        EHorizontalAlignment HorizontalAlignment = HAlign_Fill;
        EVerticalAlignment VerticalAlignment = VAlign_Fill;
        FMargin SlotPadding;
        int32 ZOrder = INDEX_NONE;
    };

    using FScopedWidgetSlotArguments = TScopedSlotArguments<FOverlaySlot::FSlotArguments, SOverlay>;

    SLATE_BEGIN_ARGS(SOverlay) {}
    SLATE_SLOT_ARGUMENT(FOverlaySlot, Slots)
    SLATE_END_ARGS()

    SOverlay();
    void Construct(const FArguments& InArgs);

    static FOverlaySlot::FSlotArguments Slot();
    // The new slot joins the overlay when the returned object is destroyed.
    FScopedWidgetSlotArguments AddSlot(int32 ZOrder = INDEX_NONE);
    // Removes the slot holding Widget; false when no slot holds it.
    bool RemoveSlot(const TSharedRef<SWidget>& Widget);
    // Room for Count slots, so that adding up to that many allocates nothing more.
    void ReserveSlots(const int32 Count) { Children.Reserve(Count); }
    int32 GetNumWidgets() const { return Children.Num(); }

    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    void OnArrangeChildren(const FGeometry& AllottedGeometry,
                           FArrangedChildren& ArrangedChildren) const override;
    FChildren* GetChildren() override { return &Children; }

private:
    template <typename, typename> friend class TScopedSlotArguments;
    void CommitSlot(const TSharedRef<FOverlaySlot>& InSlot);

    TPanelChildren<FOverlaySlot> Children;
};
