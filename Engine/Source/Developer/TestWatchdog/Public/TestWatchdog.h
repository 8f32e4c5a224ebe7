#pragma once

#include <functional>

// Test support: runs a call that might block for ever (opening a named pipe, say) in a child process that is
// killed after a time limit, so that a regression fails the test instead of hanging the run.
struct FTestWatchdog
{
    static constexpr int TimedOut = -1;

    // The child's result (Body's return value, 0 to 255), or TimedOut when it had to be killed or died.
    static int Run(unsigned Seconds, const std::function<int()>& Body);
};
