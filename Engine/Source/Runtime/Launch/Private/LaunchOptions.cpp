#include "LaunchOptions.h"

#include "App.h"
#include "LogMacros.h"
#include "ParseInteger.h"
#include "Utf8.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace
{
bool ParseStepSeconds(const std::string& Text, double& OutValue)
{
    if (Text.empty() || StartsWithSpace(Text))
    {
        return false;
    }
    errno = 0;
    char* End = nullptr;
    const double Value = std::strtod(Text.c_str(), &End);
    if (errno != 0 || *End != '\0' || !(Value >= MinFixedDeltaTime && Value <= MaxFrameDeltaTime))
    {
        return false;
    }
    OutValue = Value;
    return true;
}

bool ParseScreenshot(const std::string& Text, FScreenshotRequest& OutRequest)
{
    const size_t Colon = Text.find(':');
    if (Colon == std::string::npos || Colon + 1 >= Text.size())
    {
        return false;
    }
    int64 Frame = 0;
    if (!ParseInteger(Text.substr(0, Colon), 1, std::numeric_limits<int64>::max(), Frame))
    {
        return false;
    }
    OutRequest.Frame = Frame;
    OutRequest.Path = Text.substr(Colon + 1);
    return true;
}
} // namespace

bool ParseLaunchOptions(int Argc, const char* const* Argv, FLaunchOptions& OutOptions, std::string& OutError)
{
    OutOptions = FLaunchOptions();
    OutOptions.ProgramName = FApp::GetProjectName().ToUTF8();
    if (OutOptions.ProgramName.empty())
    {
        const std::string Path = Argc > 0 && Argv[0] ? Argv[0] : "";
        OutOptions.ProgramName = Path.substr(Path.find_last_of('/') + 1);
    }
    for (int Index = 1; Index < Argc; ++Index)
    {
        const std::string Flag = Argv[Index];
        if (Flag == "--headless")
        {
            OutOptions.bHeadless = true;
            continue;
        }
        if (Flag == "--help" || Flag == "-h")
        {
            OutOptions.bHelp = true;
            continue;
        }

        const bool bTakesValue = Flag == "--frames" || Flag == "--fixed-dt" || Flag == "--seed" ||
                                 Flag == "--input" || Flag == "--trace" || Flag == "--screenshot" ||
                                 Flag == "--saved-dir" || Flag == "--content-dir";
        if (!bTakesValue)
        {
            OutError = "unknown option '" + Flag + "'";
            return false;
        }
        if (Index + 1 >= Argc)
        {
            OutError = "option '" + Flag + "' needs a value";
            return false;
        }
        const std::string Value = Argv[++Index];
        const auto Malformed = [&OutError, &Flag, &Value](const char* Expected)
        {
            OutError = "option '" + Flag + "': '" + Value + "' is not " + Expected;
            return false;
        };

        const bool bPath = Flag != "--frames" && Flag != "--fixed-dt" && Flag != "--seed";
        if (bPath && !VmUtf8::IsValid(Value))
        {
            return Malformed("a path in UTF-8");
        }

        if (Flag == "--frames")
        {
            int64 Frames = 0;
            if (!ParseInteger(Value, 1, std::numeric_limits<int64>::max(), Frames))
            {
                return Malformed("a frame count of at least 1");
            }
            OutOptions.Frames = Frames;
        }
        else if (Flag == "--fixed-dt")
        {
            double Seconds = 0.0;
            if (!ParseStepSeconds(Value, Seconds))
            {
                return Malformed("a step from 0.0001 to 0.1 seconds");
            }
            OutOptions.FixedDeltaTime = Seconds;
        }
        else if (Flag == "--seed")
        {
            int64 Seed = 0;
            if (!ParseInteger(Value, 0, std::numeric_limits<uint32>::max(), Seed))
            {
                return Malformed("a seed from 0 to 4294967295");
            }
            OutOptions.Seed = static_cast<uint32>(Seed);
        }
        else if (Flag == "--screenshot")
        {
            FScreenshotRequest Request;
            if (!ParseScreenshot(Value, Request))
            {
                return Malformed("FRAME:FILE.png with a frame of at least 1");
            }
            OutOptions.Screenshots.push_back(Request);
        }
        else if (Value.empty())
        {
            return Malformed("a path");
        }
        else if (Flag == "--input")
        {
            OutOptions.InputScriptPath = Value;
        }
        else if (Flag == "--trace")
        {
            OutOptions.TracePath = Value;
        }
        else if (Flag == "--saved-dir")
        {
            OutOptions.SavedDir = Value;
        }
        else
        {
            OutOptions.ContentDir = Value;
        }
    }

    if (OutOptions.Frames)
    {
        for (const FScreenshotRequest& Request : OutOptions.Screenshots)
        {
            if (Request.Frame > *OutOptions.Frames)
            {
                OutError = "screenshot frame " + std::to_string(Request.Frame) +
                           " comes after the last frame " + std::to_string(*OutOptions.Frames);
                return false;
            }
        }
    }
    return true;
}

std::string GetLaunchUsage(const std::string& ProgramName)
{
    return "Usage: " + ProgramName +
           " [options]\n"
           "\n"
           "Runs the game in a window, or without one with --headless.\n"
           "\n"
           "Options:\n"
           "  --headless            no window and no audio device: render in memory, record sound plays\n"
           "  --frames N            stop after N frames (default: run until the game quits)\n"
           "  --fixed-dt S          advance the game S seconds each frame, 0.0001 to 0.1 (headless default "
           "1/60)\n"
           "  --seed N              seed the random numbers with N (default: from the clock)\n"
           "  --input FILE          timed inputs, one per line: FRAME call FUNCTION [ARGS...],\n"
           "                        FRAME set CONTROL VALUE, FRAME key KEYNAME, FRAME text CHARACTERS;\n"
           "                        '#' starts a comment; numbers (floats and vector parts) lie within\n"
           "                        -1e6 to 1e6, and NumAsteroidsOverride and NumPowerupsOverride are at\n"
           "                        most 20000; text commands type at most 100000 characters in all\n"
           "  --trace FILE          one JSON line per frame: frame, time, game state (allocates each frame)\n"
           "  --screenshot F:FILE   write the field as a PNG after frame F (repeatable)\n"
           "  --saved-dir DIR       folder for saved data such as the high scores\n"
           "  --content-dir DIR     folder of the generated content (default: $VOIDMERE_CONTENT_DIR,\n"
           "                        else the Content folder of the build)\n"
           "  --help, -h            print this text\n";
}

void PrintProgramMessage(const std::string& ProgramName, const std::string& Message)
{
    std::fprintf(stderr, "%s: %s\n", ProgramName.c_str(),
                 FLogOutput::EscapeControlCharacters(Message).c_str());
}
