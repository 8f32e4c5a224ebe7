#include "LaunchProgram.h"

#include "EngineLoop.h"
#include "LaunchOptions.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace
{
// A standard stream the caller closed is opened on /dev/null: otherwise the next file the run opens (the
// trace, a save) takes its descriptor and receives every line meant for that stream.
void OpenClosedStandardStreams()
{
    for (int Descriptor = STDIN_FILENO; Descriptor <= STDERR_FILENO; ++Descriptor)
    {
        if (fcntl(Descriptor, F_GETFD) >= 0 || errno != EBADF)
        {
            continue;
        }
        // The lowest free descriptor is this one, as the ones before it are open by now.
        const int Null = open("/dev/null", Descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (Null >= 0 && Null != Descriptor)
        {
            dup2(Null, Descriptor);
            close(Null);
        }
    }
}

// While the run lives, a reader of the trace that goes away is a write error the loop reports, not a signal
// that ends the process before it has shut down.
class FScopedIgnoreBrokenPipe
{
public:
    FScopedIgnoreBrokenPipe()
    {
        struct sigaction Ignore = {};
        Ignore.sa_handler = SIG_IGN;
        sigemptyset(&Ignore.sa_mask);
        bIgnoring = sigaction(SIGPIPE, &Ignore, &Previous) == 0;
    }
    ~FScopedIgnoreBrokenPipe()
    {
        if (bIgnoring)
        {
            sigaction(SIGPIPE, &Previous, nullptr);
        }
    }
    FScopedIgnoreBrokenPipe(const FScopedIgnoreBrokenPipe&) = delete;
    FScopedIgnoreBrokenPipe& operator=(const FScopedIgnoreBrokenPipe&) = delete;

private:
    struct sigaction Previous = {};
    bool bIgnoring = false;
};
} // namespace

int32 RunProgram(int Argc, char** Argv)
{
    FLaunchOptions Options;
    std::string Error;
    if (!ParseLaunchOptions(Argc, Argv, Options, Error))
    {
        PrintProgramMessage(Options.ProgramName, Error);
        std::fprintf(stderr, "\n%s", GetLaunchUsage(Options.ProgramName).c_str());
        return 2;
    }
    if (Options.bHelp)
    {
        // Help that never reached its reader (a full disk, a closed output) is no success.
        if (std::fputs(GetLaunchUsage(Options.ProgramName).c_str(), stdout) < 0 || std::fflush(stdout) != 0)
        {
            const int WriteError = errno;
            PrintProgramMessage(Options.ProgramName,
                                std::string("cannot write the help text: ") + std::strerror(WriteError));
            std::clearerr(stdout);
            return 1;
        }
        return 0;
    }
    OpenClosedStandardStreams();
    const FScopedIgnoreBrokenPipe IgnoreBrokenPipe;
    FEngineLoop Loop(Options);
    return Loop.Run();
}
