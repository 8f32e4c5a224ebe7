#pragma once

#include "CoreMinimal.h"

class UWidget;

// The widget value a track drives.
enum class EWidgetAnimationProperty : uint8
{
    // UWidget render opacity (Value.X).
    RenderOpacity,
    // Alpha of a text block's colour (Value.X); the track does nothing on other widgets.
    TextOpacity,
    // Translation of the widget's render transform.
    RenderTranslation,
    // Scale of the widget's render transform.
    RenderScale,
};

struct FWidgetAnimationKey
{
    float Time = 0.f;
    // Scalar properties use X only.
    FVector2D Value = FVector2D(0.0, 0.0);
};

// Keys of one property of one widget, linearly interpolated, held at the first and last key outside them.
struct FWidgetAnimationTrack
{
    // Looked up in the owning user widget's tree when the animation starts, unless Widget is set.
    FName WidgetName;
    UWidget* Widget = nullptr;
    EWidgetAnimationProperty Property = EWidgetAnimationProperty::RenderOpacity;
    // Ascending by time.
    TArray<FWidgetAnimationKey> Keys;

    FWidgetAnimationTrack& AddKey(float Time, float Value);
    // A key at the time of an existing one replaces its value.
    FWidgetAnimationTrack& AddKey(float Time, const FVector2D& Value);

    bool HasKeys() const { return Keys.Num() > 0; }
    // The value at Time; (0, 0) for a track without keys.
    FVector2D Evaluate(float Time) const;
};
