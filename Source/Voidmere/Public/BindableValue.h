#pragma once

#include "CoreMinimal.h"

#include <utility>

// A value that reports its changes. Readouts are rewritten from the callback, never polled.
template <typename T> struct TBindableValue
{
    T Value = T(0);
    TFunction<void(const T&)> OnChanged;

    // Notifies only when the stored value actually changes.
    void Set(const T& NewValue)
    {
        if (NewValue == Value)
        {
            return;
        }
        Value = NewValue;
        if (OnChanged)
        {
            OnChanged(Value);
        }
    }

    // Runs the new callback once, so whatever it drives shows the current value from now on.
    void Bind(TFunction<void(const T&)> Callback)
    {
        OnChanged = std::move(Callback);
        if (OnChanged)
        {
            OnChanged(Value);
        }
    }
};
