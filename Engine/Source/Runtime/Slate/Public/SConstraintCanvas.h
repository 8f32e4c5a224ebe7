#pragma once

#include "Anchors.h"
#include "Children.h"
#include "CoreMinimal.h"
#include "SPanel.h"
#include "SlotBase.h"

// A panel that places each child by its slot's anchors, offset and alignment. With point anchors (the
// default, the canvas's top-left corner) the child's size is (Offset.Right, Offset.Bottom), or its desired
// size when the slot is auto-sized, and its top-left corner is anchor + (Offset.Left, Offset.Top) - Alignment
// x size. Children paint in ascending z-order; equal z-orders paint in child order, later ones on top.
class SConstraintCanvas : public SPanel
{
public:
    class FSlot : public FSlotBase
    {
    public:
        class FSlotArguments : public TSlotArgumentsBase<FSlot, FSlotArguments>
        {
        public:
            FSlotArguments& Offset(const FMargin& InOffset);
            FSlotArguments& Anchors(const FAnchors& InAnchors);
            FSlotArguments& Alignment(const FVector2D& InAlignment);
            FSlotArguments& AutoSize(bool bInAutoSize);
            FSlotArguments& ZOrder(float InZOrder);
        };

        // The canvas lays itself out afresh every frame, so a change shows at the next paint.
        void SetOffset(const FMargin& InOffset) { OffsetAttr = InOffset; }
        const FMargin& GetOffset() const { return OffsetAttr; }
        void SetAnchors(const FAnchors& InAnchors) { AnchorsAttr = InAnchors; }
        const FAnchors& GetAnchors() const { return AnchorsAttr; }
        void SetAlignment(const FVector2D& InAlignment) { AlignmentAttr = InAlignment; }
        const FVector2D& GetAlignment() const { return AlignmentAttr; }
        void SetAutoSize(const bool bInAutoSize) { bAutoSize = bInAutoSize; }
        bool GetAutoSize() const { return bAutoSize; }
        // The canvas keeps its paint order until a slot joins or leaves or a Z order changes.
        void SetZOrder(float InZOrder);
        float GetZOrder() const { return ZOrderAttr; }

    private:
        FMargin OffsetAttr = FMargin(0.f, 0.f, 1.f, 1.f);
        FAnchors AnchorsAttr;
        FVector2D AlignmentAttr = FVector2D(0.0, 0.0);
        bool bAutoSize = false;
        float ZOrderAttr = 0.f;
    };

    using FScopedWidgetSlotArguments = TScopedSlotArguments<FSlot::FSlotArguments, SConstraintCanvas>;

    SLATE_BEGIN_ARGS(SConstraintCanvas) {}
    SLATE_SLOT_ARGUMENT(FSlot, Slots)
    SLATE_END_ARGS()

    SConstraintCanvas();
    void Construct(const FArguments& InArgs);

    // The new slot joins the canvas, after its other children, when the returned object is destroyed.
    FScopedWidgetSlotArguments AddSlot();
    // Removes (and destroys) the slot holding Widget (the last, were there several); its index, or
    // INDEX_NONE when no slot holds it.
    int32 RemoveSlot(const TSharedRef<SWidget>& Widget);
    // Room for Count children, for a canvas whose children come and go.
    void ReserveSlots(int32 Count);
    void ClearChildren();
    int32 NumSlots() const { return Children.Num(); }
    FSlot& GetSlot(const int32 Index) { return Children[Index]; }
    const FSlot& GetSlot(const int32 Index) const { return Children[Index]; }

    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    void OnArrangeChildren(const FGeometry& AllottedGeometry,
                           FArrangedChildren& ArrangedChildren) const override;
    FChildren* GetChildren() override { return &Children; }
    // Places and paints each child in one walk, as arranging and then painting would, without the list of
    // arranged children in between.
    int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                  FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
                  bool bParentEnabled) const override;

protected:
    // Measures each child right after its prepass.
    FVector2D PrepassChildrenAndComputeDesiredSize(float LayoutScaleMultiplier) override;

private:
    template <typename, typename> friend class TScopedSlotArguments;
    void CommitSlot(const TSharedRef<FSlot>& InSlot);
    void InvalidatePaintOrder() const { bPaintOrderValid = false; }
    // Sorts every slot index into PaintOrder afresh.
    void RebuildPaintOrder() const;

    // The child's offset and size in a canvas of CanvasSize.
    static void ArrangeSlot(const FSlot& InSlot, const FVector2D& CanvasSize, FVector2D& OutOffset,
                            FVector2D& OutSize);
    // Grows Extent to take in the child of InSlot as placed in a canvas of no size; a collapsed child adds
    // nothing.
    static void AddToExtent(const FSlot& InSlot, FVector2D& Extent);
    // Asks for what a walk over the children reads a few steps on: the slot at Position + 2 x distance and
    // the first WidgetBytes of the widget at Position + distance, SlotIndexAt giving the slot index at a
    // position of the walk.
    template <typename IndexFunctionType>
    void PrefetchChildren(int32 Position, int32 WidgetBytes, IndexFunctionType&& SlotIndexAt) const;
    // Calls Visit(Child, ChildGeometry) for every child that is not collapsed, in painting order.
    template <typename FunctionType>
    void ForEachArrangedChild(const FGeometry& AllottedGeometry, FunctionType&& Visit) const;

    TPanelChildren<FSlot> Children;
    // Slot indexes in painting order: ascending Z order, ties in child order. Rebuilt by the first arrange
    // after a Z order changes; a slot that joins or leaves is placed or taken out without a sort.
    mutable TArray<int32> PaintOrder;
    mutable bool bPaintOrderValid = false;
};
