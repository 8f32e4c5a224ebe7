#include "SDLMixerAudioDevice.h"

#include "EngineMinimal.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace
{
// Half a second of a quiet square wave, mono 16-bit at 22050 Hz.
USoundWave* MakeTone()
{
    USoundWave* const Sound = NewObject<USoundWave>();
    TArray<uint8> Bytes;
    for (int32 Sample = 0; Sample < 11025; ++Sample)
    {
        const int16 Value = (Sample / 50) % 2 == 0 ? 2000 : -2000;
        Bytes.Add(static_cast<uint8>(Value & 0xFF));
        Bytes.Add(static_cast<uint8>((Value >> 8) & 0xFF));
    }
    Sound->SetPCMData(1, 22050, 16, std::move(Bytes));
    return Sound;
}
} // namespace

// CTest runs the suite with SDL's dummy audio driver, so the mixer opens without a sound card.
TEST(SDLMixerAudioDevice, PlaysOverlapOnFreeChannelsAtTheirVolume)
{
    FSDLMixerAudioDevice Device;
    std::string Error;
    if (!Device.Open(Error))
    {
        GTEST_SKIP() << Error;
    }
    USoundWave* const Tone = MakeTone();
    EXPECT_NEAR(Tone->GetDuration(), 0.5f, 1e-4f);

    Device.PlaySound2D(FSoundPlay{Tone, 0.5f});
    Device.PlaySound2D(FSoundPlay{Tone, 2.f});
    Device.PlaySound2D(FSoundPlay{Tone, 0.f});
    EXPECT_EQ(Mix_Playing(-1), 3);
    // Channels are taken in order; volumes are clamped to the mixer's range.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_Volume(2, -1), 0);
    // The converted sound is kept with the sound for its next plays.
    EXPECT_TRUE(Tone->DeviceData.IsValid());

    // Plays beyond the channels are dropped rather than cutting others off.
    for (int32 Play = 0; Play < 2 * FSDLMixerAudioDevice::NumChannels; ++Play)
    {
        Device.PlaySound2D(FSoundPlay{Tone, 1.f});
    }
    EXPECT_EQ(Mix_Playing(-1), FSDLMixerAudioDevice::NumChannels);

    // A sound freed after the device closed goes quietly.
    Device.Close();
    FUObjectRegistry::DestroyObject(Tone);
}

TEST(SDLMixerAudioDevice, IgnoresPlaysItCannotSound)
{
    FSDLMixerAudioDevice Device;
    USoundWave* const Empty = NewObject<USoundWave>();
    Device.PlaySound2D(FSoundPlay{Empty, 1.f}); // not open yet
    std::string Error;
    if (!Device.Open(Error))
    {
        GTEST_SKIP() << Error;
    }
    Device.PlaySound2D(FSoundPlay{nullptr, 1.f});
    Device.PlaySound2D(FSoundPlay{Empty, 1.f});
    EXPECT_EQ(Mix_Playing(-1), 0);
    FUObjectRegistry::DestroyObject(Empty);
}
