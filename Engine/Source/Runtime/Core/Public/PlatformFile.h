#pragma once

#include <sys/types.h>

// Opening files at the level of descriptors, for the callers that read or write them directly.
struct FPlatformFile
{
    // Opens the UTF-8 Path with open(2)'s Flags and O_CLOEXEC, without waiting on a named pipe: reading one
    // opens at once even with no writer, and writing one without a reader fails at once (ENXIO). Once open,
    // reads and writes wait as usual. -1 with errno set on failure.
    static int OpenWithoutWaiting(const char* Path, int Flags, mode_t Mode = 0666);
};
