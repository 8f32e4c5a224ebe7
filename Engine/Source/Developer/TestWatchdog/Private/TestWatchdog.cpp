#include "TestWatchdog.h"

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

int FTestWatchdog::Run(const unsigned Seconds, const std::function<int()>& Body)
{
    const pid_t Child = fork();
    if (Child < 0)
    {
        return TimedOut;
    }
    if (Child == 0)
    {
        // The default action of the alarm ends the child; _exit skips the parent's exit handlers.
        alarm(Seconds);
        _exit(Body() & 0xFF);
    }
    int Status = 0;
    while (waitpid(Child, &Status, 0) < 0)
    {
        if (errno != EINTR)
        {
            return TimedOut;
        }
    }
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : TimedOut;
}
