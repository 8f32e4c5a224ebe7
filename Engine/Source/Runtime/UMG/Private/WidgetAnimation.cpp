#include "WidgetAnimation.h"

#include "ReferenceCollector.h"
#include "Widget.h"

FWidgetAnimationTrack& UWidgetAnimation::AddTrack(const FName& WidgetName,
                                                  const EWidgetAnimationProperty Property)
{
    FWidgetAnimationTrack& Track = Tracks.AddDefaulted_GetRef();
    Track.WidgetName = WidgetName;
    Track.Property = Property;
    return Track;
}

FWidgetAnimationTrack& UWidgetAnimation::AddTrack(UWidget* Widget, const EWidgetAnimationProperty Property)
{
    FWidgetAnimationTrack& Track = Tracks.AddDefaulted_GetRef();
    Track.Widget = Widget;
    Track.Property = Property;
    return Track;
}

float UWidgetAnimation::GetEndTime() const
{
    if (EndTime >= 0.f)
    {
        return EndTime;
    }
    float LastKeyTime = 0.f;
    for (const FWidgetAnimationTrack& Track : Tracks)
    {
        if (Track.HasKeys())
        {
            LastKeyTime = FMath::Max(LastKeyTime, Track.Keys.Last().Time);
        }
    }
    return LastKeyTime;
}

void UWidgetAnimation::AddReferencedObjects(FReferenceCollector& Collector) const
{
    UObject::AddReferencedObjects(Collector);
    for (const FWidgetAnimationTrack& Track : Tracks)
    {
        Collector.AddReferencedObject(Track.Widget);
    }
}
