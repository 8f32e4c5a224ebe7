/*
 * Routes sound requests to one installed device, held as an unowned pointer, and falls back to a
 * shared recorder while that pointer is null.
 */
#include "AudioDevice.h"

namespace
{
IAudioDevice* GInstalledDevice = nullptr;
}

int32 FRecordingAudioDevice::CountPlaysOf(const USoundBase* Sound) const
{
    int32 Count = 0;
    for (const FSoundPlay& Play : Plays)
    {
        Count += Play.Sound == Sound ? 1 : 0;
    }
    return Count;
}

FRecordingAudioDevice& FAudioDevice::GetRecordingDevice()
{
    // Built on first use, so it is ready however early it is asked for.
    static FRecordingAudioDevice Recorder;
    return Recorder;
}

IAudioDevice& FAudioDevice::Get()
{
    return GInstalledDevice ? *GInstalledDevice : GetRecordingDevice();
}

void FAudioDevice::Set(IAudioDevice* Device)
{
    GInstalledDevice = Device;
}
