#pragma once

#include "CoreMinimal.h"

class UObject;
class USoundBase;

// One request to play a sound.
struct FSoundPlay
{
    USoundBase* Sound = nullptr;
    float VolumeMultiplier = 1.f;
    float PitchMultiplier = 1.f;
    float StartTime = 0.f;
    bool bIsUISound = true;
    const UObject* WorldContextObject = nullptr;
};

// Where sounds go. Plays are fire and forget: each one overlaps whatever is already sounding.
class IAudioDevice
{
public:
    virtual ~IAudioDevice() = default;
    virtual void PlaySound2D(const FSoundPlay& Play) = 0;
};

// Plays nothing; keeps every request so that tests can look at them.
class FRecordingAudioDevice : public IAudioDevice
{
public:
    // A long run without a sound device keeps only the first MaxRecordedPlays plays, so the record cannot
    // grow without bound; the later ones are counted.
    static constexpr int32 MaxRecordedPlays = 1 << 16;

    void PlaySound2D(const FSoundPlay& Play) override
    {
        if (Plays.Num() < MaxRecordedPlays)
        {
            // The whole record at once: growing it while a game plays would allocate in its frames.
            if (Plays.Max() == 0)
            {
                Plays.Reserve(MaxRecordedPlays);
            }
            Plays.Add(Play);
        }
        else
        {
            ++NumUnrecordedPlays;
        }
    }
    const TArray<FSoundPlay>& GetPlays() const { return Plays; }
    int32 GetNumUnrecordedPlays() const { return NumUnrecordedPlays; }
    int32 CountPlaysOf(const USoundBase* Sound) const;
    void Reset()
    {
        Plays.Reset();
        NumUnrecordedPlays = 0;
    }

private:
    TArray<FSoundPlay> Plays;
    int32 NumUnrecordedPlays = 0;
};

// The current audio device: the program's recorder until another device is installed.
class FAudioDevice
{
public:
    static IAudioDevice& Get();
    // Installs a device (not owned; it must outlive its use); null goes back to the recorder.
    static void Set(IAudioDevice* Device);
    static FRecordingAudioDevice& GetRecordingDevice();
};
