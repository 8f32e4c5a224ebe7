#pragma once

#include "CoreMinimal.h"
#include "PanelSlot.h"
#include "SGridPanel.h"

// A child's cell in a grid panel: row, column, padding and alignment in the cell.
UCLASS()
class UGridSlot : public UPanelSlot
{
    GENERATED_BODY()

public:
    // Negative rows and columns count as 0.
    void SetRow(int32 InRow);
    int32 GetRow() const { return Row; }
    void SetColumn(int32 InColumn);
    int32 GetColumn() const { return Column; }
    void SetPadding(const FMargin& InPadding);
    void SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment);

    // Adds the slot, with its content's Slate widget, to the grid.
    void BuildSlot(const TSharedRef<SGridPanel>& Grid);
    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;

    FMargin Padding;
    EHorizontalAlignment HorizontalAlignment = HAlign_Fill;
    EVerticalAlignment VerticalAlignment = VAlign_Fill;
    int32 Row = 0;
    int32 Column = 0;

private:
    TWeakPtr<SGridPanel::FSlot> SlateSlot;
};
