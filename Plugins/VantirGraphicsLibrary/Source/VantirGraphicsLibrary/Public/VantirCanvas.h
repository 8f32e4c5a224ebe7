#pragma once

#include "CoreMinimal.h"
#include "SConstraintCanvas.h"
#include "SlotPointer.h"

class SWidget;
class UCanvasPanel;
class UWidget;
class UWidgetTree;

// The library's link to the play widget: the widget tree the game builds run-time widgets with, and the root
// canvas every play object lives on. Both are set by the play widget at its initialisation and neither keeps
// its object alive.
namespace Vantir
{
extern UWidgetTree* WidgetTree;
extern UCanvasPanel* RootCanvas;

// Takes any widget off the root canvas; the canvas destroys the slot that held it.
void Uninstall(TSharedPtr<SWidget> Widget);
// Room on the root canvas for Count more play objects than it holds now.
void ReserveRootCanvasSlots(int32 Count);

// Shown widgets are drawn but never take pointer input; hidden ones are collapsed. Null is ignored.
void Show(SWidget* Widget, bool bShow);
void Show(UWidget* Widget, bool bShow);
void Hide(UWidget* Widget);

namespace Private
{
// Adds Widget to the root canvas, centred and auto-sized, turning about its centre. False, and nothing
// changed, when the root canvas or its Slate canvas does not exist.
bool AddToRootCanvas(const TSharedRef<SWidget>& Widget, TSlotPointer<SConstraintCanvas::FSlot>& OutSlot);
} // namespace Private
} // namespace Vantir
