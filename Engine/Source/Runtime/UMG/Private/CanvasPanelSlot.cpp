/*
 * Stores a canvas child's layout and copies it to the Slate slot that BuildSlot creates. A setter
 * changes the stored value and then pushes the whole set, so values set before the build are kept
 * and reach the slot at the end of BuildSlot.
 */
#include "CanvasPanelSlot.h"

#include "Widget.h"

void UCanvasPanelSlot::SetPosition(const FVector2D& InPosition)
{
    // Left and Top of Offsets carry the position, Right and Bottom the size, so moving the child
    // leaves its size as it was.
    LayoutData.Offsets.Left = static_cast<float>(InPosition.X);
    LayoutData.Offsets.Top = static_cast<float>(InPosition.Y);
    SynchronizeProperties();
}

void UCanvasPanelSlot::SetSize(const FVector2D& InSize)
{
    LayoutData.Offsets.Right = static_cast<float>(InSize.X);
    LayoutData.Offsets.Bottom = static_cast<float>(InSize.Y);
    SynchronizeProperties();
}

void UCanvasPanelSlot::SetAnchors(const FAnchors& InAnchors)
{
    LayoutData.Anchors = InAnchors;
    SynchronizeProperties();
}

void UCanvasPanelSlot::SetAlignment(const FVector2D& InAlignment)
{
    LayoutData.Alignment = InAlignment;
    SynchronizeProperties();
}

void UCanvasPanelSlot::SetAutoSize(const bool InbAutoSize)
{
    bAutoSize = InbAutoSize;
    SynchronizeProperties();
}

void UCanvasPanelSlot::SetZOrder(const int32 InZOrder)
{
    ZOrder = InZOrder;
    SynchronizeProperties();
}

void UCanvasPanelSlot::BuildSlot(const TSharedRef<SConstraintCanvas>& Canvas)
{
    // Expose fills SlateSlot, which the push below needs. A slot without content gets the shared
    // null widget.
    Canvas->AddSlot().Expose(SlateSlot)[Content ? Content->TakeWidget() : SNullWidget::NullWidget];
    SynchronizeProperties();
}

void UCanvasPanelSlot::SynchronizeProperties()
{
    // Pin gives null before the build and once the Slate slot is gone; the values then just stay
    // stored.
    if (const TSharedPtr<SConstraintCanvas::FSlot> Pinned = SlateSlot.Pin())
    {
        Pinned->SetOffset(LayoutData.Offsets);
        Pinned->SetAnchors(LayoutData.Anchors);
        Pinned->SetAlignment(LayoutData.Alignment);
        Pinned->SetAutoSize(bAutoSize);
        Pinned->SetZOrder(static_cast<float>(ZOrder));
    }
}

void UCanvasPanelSlot::ReleaseSlateResources(const bool bReleaseChildren)
{
    UPanelSlot::ReleaseSlateResources(bReleaseChildren);
    SlateSlot.Reset();
}
