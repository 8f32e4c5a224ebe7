/*
 * Tracks which widget has keyboard focus and sends key events to it. Focus is held weakly, and
 * GetKeyboardFocusedWidget validates it on each read, so a destroyed or hidden widget loses it at
 * the next query or key. Focus changes go through ChangeFocus, which tells both widgets.
 */
#include "SlateApplication.h"

#include "SWidget.h"

FSlateApplication& FSlateApplication::Get()
{
    static FSlateApplication Application;
    return Application;
}

void FSlateApplication::ChangeFocus(const TSharedPtr<SWidget>& NewFocus) const
{
    // The pinned reference keeps the old widget alive until its OnFocusLost has returned.
    const TSharedPtr<SWidget> OldFocus = FocusedWidget.Pin();
    if (OldFocus == NewFocus)
    {
        return;
    }
    // Stored before the handlers run, so a handler that asks for the focus gets the new state.
    FocusedWidget = NewFocus;
    if (OldFocus)
    {
        OldFocus->OnFocusLost();
    }
    // The old widget's handler may have moved the focus already; only announce what still holds.
    if (NewFocus && FocusedWidget.Pin() == NewFocus)
    {
        NewFocus->OnFocusReceived();
    }
}

void FSlateApplication::ValidateFocus() const
{
    const TSharedPtr<SWidget> Focused = FocusedWidget.Pin();
    if (!Focused)
    {
        // The widget is gone, so there is nobody to notify; a hidden one still gets OnFocusLost
        // below.
        FocusedWidget.Reset();
    }
    else if (!Focused->IsShownInHierarchy())
    {
        ChangeFocus(nullptr);
    }
}

bool FSlateApplication::SetKeyboardFocus(const TSharedPtr<SWidget>& Widget)
{
    if (!Widget)
    {
        ClearKeyboardFocus();
        return true;
    }
    if (!Widget->SupportsKeyboardFocus() || !Widget->IsShownInHierarchy())
    {
        // A refused request leaves the present focus where it is.
        return false;
    }
    ChangeFocus(Widget);
    return true;
}

void FSlateApplication::ClearKeyboardFocus()
{
    ChangeFocus(nullptr);
}

TSharedPtr<SWidget> FSlateApplication::GetKeyboardFocusedWidget() const
{
    ValidateFocus();
    return FocusedWidget.Pin();
}

bool FSlateApplication::HasKeyboardFocus(const SWidget* Widget) const
{
    return Widget && GetKeyboardFocusedWidget().Get() == Widget;
}

bool FSlateApplication::ProcessKeyDown(const FKey& Key)
{
    const TSharedPtr<SWidget> Focused = GetKeyboardFocusedWidget();
    return Focused && Focused->OnKeyDown(Key);
}

bool FSlateApplication::ProcessKeyChar(const TCHAR Character)
{
    const TSharedPtr<SWidget> Focused = GetKeyboardFocusedWidget();
    return Focused && Focused->OnKeyChar(Character);
}
