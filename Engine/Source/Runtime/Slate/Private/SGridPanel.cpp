/*
 * Lays children out in a grid where each column is as wide as its widest child and each row as
 * tall as its tallest, padding included. ComputeCellSizes fills ColumnWidths and RowHeights, and
 * both ComputeDesiredSize and OnArrangeChildren run it before reading them. Collapsed children
 * take no part in either pass. Cell sizes come from the children's desired sizes alone, so extra
 * room in the allotted geometry is not shared out.
 */
#include "SGridPanel.h"

#include "LayoutUtils.h"

using FGridSlotArguments = SGridPanel::FSlot::FSlotArguments;

// These setters write straight to the slot being built and return the arguments, so that calls
// chain.
FGridSlotArguments& FGridSlotArguments::Column(const int32 InColumn)
{
    Slot->SetColumn(InColumn);
    return *this;
}

FGridSlotArguments& FGridSlotArguments::Row(const int32 InRow)
{
    Slot->SetRow(InRow);
    return *this;
}

FGridSlotArguments& FGridSlotArguments::Padding(const FMargin& InPadding)
{
    Slot->SetPadding(InPadding);
    return *this;
}

FGridSlotArguments& FGridSlotArguments::HAlign(const EHorizontalAlignment InAlignment)
{
    Slot->SetHorizontalAlignment(InAlignment);
    return *this;
}

SGridPanel::SGridPanel() : Children(this) {}

void SGridPanel::Construct(const FArguments& InArgs)
{
    for (const FSlot::FSlotArguments& SlotArgs : InArgs._Slots)
    {
        // StealSlot hands the slot over to the panel; arguments that yield none are skipped.
        if (const TSharedPtr<FSlot> NewSlot = SlotArgs.StealSlot())
        {
            Children.Add(NewSlot.ToSharedRef());
        }
    }
}

SGridPanel::FScopedWidgetSlotArguments SGridPanel::AddSlot(const int32 Column, const int32 Row)
{
    FScopedWidgetSlotArguments Arguments(*this);
    // Column and row are set before the arguments are returned, so the caller can go on chaining
    // padding and alignment.
    Arguments.Column(Column).Row(Row);
    return Arguments;
}

bool SGridPanel::RemoveSlot(const TSharedRef<SWidget>& Widget)
{
    // Looks for this very widget, and returns false with the grid unchanged if it is not a child.
    const int32 Index = Children.Find(Widget.Get());
    if (Index == INDEX_NONE)
    {
        return false;
    }
    Children.RemoveAt(Index);
    return true;
}

void SGridPanel::ClearChildren()
{
    Children.Empty();
}

void SGridPanel::ComputeCellSizes() const
{
    int32 NumColumns = 0;
    int32 NumRows = 0;
    for (int32 Index = 0; Index < Children.Num(); ++Index)
    {
        const FSlot& ChildSlot = Children[Index];
        if (ChildSlot.GetWidget()->GetVisibility() != EVisibility::Collapsed)
        {
            // The count is the highest index in use plus one. A lone child in column 2 makes three
            // columns, of which the first two stay 0 wide.
            NumColumns = FMath::Max(NumColumns, ChildSlot.GetColumn() + 1);
            NumRows = FMath::Max(NumRows, ChildSlot.GetRow() + 1);
        }
    }
    // Passing false keeps the allocation when the count drops, since this runs on each layout
    // pass. Elements that survive keep their old values, so the loops below must zero them before
    // the maximum is taken.
    ColumnWidths.SetNum(NumColumns, false);
    RowHeights.SetNum(NumRows, false);
    for (float& Width : ColumnWidths)
    {
        Width = 0.f;
    }
    for (float& Height : RowHeights)
    {
        Height = 0.f;
    }
    for (int32 Index = 0; Index < Children.Num(); ++Index)
    {
        const FSlot& ChildSlot = Children[Index];
        const SWidget& Child = ChildSlot.GetWidget().Get();
        if (Child.GetVisibility() == EVisibility::Collapsed)
        {
            continue;
        }
        const FVector2D Size = Child.GetDesiredSize() + ChildSlot.GetPadding().GetDesiredSize();
        float& Width = ColumnWidths[ChildSlot.GetColumn()];
        float& Height = RowHeights[ChildSlot.GetRow()];
        // Widths of 40 and 65 in one column give 65.
        Width = FMath::Max(Width, static_cast<float>(Size.X));
        Height = FMath::Max(Height, static_cast<float>(Size.Y));
    }
}

FVector2D SGridPanel::ComputeDesiredSize(float) const
{
    ComputeCellSizes();
    FVector2D Total(0.0, 0.0);
    for (const float Width : ColumnWidths)
    {
        Total.X += Width;
    }
    for (const float Height : RowHeights)
    {
        Total.Y += Height;
    }
    return Total;
}

void SGridPanel::OnArrangeChildren(const FGeometry& AllottedGeometry,
                                   FArrangedChildren& ArrangedChildren) const
{
    // Rebuilt here too, so that the arrays match the current children and no index below runs past
    // their end.
    ComputeCellSizes();
    for (int32 Index = 0; Index < Children.Num(); ++Index)
    {
        const FSlot& ChildSlot = Children[Index];
        const TSharedRef<SWidget>& Child = ChildSlot.GetWidget();
        if (Child->GetVisibility() == EVisibility::Collapsed)
        {
            continue;
        }
        // A cell starts where the columns before it end: with widths 50 and 30, column 2 begins at
        // 80. Rows work the same way.
        float CellX = 0.f;
        for (int32 Column = 0; Column < ChildSlot.GetColumn(); ++Column)
        {
            CellX += ColumnWidths[Column];
        }
        float CellY = 0.f;
        for (int32 Row = 0; Row < ChildSlot.GetRow(); ++Row)
        {
            CellY += RowHeights[Row];
        }
        const FVector2D Desired = Child->GetDesiredSize();
        const FMargin& Padding = ChildSlot.GetPadding();
        // The cell size includes padding while the desired size does not, so the margins are
        // passed separately. The resulting offset is relative to the cell, hence the sum with
        // CellX below.
        const FAlignmentArrangeResult X =
            AlignChild(ColumnWidths[ChildSlot.GetColumn()], static_cast<float>(Desired.X), Padding.Left,
                       Padding.Right, ChildSlot.GetHorizontalAlignment());
        const FAlignmentArrangeResult Y =
            AlignChild(RowHeights[ChildSlot.GetRow()], static_cast<float>(Desired.Y), Padding.Top,
                       Padding.Bottom, ChildSlot.GetVerticalAlignment());
        ArrangedChildren.AddWidget(
            Child, AllottedGeometry.MakeChild(Child.Get(), FVector2D(CellX + X.Offset, CellY + Y.Offset),
                                              FVector2D(X.Size, Y.Size)));
    }
}
