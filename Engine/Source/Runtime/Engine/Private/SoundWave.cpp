#include "SoundWave.h"

#include "AssetFileBytes.h"
#include "UObjectGlobals.h"

#include <SDL.h>

DEFINE_LOG_CATEGORY_STATIC(LogSound, Log, All);

USoundWave* USoundWave::LoadFromFile(const FString& Path, UObject* Outer)
{
    FAssetFileBytes File;
    FString FileError;
    if (!File.Load(Path, FileError))
    {
        UE_LOG(LogSound, Error, TEXT("Sound file '%s' %s"), *Path, *FileError);
        return nullptr;
    }
    SDL_RWops* const Stream = File.OpenStream();
    SDL_AudioSpec Spec;
    Uint8* Buffer = nullptr;
    Uint32 Length = 0;
    if (!Stream || !SDL_LoadWAV_RW(Stream, 1, &Spec, &Buffer, &Length))
    {
        UE_LOG(LogSound, Error, TEXT("Sound file '%s' cannot be read: %s"), *Path, SDL_GetError());
        return nullptr;
    }
    const int32 Bits = SDL_AUDIO_BITSIZE(Spec.format);
    if ((Bits != 8 && Bits != 16) || Spec.channels == 0 || Spec.freq <= 0)
    {
        UE_LOG(LogSound, Error, TEXT("Sound file '%s' has an unsupported format (%d bits, %d channels)"),
               *Path, Bits, static_cast<int32>(Spec.channels));
        SDL_FreeWAV(Buffer);
        return nullptr;
    }
    TArray<uint8> Bytes(Buffer, static_cast<int32>(Length));
    SDL_FreeWAV(Buffer);
    USoundWave* Sound = NewObject<USoundWave>(Outer, FName(FPaths::GetBaseFilename(Path)));
    Sound->SetPCMData(Spec.channels, Spec.freq, Bits, std::move(Bytes));
    Sound->SourcePath = Path;
    return Sound;
}

void USoundWave::SetPCMData(const int32 InNumChannels, const int32 InSampleRate, const int32 InBitsPerSample,
                            TArray<uint8> Bytes)
{
    NumChannels = InNumChannels;
    SampleRate = InSampleRate;
    BitsPerSample = InBitsPerSample;
    PCMData = std::move(Bytes);
    DeviceData.Reset();
    const int64 BytesPerSecond = static_cast<int64>(NumChannels) * (BitsPerSample / 8) * SampleRate;
    Duration =
        BytesPerSecond > 0 ? static_cast<float>(static_cast<double>(PCMData.Num()) / BytesPerSecond) : 0.f;
}
