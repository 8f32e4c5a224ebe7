/*
 * Stores callbacks for key events, axis keys and mouse moves, and runs the matching ones in the
 * order they were bound. Each dispatch reports whether at least one callback ran, whatever that
 * callback did. Callables sit behind shared pointers, so a dispatch can hold on to the one it is
 * running while the bindings change.
 */
#include "InputComponent.h"

namespace
{
// An empty callable binds to nothing, as before.
template <typename CallbackType> TSharedPtr<const CallbackType> Share(CallbackType&& Callback)
{
    // Callers must pass an rvalue: an lvalue would make CallbackType a reference type.
    return Callback ? TSharedPtr<const CallbackType>(MakeShared<const CallbackType>(MoveTemp(Callback)))
                    : TSharedPtr<const CallbackType>();
}
} // namespace

void UInputComponent::BindKey(const FKey& Key, const EInputEvent Event, FKeyCallback Callback)
{
    // Nothing is replaced: several bindings of the same key and event all run.
    KeyBindings.Add(FKeyBinding{Key, Event, Share(MoveTemp(Callback))});
}

void UInputComponent::BindAxisKey(const FKey& Key, FAxisCallback Callback)
{
    AxisBindings.Add(FAxisBinding{Key, Share(MoveTemp(Callback))});
}

void UInputComponent::BindMouseMove(FMouseMoveCallback Callback)
{
    MouseMoveBindings.Add(Share(MoveTemp(Callback)));
}

TArray<FKey> UInputComponent::GetBoundKeys() const
{
    TArray<FKey> Keys;
    for (const FKeyBinding& Binding : KeyBindings)
    {
        // A key bound for several events, or both as key and axis, is listed once; a key with an
        // empty callback is still listed.
        Keys.AddUnique(Binding.Key);
    }
    for (const FAxisBinding& Binding : AxisBindings)
    {
        Keys.AddUnique(Binding.Key);
    }
    return Keys;
}

// A callback may change the bindings: the loops index the array afresh at each step.
bool UInputComponent::DispatchKey(const FKey& Key, const EInputEvent Event) const
{
    bool bHandled = false;
    // Num is read again at each step, so a binding appended by a callback can still run in this
    // dispatch.
    for (int32 Index = 0; Index < KeyBindings.Num(); ++Index)
    {
        if (KeyBindings[Index].Key == Key && KeyBindings[Index].Event == Event && KeyBindings[Index].Callback)
        {
            // This reference keeps the callable alive if it removes its own binding or makes the
            // array reallocate.
            const TSharedPtr<const FKeyCallback> Callback = KeyBindings[Index].Callback;
            (*Callback)();
            bHandled = true;
        }
    }
    return bHandled;
}

bool UInputComponent::DispatchAxis(const FKey& Key, const float Value) const
{
    bool bHandled = false;
    for (int32 Index = 0; Index < AxisBindings.Num(); ++Index)
    {
        if (AxisBindings[Index].Key == Key && AxisBindings[Index].Callback)
        {
            const TSharedPtr<const FAxisCallback> Callback = AxisBindings[Index].Callback;
            (*Callback)(Value);
            bHandled = true;
        }
    }
    return bHandled;
}

bool UInputComponent::DispatchMouseMove(const FVector2D& Position) const
{
    bool bHandled = false;
    for (int32 Index = 0; Index < MouseMoveBindings.Num(); ++Index)
    {
        if (MouseMoveBindings[Index])
        {
            const TSharedPtr<const FMouseMoveCallback> Callback = MouseMoveBindings[Index];
            (*Callback)(Position);
            bHandled = true;
        }
    }
    return bHandled;
}
