#pragma once

#include "CoreTypes.h"

#include <optional>
#include <string>
#include <vector>

// The longest step a frame may advance the game: a slower frame (a stall, a breakpoint) advances it by this
// much only, and a fixed step may not be longer. Longer steps let timers fire every frame and shots expire
// before they move.
constexpr double MaxFrameDeltaTime = 0.1;
// The shortest fixed step: below it the game's single-precision timers stop advancing.
constexpr double MinFixedDeltaTime = 0.0001;

// A picture of the field to write after a given frame has been drawn.
struct FScreenshotRequest
{
    int64 Frame = 0;
    std::string Path;
};

// What the command line asks of the program. Frames are numbered from 1.
struct FLaunchOptions
{
    // What messages and the window are titled with: the project's name, else the program file's name.
    std::string ProgramName;
    bool bHeadless = false;
    bool bHelp = false;
    // Frames to run; unset runs until the game quits or the window closes.
    std::optional<int64> Frames;
    // Unset: the headless step is 1/60 s and the desktop one is the measured frame time.
    std::optional<double> FixedDeltaTime;
    std::optional<uint32> Seed;
    std::string InputScriptPath;
    std::string TracePath;
    std::string SavedDir;
    std::string ContentDir;
    std::vector<FScreenshotRequest> Screenshots;

    // The step of a fixed-step run: the one given, else 1/60 s.
    double GetFixedStep() const { return FixedDeltaTime.value_or(1.0 / 60.0); }
};

// Parses the arguments after the program name. On a malformed command line returns false with a one-line
// reason in OutError; Argv[0] only names the program when the project has no name.
bool ParseLaunchOptions(int Argc, const char* const* Argv, FLaunchOptions& OutOptions, std::string& OutError);

// The text --help prints, also printed after a command-line error.
std::string GetLaunchUsage(const std::string& ProgramName);

// Prints "<program>: <message>" on stderr as one line: control characters in it (a line break in a quoted
// path, say) are written as \xNN.
void PrintProgramMessage(const std::string& ProgramName, const std::string& Message);
