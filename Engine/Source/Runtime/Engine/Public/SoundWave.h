#pragma once

#include "CoreMinimal.h"
#include "SoundBase.h"

// A sound held as PCM samples (signed 16-bit or unsigned 8-bit, interleaved channels).
UCLASS()
class USoundWave : public USoundBase
{
    GENERATED_BODY()

public:
    // Reads a WAV file. Logs an error naming the file and returns null when it is missing or unreadable.
    static USoundWave* LoadFromFile(const FString& Path, UObject* Outer = nullptr);

    // Replaces the samples; the duration follows from their count.
    void SetPCMData(int32 InNumChannels, int32 InSampleRate, int32 InBitsPerSample, TArray<uint8> Bytes);

    // Bytes / (channels * bytes per sample * sample rate).
    float GetDuration() const override { return Duration; }
    int32 GetNumChannels() const { return NumChannels; }
    int32 GetSampleRate() const { return SampleRate; }
    int32 GetBitsPerSample() const { return BitsPerSample; }
    const TArray<uint8>& GetPCMData() const { return PCMData; }
    const FString& GetSourcePath() const { return SourcePath; }

    // Storage the audio device may use for its own form of the sound (freed with the sound).
    mutable TSharedPtr<void> DeviceData;

private:
    int32 NumChannels = 0;
    int32 SampleRate = 0;
    int32 BitsPerSample = 16;
    float Duration = 0.f;
    TArray<uint8> PCMData;
    FString SourcePath;
};
