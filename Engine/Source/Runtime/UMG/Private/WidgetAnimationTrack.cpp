#include "WidgetAnimationTrack.h"

FWidgetAnimationTrack& FWidgetAnimationTrack::AddKey(const float Time, const float Value)
{
    return AddKey(Time, FVector2D(Value, 0.0));
}

FWidgetAnimationTrack& FWidgetAnimationTrack::AddKey(const float Time, const FVector2D& Value)
{
    int32 Index = 0;
    while (Index < Keys.Num() && Keys[Index].Time < Time)
    {
        ++Index;
    }
    if (Index < Keys.Num() && Keys[Index].Time == Time)
    {
        Keys[Index].Value = Value;
    }
    else
    {
        Keys.Insert(FWidgetAnimationKey{Time, Value}, Index);
    }
    return *this;
}

FVector2D FWidgetAnimationTrack::Evaluate(const float Time) const
{
    if (Keys.Num() == 0)
    {
        return FVector2D(0.0, 0.0);
    }
    if (Time <= Keys[0].Time)
    {
        return Keys[0].Value;
    }
    for (int32 Index = 1; Index < Keys.Num(); ++Index)
    {
        const FWidgetAnimationKey& Next = Keys[Index];
        if (Time < Next.Time)
        {
            const FWidgetAnimationKey& Previous = Keys[Index - 1];
            const float Alpha = (Time - Previous.Time) / (Next.Time - Previous.Time);
            return Previous.Value + (Next.Value - Previous.Value) * static_cast<double>(Alpha);
        }
    }
    return Keys.Last().Value;
}
