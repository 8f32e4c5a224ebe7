/*
 * Keeps an SConstraintCanvas in step with the panel's slots. RebuildWidget fills a new canvas from
 * the slots held so far, and a slot added or removed later changes the live canvas directly. While
 * MyCanvas is null, the slots alone hold the children.
 */
#include "CanvasPanel.h"

#include "CanvasPanelSlot.h"
#include "PanelSlateChildren.h"

UCanvasPanelSlot* UCanvasPanel::AddChildToCanvas(UWidget* Content)
{
    // AddChild returns null for null content or for the panel itself, and the cast passes that
    // null on.
    return Cast<UCanvasPanelSlot>(AddChild(Content));
}

TSharedRef<SWidget> UCanvasPanel::RebuildWidget()
{
    MyCanvas = SNew(SConstraintCanvas);
    PanelSlateChildren::BuildAll<UCanvasPanelSlot>(Slots, MyCanvas.ToSharedRef());
    return MyCanvas.ToSharedRef();
}

void UCanvasPanel::ReleaseSlateResources(const bool bReleaseChildren)
{
    UPanelWidget::ReleaseSlateResources(bReleaseChildren);
    MyCanvas.Reset();
}

UPanelSlot* UCanvasPanel::CreateSlot()
{
    return NewObject<UCanvasPanelSlot>(this);
}

void UCanvasPanel::OnSlotAdded(UPanelSlot* InSlot)
{
    PanelSlateChildren::BuildAdded<UCanvasPanelSlot>(MyCanvas, InSlot);
}

void UCanvasPanel::OnSlotRemoved(UPanelSlot* InSlot)
{
    PanelSlateChildren::Remove(MyCanvas, InSlot);
}
