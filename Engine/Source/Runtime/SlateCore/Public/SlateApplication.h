#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

class SWidget;

// The application's user-interface state: which widget has keyboard focus, and the routing of keys and typed
// characters to it. A focused widget that is no longer shown (it or a parent collapsed or hidden) loses the
// focus the next time the focus is asked for or input arrives.
class FSlateApplication
{
public:
    static FSlateApplication& Get();

    // Gives the focus to Widget if it takes keyboard focus and is shown; false (focus unchanged) otherwise.
    // Null clears the focus.
    bool SetKeyboardFocus(const TSharedPtr<SWidget>& Widget);
    void ClearKeyboardFocus();
    TSharedPtr<SWidget> GetKeyboardFocusedWidget() const;
    bool HasKeyboardFocus(const SWidget* Widget) const;

    // A key press (or repeat) for the focused widget; true when it handled the key.
    bool ProcessKeyDown(const FKey& Key);
    // A typed character (UTF-16 code unit) for the focused widget; true when it took it.
    bool ProcessKeyChar(TCHAR Character);

private:
    FSlateApplication() = default;
    // Drops a focus whose widget is gone or no longer shown.
    void ValidateFocus() const;
    void ChangeFocus(const TSharedPtr<SWidget>& NewFocus) const;

    mutable TWeakPtr<SWidget> FocusedWidget;
};
