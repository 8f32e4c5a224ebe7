/*
 * Steps widget animations by hand with chosen time steps and reads the result off a text block, so
 * no real clock is involved. The fixture initialises a widget whose design supplies the label and
 * a one-second ramp; its tests start animations, tick, and compare shown values, play state and
 * the list of finished animations. That list grows across plays until a test clears it. The last
 * test builds a widget of its own to check the order in which two animations step.
 */
#include "CanvasPanel.h"
#include "TestUserWidget.h"
#include "TextBlock.h"
#include "UObjectGlobals.h"
#include "WidgetAnimation.h"
#include "WidgetTree.h"

#include <gtest/gtest.h>

namespace
{
// Reads what its label shows right after the base tick.
class UTickOrderWidget : public UTestUserWidget
{
public:
    // The ramp runs from 0 to 1, so -1 can only mean that the tick has not run.
    float OpacitySeenByTick = -1.f;

    void NativeTick(const FGeometry& MyGeometry, const float InDeltaTime) override
    {
        // The base tick steps the animations. Reading the label before this call would give the
        // value of the previous step.
        UTestUserWidget::NativeTick(MyGeometry, InDeltaTime);
        // Looks the label up by name and uses the result unchecked, so a design for this class
        // must place a widget called "Label".
        OpacitySeenByTick = WidgetTree->FindWidget(TEXT("Label"))->GetRenderOpacity();
    }
};

// A canvas with the text block "Label" and the animation "Ramp", one second long, whose render-opacity track
// equals the animation time: the label's opacity shows where the animation stands.
class FWidgetAnimationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Widget = NewObject<UTickOrderWidget>();
        // Only stored here. Label and Ramp stay null until Initialize runs the design, and the
        // captured fixture has to outlive that call.
        Widget->Design = [this](UTestUserWidget& Design)
        {
            UCanvasPanel* const Root = Design.WidgetTree->ConstructWidget<UCanvasPanel>(TEXT("Root"));
            Design.WidgetTree->RootWidget = Root;
            Label = Design.WidgetTree->ConstructWidget<UTextBlock>(TEXT("Label"));
            Root->AddChildToCanvas(Label);
            Ramp = Design.CreateAnimation(TEXT("Ramp"));
            Ramp->AddTrack(TEXT("Label"), EWidgetAnimationProperty::RenderOpacity)
                .AddKey(0.f, 0.f)
                .AddKey(1.f, 1.f);
        };
        Widget->Initialize();
    }

    // Calls the widget's tick directly, so no viewport is needed and a test decides exactly how
    // much time passes.
    void Tick(const float DeltaTime) { Widget->NativeTick(FGeometry(), DeltaTime); }
    float Shown() const { return Label->GetRenderOpacity(); }

    UTickOrderWidget* Widget = nullptr;
    UTextBlock* Label = nullptr;
    UWidgetAnimation* Ramp = nullptr;
};
} // namespace

TEST_F(FWidgetAnimationTest, NativeTickStepsTheAnimationsBeforeTheWidgetsOwnTick)
{
    Widget->PlayAnimation(Ramp);
    // Starting applies the value at the start time at once: the label shows 0 before any tick.
    EXPECT_FLOAT_EQ(Shown(), 0.f);
    Tick(0.25f);
    EXPECT_FLOAT_EQ(Widget->OpacitySeenByTick, 0.25f);
}

TEST_F(FWidgetAnimationTest, PlayModesLoopsAndStartTime)
{
    // One way of playing the ramp. Steps and Expected are read with the same index, so they need
    // the same length, and the negative mark belongs in the last entry.
    struct FCase
    {
        const char* Name;
        float StartAtTime;
        int32 NumLoops;
        EUMGSequencePlayMode::Type Mode;
        float Speed;
        TArray<float> Steps;
        // Shown after each step; a negative value marks the step in which the animation ends.
        TArray<float> Expected;
        // Shown once the animation has ended: 1 when it ends going forward, 0 when it ends going
        // backward.
        float FinalValue;
    };
    // In "two loops" the times are 0.75, then 1.25, which is 0.25 into the second loop, then 2.0,
    // the end. In "ping-pong" one loop goes out and back in two seconds: 0.5 shows 0.5, 1.5 shows
    // 2 - 1.5 = 0.5 on the way back, and 2.25 is past the end, at 0. "Double speed" turns a step
    // of 0.25 into 0.5.
    const FCase Cases[] = {
        {"forward once", 0.f, 1, EUMGSequencePlayMode::Forward, 1.f, {0.5f, 0.75f}, {0.5f, -1.f}, 1.f},
        {"start time", 0.25f, 1, EUMGSequencePlayMode::Forward, 1.f, {0.5f, 0.5f}, {0.75f, -1.f}, 1.f},
        {"two loops",
         0.f,
         2,
         EUMGSequencePlayMode::Forward,
         1.f,
         {0.75f, 0.5f, 0.75f},
         {0.75f, 0.25f, -1.f},
         1.f},
        {"double speed", 0.f, 1, EUMGSequencePlayMode::Forward, 2.f, {0.25f, 0.25f}, {0.5f, -1.f}, 1.f},
        {"reverse", 0.f, 1, EUMGSequencePlayMode::Reverse, 1.f, {0.25f, 0.75f}, {0.75f, -1.f}, 0.f},
        {"ping-pong",
         0.f,
         1,
         EUMGSequencePlayMode::PingPong,
         1.f,
         {0.5f, 1.f, 0.75f},
         {0.5f, 0.5f, -1.f},
         0.f},
        {"many loops in one step", 0.f, 3, EUMGSequencePlayMode::Forward, 1.f, {1000.f}, {-1.f}, 1.f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The cases share one widget, so records of the case before have to go or the comparison
        // at the end would fail.
        Widget->Finished.Empty();
        Widget->PlayAnimation(Ramp, Case.StartAtTime, Case.NumLoops, Case.Mode, Case.Speed);
        for (int32 Step = 0; Step < Case.Steps.Num(); ++Step)
        {
            Tick(Case.Steps[Step]);
            if (Case.Expected[Step] < 0.f)
            {
                EXPECT_FALSE(Widget->IsAnimationPlaying(Ramp));
                EXPECT_FLOAT_EQ(Shown(), Case.FinalValue);
            }
            else
            {
                EXPECT_TRUE(Widget->IsAnimationPlaying(Ramp));
                EXPECT_FLOAT_EQ(Shown(), Case.Expected[Step]);
            }
        }
        // Exactly one record per play, even where a single step of 1000 seconds runs through three
        // loops.
        EXPECT_EQ(Widget->Finished, TArray<const UWidgetAnimation*>({Ramp}));
    }
}

TEST_F(FWidgetAnimationTest, ZeroLoopsPlayEndlesslyUntilStopped)
{
    // A loop count of 0 means no end. The time adds up to 100.75, which is 0.75 into the current
    // loop.
    Widget->PlayAnimation(Ramp, 0.f, 0);
    Tick(0.5f);
    Tick(100.25f);
    EXPECT_TRUE(Widget->IsAnimationPlaying(Ramp));
    EXPECT_FLOAT_EQ(Shown(), 0.75f);
    EXPECT_TRUE(Widget->Finished.IsEmpty());

    // Stopping ends it where it stands and runs the finished hook, as running out does.
    Widget->StopAnimation(Ramp);
    EXPECT_FALSE(Widget->IsAnimationPlaying(Ramp));
    EXPECT_FLOAT_EQ(Shown(), 0.75f);
    EXPECT_EQ(Widget->Finished, TArray<const UWidgetAnimation*>({Ramp}));
    // Stopping an animation that is not playing does nothing, so the finished hook does not run a
    // second time.
    Widget->StopAnimation(Ramp);
    EXPECT_EQ(Widget->Finished.Num(), 1);
    Tick(0.1f);
    EXPECT_FLOAT_EQ(Shown(), 0.75f);
}

TEST_F(FWidgetAnimationTest, RestoreStateGivesBackTheValuesFromBeforeTheStart)
{
    // A value the ramp does not show at the points tested, so seeing it again proves that it was
    // restored.
    Label->SetRenderOpacity(0.3f);
    Widget->PlayAnimation(Ramp, 0.f, 1, EUMGSequencePlayMode::Forward, 1.f, true);
    Tick(0.5f);
    // Restarting a playing animation keeps the values from before its first start.
    Widget->PlayAnimation(Ramp, 0.f, 1, EUMGSequencePlayMode::Forward, 1.f, true);
    // The restart put the ramp back to 0, so this step shows 0.5. The next one reaches 1.1 and
    // ends it; the label then returns to 0.3, not to the 0.5 it showed when restarted.
    Tick(0.5f);
    EXPECT_FLOAT_EQ(Shown(), 0.5f);
    Tick(0.6f);
    EXPECT_FALSE(Widget->IsAnimationPlaying(Ramp));
    EXPECT_FLOAT_EQ(Shown(), 0.3f);

    Widget->PlayAnimation(Ramp, 0.f, 0, EUMGSequencePlayMode::Forward, 1.f, true);
    Tick(0.4f);
    // Restoring also happens when the animation is stopped by hand, not only when it runs out.
    Widget->StopAnimation(Ramp);
    EXPECT_FLOAT_EQ(Shown(), 0.3f);

    // Without it the last values stay.
    Widget->PlayAnimation(Ramp);
    Tick(2.f);
    EXPECT_FLOAT_EQ(Shown(), 1.f);
}

TEST_F(FWidgetAnimationTest, AnimationStartedByTheFinishedHookWaitsForTheNextStep)
{
    UWidgetAnimation* const Next = Widget->CreateAnimation(TEXT("Next"));
    // This track is given the widget itself instead of its name. It fades from 1 to 0 over two
    // seconds.
    Next->AddTrack(Label, EWidgetAnimationProperty::TextOpacity).AddKey(0.f, 1.f).AddKey(2.f, 0.f);
    Widget->OnFinished = [this, Next](const UWidgetAnimation* Animation)
    {
        // The hook also runs when Next finishes; without this test Next would start itself again.
        if (Animation == Ramp)
        {
            Widget->PlayAnimation(Next);
        }
    };
    Widget->PlayAnimation(Ramp);
    // Goes 0.5 past the end of the ramp. The surplus is not handed to Next, which starts within
    // this step and still stands at 0.
    Tick(1.5f);
    EXPECT_TRUE(Widget->IsAnimationPlaying(Next));
    EXPECT_FLOAT_EQ(Widget->GetAnimationCurrentTime(Next), 0.f);
    EXPECT_FLOAT_EQ(Label->GetColorAndOpacity().GetSpecifiedColor().A, 1.f);
    Tick(1.f);
    // One second into a fade of two: 1 - 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(Label->GetColorAndOpacity().GetSpecifiedColor().A, 0.5f);
}

TEST_F(FWidgetAnimationTest, TranslationAndScaleTracksInterpolateBetweenKeys)
{
    UWidgetAnimation* const Move = Widget->CreateAnimation(TEXT("Move"));
    Move->AddTrack(TEXT("Label"), EWidgetAnimationProperty::RenderTranslation)
        .AddKey(0.f, FVector2D(0.0, 0.0))
        .AddKey(2.f, FVector2D(100.0, -50.0));
    Move->AddTrack(TEXT("Label"), EWidgetAnimationProperty::RenderScale)
        .AddKey(1.f, FVector2D(1.0, 1.0))
        .AddKey(2.f, FVector2D(3.0, 2.0));
    // No widget has this name. Playing has to pass over the track and still drive the others.
    Move->AddTrack(TEXT("NoSuchWidget"), EWidgetAnimationProperty::RenderOpacity).AddKey(0.f, 0.f);
    // The end time follows from the latest key, here 2, without a call to SetEndTime.
    EXPECT_FLOAT_EQ(Move->GetEndTime(), 2.f);

    Widget->PlayAnimation(Move);
    Tick(0.5f);
    // 0.5 of 2 seconds is a quarter of the way: 100 / 4 = 25 and -50 / 4 = -12.5.
    EXPECT_EQ(Label->GetRenderTransform().Translation, FVector2D(25.0, -12.5));
    // Before its first key a track holds that key's value.
    EXPECT_EQ(Label->GetRenderTransform().Scale, FVector2D(1.0, 1.0));
    // Brings the time to 1.5, halfway between the scale keys at 1 and 2: (1 + 3) / 2 = 2 and (1 +
    // 2) / 2 = 1.5.
    Tick(1.f);
    EXPECT_EQ(Label->GetRenderTransform().Scale, FVector2D(2.0, 1.5));
}

TEST_F(FWidgetAnimationTest, StopAllAnimationsEndsEveryPlayingAnimation)
{
    UWidgetAnimation* const Other = Widget->CreateAnimation(TEXT("Other"));
    Other->SetEndTime(5.f);
    Widget->PlayAnimation(Ramp, 0.f, 0);
    Widget->PlayAnimation(Other);
    Widget->StopAllAnimations();
    EXPECT_FALSE(Widget->IsAnyAnimationPlaying());
    // Both are recorded, in the order they were started. Ramp was endless and could have ended
    // only by being stopped.
    EXPECT_EQ(Widget->Finished, TArray<const UWidgetAnimation*>({Ramp, Other}));
}

TEST(FWidgetAnimationOrder, TheDesignsAnimationsStepInTheOrderOfTheirFirstPlays)
{
    UTestUserWidget* const Widget = NewObject<UTestUserWidget>();
    UWidgetAnimation* First = nullptr;
    UWidgetAnimation* Second = nullptr;
    Widget->Design = [&First, &Second](UTestUserWidget& Design)
    {
        Design.WidgetTree->RootWidget = Design.WidgetTree->ConstructWidget<UCanvasPanel>(TEXT("Root"));
        First = Design.CreateAnimation(TEXT("First"));
        First->SetEndTime(1.f);
        Second = Design.CreateAnimation(TEXT("Second"));
        Second->SetEndTime(1.f);
    };
    Widget->Initialize();
    Widget->PlayAnimation(Second);
    Widget->PlayAnimation(First);
    // One step of two seconds ends both one-second animations, so the order of the records is the
    // order in which they were stepped.
    Widget->NativeTick(FGeometry(), 2.f);
    EXPECT_EQ(Widget->Finished, TArray<const UWidgetAnimation*>({Second, First}));
    // Played again, each keeps its place.
    Widget->Finished.Reset();
    // Started in the opposite order this time. Second is still expected first, because its place
    // dates from the first round.
    Widget->PlayAnimation(First);
    Widget->PlayAnimation(Second);
    Widget->NativeTick(FGeometry(), 2.f);
    EXPECT_EQ(Widget->Finished, TArray<const UWidgetAnimation*>({Second, First}));
}
