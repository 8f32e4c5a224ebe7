#pragma once

#include "CoreMinimal.h"
#include "CoreUObjectMinimal.h"
#include "WidgetAnimationTrack.h"

class UWidget;

// Keyframed tracks over the widgets of a user widget, played by UUserWidget::PlayAnimation. Its name is the
// one a bound property of the user widget's class takes it by.
UCLASS()
class UWidgetAnimation : public UObject
{
    GENERATED_BODY()

public:
    // A new track on the widget of that name in the owner's tree. The reference is valid until the next
    // AddTrack.
    FWidgetAnimationTrack& AddTrack(const FName& WidgetName, EWidgetAnimationProperty Property);
    // A new track on the widget itself.
    FWidgetAnimationTrack& AddTrack(UWidget* Widget, EWidgetAnimationProperty Property);
    const TArray<FWidgetAnimationTrack>& GetTracks() const { return Tracks; }
    // The animated widgets: an animation keeps its widgets.
    void AddReferencedObjects(FReferenceCollector& Collector) const override;

    // The length set with SetEndTime, else the time of the last key of any track.
    float GetEndTime() const;
    // A negative time goes back to the last key's time.
    void SetEndTime(float InEndTime) { EndTime = InEndTime; }

private:
    TArray<FWidgetAnimationTrack> Tracks;
    float EndTime = -1.f;
};
