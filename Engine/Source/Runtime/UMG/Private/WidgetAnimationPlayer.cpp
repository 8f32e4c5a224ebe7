#include "WidgetAnimationPlayer.h"

#include "TextBlock.h"
#include "Widget.h"
#include "WidgetAnimation.h"
#include "WidgetTree.h"

#include <cmath>

namespace
{
FVector2D ReadProperty(const UWidget& Widget, const EWidgetAnimationProperty Property)
{
    switch (Property)
    {
    case EWidgetAnimationProperty::RenderOpacity:
        return FVector2D(Widget.GetRenderOpacity(), 0.0);
    case EWidgetAnimationProperty::TextOpacity:
        if (const UTextBlock* const TextBlock = Cast<UTextBlock>(&Widget))
        {
            return FVector2D(TextBlock->GetColorAndOpacity().GetSpecifiedColor().A, 0.0);
        }
        return FVector2D(0.0, 0.0);
    case EWidgetAnimationProperty::RenderTranslation:
        return Widget.GetRenderTransform().Translation;
    case EWidgetAnimationProperty::RenderScale:
        return Widget.GetRenderTransform().Scale;
    }
    return FVector2D(0.0, 0.0);
}

void WriteProperty(UWidget& Widget, const EWidgetAnimationProperty Property, const FVector2D& Value)
{
    switch (Property)
    {
    case EWidgetAnimationProperty::RenderOpacity:
        Widget.SetRenderOpacity(static_cast<float>(Value.X));
        break;
    case EWidgetAnimationProperty::TextOpacity:
        if (UTextBlock* const TextBlock = Cast<UTextBlock>(&Widget))
        {
            TextBlock->SetOpacity(static_cast<float>(Value.X));
        }
        break;
    case EWidgetAnimationProperty::RenderTranslation:
        Widget.SetRenderTranslation(Value);
        break;
    case EWidgetAnimationProperty::RenderScale:
        Widget.SetRenderScale(Value);
        break;
    }
}
} // namespace

void FWidgetAnimationPlayer::Play(UWidgetAnimation* InAnimation, const UWidgetTree* Tree,
                                  const float StartAtTime, const int32 InNumLoopsToPlay,
                                  const EUMGSequencePlayMode::Type PlayMode, const float PlaybackSpeed,
                                  const bool bRestoreState)
{
    if (!InAnimation)
    {
        return;
    }
    const bool bRestart = bPlaying && Animation.Get() == InAnimation;
    Animation = InAnimation;

    const TArray<FWidgetAnimationTrack>& Tracks = InAnimation->GetTracks();
    Targets.SetNum(Tracks.Num());
    for (int32 Index = 0; Index < Tracks.Num(); ++Index)
    {
        const FWidgetAnimationTrack& Track = Tracks[Index];
        UWidget* const Target =
            Track.Widget ? Track.Widget : (Tree ? Tree->FindWidget(Track.WidgetName) : nullptr);
        Targets[Index] = Target;
    }
    // A restart keeps what the widgets showed before the first start, not the values the animation left.
    if (!(bRestart && bStateSaved))
    {
        SaveState();
    }

    Mode = PlayMode;
    Speed = PlaybackSpeed;
    NumLoopsToPlay = FMath::Max(0, InNumLoopsToPlay);
    NumLoopsCompleted = 0;
    bRestore = bRestoreState;
    bPlaying = true;
    Phase = FMath::Clamp(StartAtTime, 0.f, GetLength());
    Apply(GetCurrentTime());
}

bool FWidgetAnimationPlayer::Tick(const float DeltaTime)
{
    if (!bPlaying)
    {
        return false;
    }
    if (!Animation.IsValid())
    {
        bPlaying = false;
        bStateSaved = false;
        return false;
    }

    const float Cycle = GetCycleLength();
    if (Cycle <= 0.f)
    {
        // Nothing to run through: a counted animation is over at once, an endless one holds its only values.
        if (NumLoopsToPlay != 0)
        {
            Finish();
            return true;
        }
        Apply(0.f);
        return false;
    }

    Phase += FMath::Max(0.f, DeltaTime * Speed);
    if (Phase >= Cycle)
    {
        // However long the step, the loops it covers are counted at once rather than one by one.
        const double LoopsRun = std::floor(static_cast<double>(Phase) / Cycle);
        if (NumLoopsToPlay != 0 && static_cast<double>(NumLoopsCompleted) + LoopsRun >= NumLoopsToPlay)
        {
            NumLoopsCompleted = NumLoopsToPlay;
            Finish();
            return true;
        }
        NumLoopsCompleted = static_cast<int32>(
            FMath::Min(static_cast<double>(NumLoopsCompleted) + LoopsRun, static_cast<double>(MAX_int32)));
        Phase = std::fmod(Phase, Cycle);
    }
    Apply(GetCurrentTime());
    return false;
}

void FWidgetAnimationPlayer::Stop()
{
    if (!bPlaying)
    {
        return;
    }
    if (bRestore)
    {
        RestoreState();
    }
    bPlaying = false;
    bStateSaved = false;
}

UWidgetAnimation* FWidgetAnimationPlayer::GetAnimation() const
{
    return Animation.Get();
}

float FWidgetAnimationPlayer::GetCurrentTime() const
{
    const float Length = GetLength();
    switch (Mode)
    {
    case EUMGSequencePlayMode::Forward:
        return FMath::Min(Phase, Length);
    case EUMGSequencePlayMode::Reverse:
        return Length - FMath::Min(Phase, Length);
    case EUMGSequencePlayMode::PingPong:
        return Phase <= Length ? Phase : FMath::Max(0.f, 2.f * Length - Phase);
    }
    return 0.f;
}

float FWidgetAnimationPlayer::GetLength() const
{
    const UWidgetAnimation* const Current = Animation.Get();
    return Current ? FMath::Max(0.f, Current->GetEndTime()) : 0.f;
}

float FWidgetAnimationPlayer::GetCycleLength() const
{
    return Mode == EUMGSequencePlayMode::PingPong ? 2.f * GetLength() : GetLength();
}

void FWidgetAnimationPlayer::Apply(const float Time) const
{
    const UWidgetAnimation* const Current = Animation.Get();
    if (!Current)
    {
        return;
    }
    const TArray<FWidgetAnimationTrack>& Tracks = Current->GetTracks();
    for (int32 Index = 0; Index < Tracks.Num() && Index < Targets.Num(); ++Index)
    {
        UWidget* const Target = Targets[Index].Get();
        if (Target && Tracks[Index].HasKeys())
        {
            WriteProperty(*Target, Tracks[Index].Property, Tracks[Index].Evaluate(Time));
        }
    }
}

void FWidgetAnimationPlayer::Reserve(const int32 NumTracks)
{
    Targets.Reserve(NumTracks);
    SavedValues.Reserve(NumTracks);
}

void FWidgetAnimationPlayer::SaveState()
{
    const TArray<FWidgetAnimationTrack>& Tracks = Animation.Get()->GetTracks();
    SavedValues.SetNum(Tracks.Num());
    for (int32 Index = 0; Index < Tracks.Num(); ++Index)
    {
        const UWidget* const Target = Targets[Index].Get();
        SavedValues[Index] = Target ? ReadProperty(*Target, Tracks[Index].Property) : FVector2D(0.0, 0.0);
    }
    bStateSaved = true;
}

void FWidgetAnimationPlayer::RestoreState() const
{
    const UWidgetAnimation* const Current = Animation.Get();
    if (!Current || !bStateSaved)
    {
        return;
    }
    const TArray<FWidgetAnimationTrack>& Tracks = Current->GetTracks();
    for (int32 Index = 0; Index < Tracks.Num() && Index < SavedValues.Num(); ++Index)
    {
        UWidget* const Target = Targets[Index].Get();
        if (Target && Tracks[Index].HasKeys())
        {
            WriteProperty(*Target, Tracks[Index].Property, SavedValues[Index]);
        }
    }
}

void FWidgetAnimationPlayer::Finish()
{
    Phase = GetCycleLength();
    Apply(GetCurrentTime());
    if (bRestore)
    {
        RestoreState();
    }
    bPlaying = false;
    bStateSaved = false;
}
