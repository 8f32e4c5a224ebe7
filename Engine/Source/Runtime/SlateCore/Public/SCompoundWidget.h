/*
 * Gives a widget exactly one child. The slot holds that child with its alignment and padding, and
 * a small adapter presents the same slot as a child list, so code that walks GetChildren sees
 * whatever the slot holds at that moment.
 */
#pragma once

#include "ArrangedChildren.h"
#include "Children.h"
#include "CoreMinimal.h"
#include "SWidget.h"
#include "SlateColor.h"
#include "SlateEnums.h"
#include "SlotBase.h"

// The one slot of a compound widget: `ChildSlot.Padding(4)[ SNew(...) ]`.
class FCompoundSlot : public FSlotBase
{
public:
    // Returns the slot itself, so more slot calls can follow the brackets.
    FCompoundSlot& operator[](const TSharedRef<SWidget>& InWidget)
    {
        AttachWidget(InWidget);
        return *this;
    }

    EHorizontalAlignment GetHorizontalAlignment() const { return HorizontalAlignment; }
    EVerticalAlignment GetVerticalAlignment() const { return VerticalAlignment; }
    const FMargin& GetPadding() const { return SlotPadding; }

private:
    EHorizontalAlignment HorizontalAlignment = HAlign_Fill;
    EVerticalAlignment VerticalAlignment = VAlign_Fill;
    FMargin SlotPadding;
};

// A widget made of one child it places with padding and alignment. Its colour-and-opacity and its render
// opacity tint the child; a specified foreground colour becomes the child's foreground.
class SCompoundWidget : public SWidget
{
public:
    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    void OnArrangeChildren(const FGeometry& AllottedGeometry,
                           FArrangedChildren& ArrangedChildren) const override;
    FChildren* GetChildren() override { return &Children; }
    int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                  FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
                  bool bParentEnabled) const override;

protected:
    SCompoundWidget();

    FCompoundSlot ChildSlot;

private:
    class FCompoundChildren final : public FChildren
    {
    public:
        explicit FCompoundChildren(FCompoundSlot& InSlot) : Slot(InSlot) {}
        int32 Num() const override { return 1; }
        // The index is ignored: Num is always 1, so 0 is the only valid one.
        TSharedRef<SWidget> GetChildAt(int32) override { return Slot.GetWidget(); }
        TSharedRef<const SWidget> GetChildAt(int32) const override { return Slot.GetWidget(); }

    private:
        // A reference, not a copy: a widget attached later shows up here, but the slot must
        // outlive this object.
        FCompoundSlot& Slot;
    };

    // Bound to ChildSlot of the same object; widgets cannot be copied, so the reference never ends
    // up pointing into another widget.
    FCompoundChildren Children;
    TAttribute<FLinearColor> ColorAndOpacity = FLinearColor::White;
    TAttribute<FSlateColor> ForegroundColor = FSlateColor::UseForeground();
    // Mutable so that const layout and paint calls can fill it.
    mutable FArrangedChildren ArrangedScratch;
};
