#pragma once

#include "Children.h"
#include "CoreMinimal.h"
#include "SPanel.h"
#include "SlateEnums.h"
#include "SlotBase.h"

// A panel that lines its children up along one axis. An auto-sized slot takes its child's desired size (plus
// padding) along the axis; fill slots share the space left in proportion to their coefficients. Across the
// axis each child is aligned in the panel's extent. The default slot fills with coefficient 1.
class SBoxPanel : public SPanel
{
public:
    class FSlot : public FSlotBase
    {
    public:
        class FSlotArguments : public TSlotArgumentsBase<FSlot, FSlotArguments>
        {
        public:
            FSlotArguments& AutoWidth();
            FSlotArguments& AutoHeight();
            FSlotArguments& FillWidth(float Coefficient);
            FSlotArguments& FillHeight(float Coefficient);
            FSlotArguments& Padding(const FMargin& InPadding);
            FSlotArguments& HAlign(EHorizontalAlignment InAlignment);
            FSlotArguments& VAlign(EVerticalAlignment InAlignment);
        };

        void SetAutoSize() { SizeRule = ESlateSizeRule::Automatic; }
        void SetFillSize(const float Coefficient)
        {
            SizeRule = ESlateSizeRule::Fill;
            FillCoefficient = Coefficient;
        }
        ESlateSizeRule::Type GetSizeRule() const { return SizeRule; }
        float GetFillCoefficient() const { return FillCoefficient; }
        void SetPadding(const FMargin& InPadding) { SlotPadding = InPadding; }
        const FMargin& GetPadding() const { return SlotPadding; }
        void SetHorizontalAlignment(const EHorizontalAlignment InAlignment)
        {
            HorizontalAlignment = InAlignment;
        }
        EHorizontalAlignment GetHorizontalAlignment() const { return HorizontalAlignment; }
        void SetVerticalAlignment(const EVerticalAlignment InAlignment) { VerticalAlignment = InAlignment; }
        EVerticalAlignment GetVerticalAlignment() const { return VerticalAlignment; }

    private:
        ESlateSizeRule::Type SizeRule = ESlateSizeRule::Fill;
        float FillCoefficient = 1.f;
        FMargin SlotPadding;
        EHorizontalAlignment HorizontalAlignment = HAlign_Fill;
        EVerticalAlignment VerticalAlignment = VAlign_Fill;
    };

    using FScopedWidgetSlotArguments = TScopedSlotArguments<FSlot::FSlotArguments, SBoxPanel>;

    static FSlot::FSlotArguments Slot();
    // The new slot joins the box, after its other children, when the returned object is destroyed.
    FScopedWidgetSlotArguments AddSlot();
    // Removes the slot holding Widget; its index, or INDEX_NONE when no slot holds it.
    int32 RemoveSlot(const TSharedRef<SWidget>& Widget);
    // Room for Count children, added and arranged, for a box whose children come and go.
    void ReserveSlots(int32 Count);
    int32 NumSlots() const { return Children.Num(); }
    FSlot& GetSlot(const int32 Index) { return Children[Index]; }
    const FSlot& GetSlot(const int32 Index) const { return Children[Index]; }

    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    void OnArrangeChildren(const FGeometry& AllottedGeometry,
                           FArrangedChildren& ArrangedChildren) const override;
    FChildren* GetChildren() override { return &Children; }

protected:
    explicit SBoxPanel(EOrientation InOrientation);
    void ConstructSlots(const TArray<FSlot::FSlotArguments>& InSlots);

private:
    template <typename, typename> friend class TScopedSlotArguments;
    void CommitSlot(const TSharedRef<FSlot>& InSlot) { Children.Add(InSlot); }

    EOrientation Orientation;
    TPanelChildren<FSlot> Children;
};
