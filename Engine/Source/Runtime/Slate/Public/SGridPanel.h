#pragma once

#include "Children.h"
#include "CoreMinimal.h"
#include "SPanel.h"
#include "SlateEnums.h"
#include "SlotBase.h"

// A panel of cells by column and row. Each column is as wide as its widest child (with padding), each row as
// tall as its tallest; the grid keeps that size at its top-left corner. Children are aligned in their cells.
class SGridPanel : public SPanel
{
public:
    class FSlot : public FSlotBase
    {
    public:
        class FSlotArguments : public TSlotArgumentsBase<FSlot, FSlotArguments>
        {
        public:
            FSlotArguments& Column(int32 InColumn);
            FSlotArguments& Row(int32 InRow);
            FSlotArguments& Padding(const FMargin& InPadding);
            FSlotArguments& HAlign(EHorizontalAlignment InAlignment);
        };

        // Negative columns and rows count as 0.
        void SetColumn(const int32 InColumn) { ColumnIndex = FMath::Max(0, InColumn); }
        int32 GetColumn() const { return ColumnIndex; }
        void SetRow(const int32 InRow) { RowIndex = FMath::Max(0, InRow); }
        int32 GetRow() const { return RowIndex; }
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
        int32 ColumnIndex = 0;
        int32 RowIndex = 0;
        FMargin SlotPadding;
        EHorizontalAlignment HorizontalAlignment = HAlign_Fill;
        EVerticalAlignment VerticalAlignment = VAlign_Fill;
    };

    using FScopedWidgetSlotArguments = TScopedSlotArguments<FSlot::FSlotArguments, SGridPanel>;

    SLATE_BEGIN_ARGS(SGridPanel) {}
    SLATE_SLOT_ARGUMENT(FSlot, Slots)
    SLATE_END_ARGS()

    SGridPanel();
    void Construct(const FArguments& InArgs);

    // The new slot joins the grid when the returned object is destroyed.
    FScopedWidgetSlotArguments AddSlot(int32 Column, int32 Row);
    // Removes the slot holding Widget; false when no slot holds it.
    bool RemoveSlot(const TSharedRef<SWidget>& Widget);
    void ClearChildren();
    int32 GetNumWidgets() const { return Children.Num(); }
    FSlot& GetSlot(const int32 Index) { return Children[Index]; }

    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    void OnArrangeChildren(const FGeometry& AllottedGeometry,
                           FArrangedChildren& ArrangedChildren) const override;
    FChildren* GetChildren() override { return &Children; }

private:
    template <typename, typename> friend class TScopedSlotArguments;
    void CommitSlot(const TSharedRef<FSlot>& InSlot) { Children.Add(InSlot); }
    // Fills ColumnWidths and RowHeights from the children's desired sizes.
    void ComputeCellSizes() const;

    TPanelChildren<FSlot> Children;
    mutable TArray<float> ColumnWidths;
    mutable TArray<float> RowHeights;
};
