#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "Object.h"

// The bindings of keys, axes and mouse motion to callbacks.
UCLASS()
class UInputComponent : public UObject
{
    GENERATED_BODY()

public:
    using FKeyCallback = TFunction<void()>;
    using FAxisCallback = TFunction<void(float)>;
    using FMouseMoveCallback = TFunction<void(FVector2D)>;

    // A press or a release of the key calls the callback. Several bindings of one key all run, in binding
    // order.
    void BindKey(const FKey& Key, EInputEvent Event, FKeyCallback Callback);
    // Every value reported for the axis key is passed on.
    void BindAxisKey(const FKey& Key, FAxisCallback Callback);
    // The mouse position in field coordinates, at every move.
    void BindMouseMove(FMouseMoveCallback Callback);
    // Every key and axis key with a binding, each once, in the order of its first binding.
    TArray<FKey> GetBoundKeys() const;

    // Dispatch; true when some binding ran.
    bool DispatchKey(const FKey& Key, EInputEvent Event) const;
    bool DispatchAxis(const FKey& Key, float Value) const;
    bool DispatchMouseMove(const FVector2D& Position) const;

private:
    // Shared, so that a dispatch can keep a callback alive while the callback changes the bindings without
    // copying (and allocating) the callable each time.
    struct FKeyBinding
    {
        FKey Key;
        EInputEvent Event = IE_Pressed;
        TSharedPtr<const FKeyCallback> Callback;
    };
    struct FAxisBinding
    {
        FKey Key;
        TSharedPtr<const FAxisCallback> Callback;
    };

    TArray<FKeyBinding> KeyBindings;
    TArray<FAxisBinding> AxisBindings;
    TArray<TSharedPtr<const FMouseMoveCallback>> MouseMoveBindings;
};
