/*
 * Plays sounds through the gameplay statics or straight into a device and checks what arrives,
 * then checks the quit request. The installed audio device and the quit flag outlive a single
 * test, so the tests that touch them put them back before they end.
 */
#include "EngineMinimal.h"

#include <gtest/gtest.h>

namespace
{
class FCountingDevice : public IAudioDevice
{
public:
    void PlaySound2D(const FSoundPlay&) override { ++Plays; }
    int32 Plays = 0;
};
} // namespace

TEST(AudioDeviceTest, RecorderKeepsEveryPlayAndAnotherDeviceCanBeInstalled)
{
    // This recorder is shared, so plays left by earlier code are cleared before counting.
    FRecordingAudioDevice& Recorder = FAudioDevice::GetRecordingDevice();
    Recorder.Reset();
    UObject* Context = NewObject<UObject>();
    USoundWave* Sound = NewObject<USoundWave>(Context);

    UGameplayStatics::PlaySound2D(Context, Sound, 0.5f);
    UGameplayStatics::PlaySound2D(Context, Sound, 1.f, 2.f, 0.f, nullptr, nullptr, false);
    // Neither this call nor the next may reach the device: four calls, two recorded plays.
    UGameplayStatics::PlaySound2D(Context, nullptr);
    UGameplayStatics::PlaySound2D(nullptr, Sound);
    ASSERT_EQ(Recorder.GetPlays().Num(), 2);
    EXPECT_EQ(Recorder.GetPlays()[0].Sound, Sound);
    EXPECT_EQ(Recorder.GetPlays()[0].VolumeMultiplier, 0.5f);
    EXPECT_TRUE(Recorder.GetPlays()[0].bIsUISound);
    EXPECT_EQ(Recorder.GetPlays()[1].PitchMultiplier, 2.f);
    EXPECT_FALSE(Recorder.GetPlays()[1].bIsUISound);
    EXPECT_EQ(Recorder.CountPlaysOf(Sound), 2);

    FCountingDevice Counting;
    FAudioDevice::Set(&Counting);
    UGameplayStatics::PlaySound2D(Context, Sound);
    // The counting device lives on the stack and must be uninstalled before the test returns, or a
    // dangling pointer would remain.
    FAudioDevice::Set(nullptr);
    EXPECT_EQ(Counting.Plays, 1);
    EXPECT_EQ(Recorder.GetPlays().Num(), 2);
    Recorder.Reset();
}

TEST(AudioDeviceTest, RecorderStopsGrowingAtItsLimitAndCountsTheRest)
{
    FRecordingAudioDevice Recorder;
    USoundWave* Sound = NewObject<USoundWave>();
    FSoundPlay Play;
    Play.Sound = Sound;
    // The last three plays find the list full and raise only the counter.
    for (int32 Index = 0; Index < FRecordingAudioDevice::MaxRecordedPlays + 3; ++Index)
    {
        Recorder.PlaySound2D(Play);
    }
    EXPECT_EQ(Recorder.GetPlays().Num(), FRecordingAudioDevice::MaxRecordedPlays);
    EXPECT_EQ(Recorder.GetNumUnrecordedPlays(), 3);
    Recorder.Reset();
    EXPECT_EQ(Recorder.GetNumUnrecordedPlays(), 0);
}

TEST(AppTest, QuitGameRequestsTheEndOfTheLoop)
{
    // Clears any earlier request, so that the flag seen below comes from QuitGame.
    FApp::ResetQuitRequest();
    EXPECT_FALSE(FApp::IsQuitRequested());
    UKismetSystemLibrary::QuitGame(nullptr, nullptr, EQuitPreference::Quit, false);
    EXPECT_TRUE(FApp::IsQuitRequested());
    FApp::ResetQuitRequest();
}
