/*
 * Opens a file without blocking inside open, as a FIFO could, then clears O_NONBLOCK so that later
 * reads and writes wait as usual.
 */
#include "PlatformFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int FPlatformFile::OpenWithoutWaiting(const char* const Path, const int Flags, const mode_t Mode)
{
    const int File = open(Path, Flags | O_NONBLOCK | O_CLOEXEC, Mode);
    if (File < 0)
    {
        return -1;
    }
    const int StatusFlags = fcntl(File, F_GETFL);
    if (StatusFlags < 0 || fcntl(File, F_SETFL, StatusFlags & ~O_NONBLOCK) != 0)
    {
        // close may overwrite errno, so the fcntl error is put back for the caller.
        const int Error = errno;
        close(File);
        errno = Error;
        return -1;
    }
    return File;
}
