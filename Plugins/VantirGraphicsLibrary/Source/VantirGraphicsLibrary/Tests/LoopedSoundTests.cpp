/*
 * Checks when Vantir::FLoopedSound starts a play, and with which arguments, by reading the plays
 * that a recording audio device collects. The fixture makes that device the global one and gives
 * the loop a sound whose length a test can change. Time passes only through Tick, so no real clock
 * is involved.
 */
#include "AudioDevice.h"
#include "LoopedSound.h"
#include "SoundBase.h"
#include "UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
class UFixedLengthSound : public USoundBase
{
public:
    float GetDuration() const override { return Duration; }
    float Duration = 2.0f;
};

class LoopedSound : public testing::Test
{
protected:
    void SetUp() override
    {
        Device.Reset();
        FAudioDevice::Set(&Device);
        Sound = NewObject<UFixedLengthSound>();
        Context = NewObject<UObject>();
        Loop.Sound = Sound;
        Loop.WorldContextObject = Context;
    }
    // Device is a member of the fixture and dies with it, so the global pointer is cleared first.
    void TearDown() override { FAudioDevice::Set(nullptr); }

    int32 NumPlays() const { return Device.GetPlays().Num(); }

    FRecordingAudioDevice Device;
    UFixedLengthSound* Sound = nullptr;
    UObject* Context = nullptr;
    Vantir::FLoopedSound Loop;
};
} // namespace

TEST_F(LoopedSound, ReplaysOnTheTickThatRunsThePeriodOut)
{
    Loop.Start(1.0f);
    ASSERT_EQ(NumPlays(), 1);
    EXPECT_EQ(Loop.TimeRemaining, 2.0f);
    // Start accounts for the first play. At 0.5 s a tick, the 2 s period runs out on the fourth
    // and the eighth tick.
    const int32 ExpectedPlays[] = {1, 1, 1, 2, 2, 2, 2, 3};
    for (const int32 Expected : ExpectedPlays)
    {
        Loop.Tick(0.5f);
        EXPECT_EQ(NumPlays(), Expected);
    }

    // The overshoot is dropped, not carried into the next period.
    Loop.Tick(3.0f);
    EXPECT_EQ(NumPlays(), 4);
    EXPECT_EQ(Loop.TimeRemaining, 2.0f);

    const FSoundPlay& Play = Device.GetPlays()[0];
    EXPECT_EQ(Play.Sound, Sound);
    EXPECT_EQ(Play.WorldContextObject, Context);
    EXPECT_EQ(Play.PitchMultiplier, 1.0f);
    EXPECT_EQ(Play.StartTime, 0.0f);
    EXPECT_TRUE(Play.bIsUISound);
}

TEST_F(LoopedSound, ASilentSoundReplaysEveryTick)
{
    // A period of 0 has run out by the next tick, however short that tick is.
    Sound->Duration = 0.0f;
    Loop.Start(1.0f);
    for (int32 Tick = 1; Tick <= 3; ++Tick)
    {
        Loop.Tick(0.016f);
        EXPECT_EQ(NumPlays(), 1 + Tick);
    }
}

TEST_F(LoopedSound, VolumeIsTheBaseTimesTheScaleOfTheLastStart)
{
    Loop.Volume = 0.8f;
    Loop.Start(0.5f);
    Loop.Tick(2.0f);
    Loop.Start(1.0f);
    Loop.Tick(2.0f);
    ASSERT_EQ(NumPlays(), 4);
    // 0.8 * 0.5 = 0.4 and 0.8 * 1.0 = 0.8; the replay made by Tick keeps the scale of the Start
    // before it.
    const float Expected[] = {0.4f, 0.4f, 0.8f, 0.8f};
    for (int32 Index = 0; Index < 4; ++Index)
    {
        EXPECT_EQ(Device.GetPlays()[Index].VolumeMultiplier, Expected[Index]) << Index;
    }
}

TEST_F(LoopedSound, StartsOverlapAPlayStillSounding)
{
    Loop.Start(1.0f);
    Loop.Start(1.0f);
    EXPECT_EQ(NumPlays(), 2);
}

TEST_F(LoopedSound, WithoutSoundOrContextOnlyTheTimerRuns)
{
    Vantir::FLoopedSound NoSound;
    NoSound.WorldContextObject = Context;
    NoSound.Start(0.5f);
    EXPECT_EQ(NoSound.VolumeScale, 0.5f);
    EXPECT_EQ(NoSound.TimeRemaining, 0.0f);
    NoSound.Tick(0.25f);
    NoSound.Tick(0.25f);
    // No length is available to rearm the timer, so it just counts down: 0 - 0.25 - 0.25 = -0.5.
    EXPECT_EQ(NoSound.TimeRemaining, -0.5f);

    Vantir::FLoopedSound NoContext;
    NoContext.Sound = Sound;
    NoContext.Start(1.0f);
    NoContext.Tick(5.0f);
    EXPECT_EQ(NumPlays(), 0);
}
