#include "CanvasPanel.h"

#include "CanvasPanelSlot.h"

UCanvasPanelSlot* UCanvasPanel::AddChildToCanvas(UWidget* Content)
{
    return Cast<UCanvasPanelSlot>(AddChild(Content));
}

TSharedRef<SWidget> UCanvasPanel::RebuildWidget()
{
    MyCanvas = SNew(SConstraintCanvas);
    for (UPanelSlot* const PanelSlot : Slots)
    {
        if (UCanvasPanelSlot* const CanvasSlot = Cast<UCanvasPanelSlot>(PanelSlot))
        {
            CanvasSlot->BuildSlot(MyCanvas.ToSharedRef());
        }
    }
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
    if (MyCanvas)
    {
        CastChecked<UCanvasPanelSlot>(InSlot)->BuildSlot(MyCanvas.ToSharedRef());
    }
}

void UCanvasPanel::OnSlotRemoved(UPanelSlot* InSlot)
{
    if (MyCanvas && InSlot->Content)
    {
        if (const TSharedPtr<SWidget> Widget = InSlot->Content->GetCachedWidget())
        {
            MyCanvas->RemoveSlot(Widget.ToSharedRef());
        }
    }
}
