#include "VantirCanvas.h"

#include "CanvasPanel.h"
#include "SConstraintCanvas.h"
#include "SWidget.h"
#include "Widget.h"

namespace Vantir
{
UWidgetTree* WidgetTree = nullptr;
UCanvasPanel* RootCanvas = nullptr;

namespace
{
TSharedPtr<SConstraintCanvas> GetRootSlateCanvas()
{
    return RootCanvas ? RootCanvas->GetCanvasWidget() : TSharedPtr<SConstraintCanvas>();
}
} // namespace

namespace Private
{
bool AddToRootCanvas(const TSharedRef<SWidget>& Widget, TSlotPointer<SConstraintCanvas::FSlot>& OutSlot)
{
    const TSharedPtr<SConstraintCanvas> Canvas = GetRootSlateCanvas();
    if (!Canvas)
    {
        return false;
    }
    Widget->SetRenderTransformPivot(FVector2D(0.5, 0.5));
    // Offset, anchors and z-order keep the canvas's defaults; the slot joins after the existing children at
    // the end of this statement, so it paints over them.
    SConstraintCanvas::FSlot* NewSlot = nullptr;
    Canvas->AddSlot().Expose(NewSlot).AutoSize(true).Alignment(FVector2D(0.5, 0.5))[Widget];
    OutSlot.Set(NewSlot);
    return true;
}
} // namespace Private

// Takes its pointer by value like the object form, so that either form is called the same way.
void Uninstall(TSharedPtr<SWidget> Widget) // NOLINT(performance-unnecessary-value-param)
{
    const TSharedPtr<SConstraintCanvas> Canvas = GetRootSlateCanvas();
    if (Canvas && Widget)
    {
        Canvas->RemoveSlot(Widget.ToSharedRef());
    }
}

void ReserveRootCanvasSlots(const int32 Count)
{
    if (const TSharedPtr<SConstraintCanvas> Canvas = GetRootSlateCanvas())
    {
        Canvas->ReserveSlots(Canvas->GetChildren()->Num() + Count);
    }
}

void Show(SWidget* Widget, const bool bShow)
{
    if (Widget)
    {
        Widget->SetVisibility(bShow ? EVisibility::HitTestInvisible : EVisibility::Collapsed);
    }
}

void Show(UWidget* Widget, const bool bShow)
{
    if (Widget)
    {
        Widget->SetVisibility(bShow ? ESlateVisibility::HitTestInvisible : ESlateVisibility::Collapsed);
    }
}

void Hide(UWidget* Widget)
{
    if (Widget)
    {
        Widget->SetVisibility(ESlateVisibility::Collapsed);
    }
}
} // namespace Vantir
