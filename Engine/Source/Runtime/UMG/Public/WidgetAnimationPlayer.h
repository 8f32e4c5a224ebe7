#pragma once

#include "CoreMinimal.h"
#include "CoreUObjectMinimal.h"
#include "UMGSequencePlayMode.h"

class UWidget;
class UWidgetAnimation;
class UWidgetTree;

// The play state of one animation of a user widget: where it is, which way it runs, the loops left, and the
// values its tracks had before it started (for restoring them). A user widget keeps one per animation it has
// played and reuses it, so playing an animation again allocates nothing.
class FWidgetAnimationPlayer
{
public:
    // Starts (or restarts) Animation on the widgets its tracks name in Tree and applies its values at the
    // start time. NumLoopsToPlay 0 loops endlessly; a ping-pong loop is the way there and back. Restarting a
    // playing animation keeps the values saved when it first started.
    void Play(UWidgetAnimation* InAnimation, const UWidgetTree* Tree, float StartAtTime, int32 NumLoopsToPlay,
              EUMGSequencePlayMode::Type PlayMode, float PlaybackSpeed, bool bRestoreState);
    // Advances by DeltaTime x the playback speed and applies the values; true when the animation ended in
    // this step (its last loop done), having applied its end values and restored the saved ones if asked.
    bool Tick(float DeltaTime);
    // Ends the animation where it is; the saved values come back if asked.
    void Stop();
    // Room for an animation of NumTracks tracks, so that a first play of one allocates nothing.
    void Reserve(int32 NumTracks);

    bool IsPlaying() const { return bPlaying; }
    UWidgetAnimation* GetAnimation() const;
    // The time in the animation now shown.
    float GetCurrentTime() const;

    // The user widget's tick counter when the animation was last started.
    uint32 StartTick = 0;

private:
    float GetLength() const;
    // One loop: the length, or twice that for ping-pong.
    float GetCycleLength() const;
    void Apply(float Time) const;
    void SaveState();
    void RestoreState() const;
    void Finish();

    TWeakObjectPtr<UWidgetAnimation> Animation;
    // Per track: the widget it drives (null when its name is not in the tree) and its value before the start.
    TArray<TWeakObjectPtr<UWidget>> Targets;
    TArray<FVector2D> SavedValues;
    // Distance run in the current loop, from 0 to the cycle length.
    float Phase = 0.f;
    float Speed = 1.f;
    int32 NumLoopsToPlay = 1;
    int32 NumLoopsCompleted = 0;
    EUMGSequencePlayMode::Type Mode = EUMGSequencePlayMode::Forward;
    bool bRestore = false;
    bool bStateSaved = false;
    bool bPlaying = false;
};
