#pragma once

#include "AudioDevice.h"

#include <string>

struct Mix_Chunk;
class USoundWave;

// Plays sounds with SDL2_mixer: each play takes a free channel, so plays overlap, at the play's volume. A
// sound is converted to the device's format on its first play and kept with the sound.
class FSDLMixerAudioDevice : public IAudioDevice
{
public:
    static constexpr int32 NumChannels = 48;

    FSDLMixerAudioDevice() = default;
    ~FSDLMixerAudioDevice() override;
    FSDLMixerAudioDevice(const FSDLMixerAudioDevice&) = delete;
    FSDLMixerAudioDevice& operator=(const FSDLMixerAudioDevice&) = delete;

    // Opens the audio output; false with the reason when there is none.
    bool Open(std::string& OutError);
    // Stops every channel and closes the output. Sounds converted for it may still be freed afterwards.
    void Close();

    void PlaySound2D(const FSoundPlay& Play) override;

private:
    Mix_Chunk* FindChunk(const USoundWave& Sound);

    bool bOpen = false;
    int Frequency = 0;
    uint16 Format = 0;
    int OutputChannels = 0;
    // Tells sounds converted for an earlier opening apart.
    uint32 Generation = 0;
};
