/*
 * Plays sound waves through SDL2_mixer, converting each to the output's format once and storing
 * the result in the sound's own DeviceData. Open must succeed before PlaySound2D does anything.
 * Each successful opening takes a new generation number, and FindChunk reuses a stored conversion
 * only if its number matches, because a later opening may run in another format.
 */
#include "SDLMixerAudioDevice.h"

#include "SoundWave.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace
{
// A sound in the output's format, held by the sound's device slot.
struct FMixerSound
{
    uint32 Generation = 0;
    // The chunk plays straight from this storage, so it must not be resized once the chunk exists.
    // The destructor body frees the chunk before this member goes away.
    std::vector<Uint8> Samples;
    Mix_Chunk* Chunk = nullptr;

    FMixerSound() = default;
    FMixerSound(const FMixerSound&) = delete;
    FMixerSound& operator=(const FMixerSound&) = delete;
    // Safe after the output closed: the mixer then only frees the chunk.
    ~FMixerSound() { Mix_FreeChunk(Chunk); }
};

// Starts at 1 so that the 0 of a device not yet opened matches no conversion.
uint32 NextGeneration = 1;
} // namespace

FSDLMixerAudioDevice::~FSDLMixerAudioDevice()
{
    Close();
}

bool FSDLMixerAudioDevice::Open(std::string& OutError)
{
    if (bOpen)
    {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        OutError = std::string("no audio: ") + SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0)
    {
        OutError = std::string("no audio output: ") + Mix_GetError();
        // Undoes the subsystem start, so that a failed Open leaves nothing for Close to release.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device may not grant exactly what was asked for; FindChunk converts to the values read
    // back here.
    Mix_QuerySpec(&Frequency, &Format, &OutputChannels);
    Mix_AllocateChannels(NumChannels);
    Generation = NextGeneration++;
    bOpen = true;
    return true;
}

void FSDLMixerAudioDevice::Close()
{
    if (!bOpen)
    {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    bOpen = false;
}

Mix_Chunk* FSDLMixerAudioDevice::FindChunk(const USoundWave& Sound)
{
    if (const FMixerSound* const Converted = static_cast<const FMixerSound*>(Sound.DeviceData.Get()))
    {
        if (Converted->Generation == Generation)
        {
            return Converted->Chunk;
        }
    }
    const TArray<uint8>& PCM = Sound.GetPCMData();
    const SDL_AudioFormat SourceFormat = Sound.GetBitsPerSample() == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    if (PCM.Num() == 0 || Sound.GetNumChannels() <= 0 || Sound.GetSampleRate() <= 0)
    {
        return nullptr;
    }
    SDL_AudioCVT Conversion;
    if (SDL_BuildAudioCVT(&Conversion, SourceFormat, static_cast<Uint8>(Sound.GetNumChannels()),
                          Sound.GetSampleRate(), Format, static_cast<Uint8>(OutputChannels), Frequency) < 0)
    {
        return nullptr;
    }
    TSharedPtr<FMixerSound> Converted = MakeShared<FMixerSound>();
    Converted->Generation = Generation;
    // The conversion runs in place, so the buffer needs room for its largest stage. For example,
    // 1000 bytes of 8-bit mono become 4000 bytes as 16-bit stereo at the same rate.
    Converted->Samples.resize(static_cast<size_t>(PCM.Num()) * static_cast<size_t>(Conversion.len_mult));
    std::memcpy(Converted->Samples.data(), PCM.GetData(), static_cast<size_t>(PCM.Num()));
    Conversion.buf = Converted->Samples.data();
    Conversion.len = PCM.Num();
    if (Conversion.needed != 0 && SDL_ConvertAudio(&Conversion) != 0)
    {
        return nullptr;
    }
    const Uint32 Length =
        Conversion.needed != 0 ? static_cast<Uint32>(Conversion.len_cvt) : static_cast<Uint32>(PCM.Num());
    Converted->Chunk = Mix_QuickLoad_RAW(Converted->Samples.data(), Length);
    Mix_Chunk* const Chunk = Converted->Chunk;
    // Replaces a conversion left from an earlier opening. Failures above return before this point,
    // so they are tried again on the next play.
    Sound.DeviceData = Converted;
    return Chunk;
}

void FSDLMixerAudioDevice::PlaySound2D(const FSoundPlay& Play)
{
    const USoundWave* const Sound = dynamic_cast<const USoundWave*>(Play.Sound);
    if (!bOpen || Sound == nullptr)
    {
        return;
    }
    Mix_Chunk* const Chunk = FindChunk(*Sound);
    if (Chunk == nullptr)
    {
        return;
    }
    // With every channel busy the play is dropped, as a mixer voice limit would. The volume is set before
    // the start so that no samples sound at the previous play's volume.
    const int Channel = Mix_GroupAvailable(-1);
    if (Channel < 0)
    {
        return;
    }
    // Limits the multiplier to 0..1 before scaling to the mixer's integer range: 0.5 gives 64 of
    // 128, and 3.0 plays at full volume.
    const float Volume = std::fmin(std::fmax(Play.VolumeMultiplier, 0.f), 1.f);
    Mix_Volume(Channel, static_cast<int>(std::lround(Volume * MIX_MAX_VOLUME)));
    Mix_PlayChannel(Channel, Chunk, 0);
}
