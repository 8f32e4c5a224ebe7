/*
 * Turns the command line into an FLaunchOptions, reading arguments from left to right.
 * ParseLaunchOptions resets the result and names the program, then ReadOption looks each flag up
 * in two constant tables: a switch sets a bool, while a value option takes the next argument and
 * passes it to the reader function in its table row. A reader that refuses a value leaves the
 * options unchanged, and the row supplies the wording of the error. The check that compares two
 * options runs after the loop, so their order on the command line does not matter.
 */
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
    // strtod would skip leading white space, so it is refused here.
    if (Text.empty() || StartsWithSpace(Text))
    {
        return false;
    }
    errno = 0;
    char* End = nullptr;
    const double Value = std::strtod(Text.c_str(), &End);
    // The end check refuses trailing text such as the "s" of "0.01s". The range test is written as
    // a negated "inside" because strtod also reads "nan", for which both comparisons are false.
    if (errno != 0 || *End != '\0' || !(Value >= MinFixedDeltaTime && Value <= MaxFrameDeltaTime))
    {
        return false;
    }
    OutValue = Value;
    return true;
}

// Fixes the bounds so that the function has the two-parameter shape ReadNumber needs for its Parse
// argument; "0" is refused because frames count from 1.
bool ParseFrameNumber(const std::string& Text, int64& OutFrame)
{
    return ParseInteger(Text, 1, std::numeric_limits<int64>::max(), OutFrame);
}

bool ParseScreenshot(const std::string& Text, FScreenshotRequest& OutRequest)
{
    // Only the first colon separates, so the path may hold more of them: "5:a:b.png" gives frame 5
    // and path "a:b.png". "5:" is refused for its empty path.
    const size_t Colon = Text.find(':');
    if (Colon == std::string::npos || Colon + 1 >= Text.size())
    {
        return false;
    }
    int64 Frame = 0;
    if (!ParseFrameNumber(Text.substr(0, Colon), Frame))
    {
        return false;
    }
    OutRequest.Frame = Frame;
    OutRequest.Path = Text.substr(Colon + 1);
    return true;
}

bool ParseSeed(const std::string& Text, uint32& OutSeed)
{
    // Read as int64 so that the range test sees the full value: "4294967296" and "-1" are refused
    // instead of wrapping in the cast below.
    int64 Seed = 0;
    if (!ParseInteger(Text, 0, std::numeric_limits<uint32>::max(), Seed))
    {
        return false;
    }
    OutSeed = static_cast<uint32>(Seed);
    return true;
}

// Each reader stores its option's value, or returns false when the value is malformed.
using FOptionReader = bool (*)(const std::string& Value, FLaunchOptions& Options);

// The parser and the member to fill are template arguments, so every instance is a plain function
// that fits FOptionReader and can sit in the constant table. The number is parsed into a local
// first, which keeps the optional unset after a malformed value.
template <typename ValueType, bool (*Parse)(const std::string&, ValueType&),
          std::optional<ValueType> FLaunchOptions::*Member>
bool ReadNumber(const std::string& Value, FLaunchOptions& Options)
{
    ValueType Number{};
    if (!Parse(Value, Number))
    {
        return false;
    }
    Options.*Member = Number;
    return true;
}

template <std::string FLaunchOptions::*Member>
bool ReadPath(const std::string& Value, FLaunchOptions& Options)
{
    // An empty path must not be stored: CheckRunFiles takes an empty trace or script path to mean
    // that the option was not given.
    if (Value.empty())
    {
        return false;
    }
    Options.*Member = Value;
    return true;
}

bool ReadScreenshot(const std::string& Value, FLaunchOptions& Options)
{
    FScreenshotRequest Request;
    if (!ParseScreenshot(Value, Request))
    {
        return false;
    }
    // Appends, so a repeated --screenshot adds a request, whereas repeating another value option
    // replaces its earlier value.
    Options.Screenshots.push_back(Request);
    return true;
}

// Options without a value.
struct FSwitchOption
{
    const char* Flag;
    bool FLaunchOptions::*Member;
};

constexpr FSwitchOption SwitchOptions[] = {
    {"--headless", &FLaunchOptions::bHeadless},
    {"--help", &FLaunchOptions::bHelp},
    {"-h", &FLaunchOptions::bHelp},
};

// Options followed by a value, with what a malformed value should have been. The value of one that names a
// file must be UTF-8 before it is read further.
struct FValueOption
{
    const char* Flag;
    bool bNamesFile;
    const char* Expected;
    FOptionReader Read;
};

// The limits in the Expected texts are written out by hand; they must be changed together with
// MinFixedDeltaTime, MaxFrameDeltaTime and the bounds in the parsers above.
constexpr FValueOption ValueOptions[] = {
    {"--frames", false, "a frame count of at least 1",
     &ReadNumber<int64, &ParseFrameNumber, &FLaunchOptions::Frames>},
    {"--fixed-dt", false, "a step from 0.0001 to 0.1 seconds",
     &ReadNumber<double, &ParseStepSeconds, &FLaunchOptions::FixedDeltaTime>},
    {"--seed", false, "a seed from 0 to 4294967295", &ReadNumber<uint32, &ParseSeed, &FLaunchOptions::Seed>},
    {"--input", true, "a path", &ReadPath<&FLaunchOptions::InputScriptPath>},
    {"--trace", true, "a path", &ReadPath<&FLaunchOptions::TracePath>},
    {"--screenshot", true, "FRAME:FILE.png with a frame of at least 1", &ReadScreenshot},
    {"--saved-dir", true, "a path", &ReadPath<&FLaunchOptions::SavedDir>},
    {"--content-dir", true, "a path", &ReadPath<&FLaunchOptions::ContentDir>},
};

// Serves both tables, since each row type has a Flag and the array size is deduced. The returned
// pointer refers into the table; null means that no row has the flag.
template <typename OptionType, size_t Count>
const OptionType* FindOption(const OptionType (&Options)[Count], const std::string& Flag)
{
    for (const OptionType& Option : Options)
    {
        if (Flag == Option.Flag)
        {
            return &Option;
        }
    }
    return nullptr;
}

std::string GetProgramName(int Argc, const char* const* Argv)
{
    const std::string ProjectName = FApp::GetProjectName().ToUTF8();
    if (!ProjectName.empty())
    {
        return ProjectName;
    }
    const std::string Path = Argc > 0 && Argv[0] ? Argv[0] : "";
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // name; "/usr/bin/game" gives "game".
    return Path.substr(Path.find_last_of('/') + 1);
}

// Reads the option at Argv[Index], and its value after it, which Index is then moved onto.
bool ReadOption(int Argc, const char* const* Argv, int& Index, FLaunchOptions& OutOptions,
                std::string& OutError)
{
    const std::string Flag = Argv[Index];
    if (const FSwitchOption* Switch = FindOption(SwitchOptions, Flag))
    {
        OutOptions.*Switch->Member = true;
        return true;
    }
    const FValueOption* Option = FindOption(ValueOptions, Flag);
    if (Option == nullptr)
    {
        OutError = "unknown option '" + Flag + "'";
        return false;
    }
    if (Index + 1 >= Argc)
    {
        OutError = "option '" + Flag + "' needs a value";
        return false;
    }
    // Moves the caller's Index onto the value, so the loop's own increment then reaches the next
    // option. The argument is taken as it is, even if it looks like a flag.
    const std::string Value = Argv[++Index];
    // Returns false so that a caller can set the error and fail in one statement, for example
    // "option '--frames': '0' is not a frame count of at least 1".
    const auto Malformed = [&OutError, &Flag, &Value](const char* Expected)
    {
        OutError = "option '" + Flag + "': '" + Value + "' is not " + Expected;
        return false;
    };
    if (Option->bNamesFile && !VmUtf8::IsValid(Value))
    {
        return Malformed("a path in UTF-8");
    }
    if (!Option->Read(Value, OutOptions))
    {
        return Malformed(Option->Expected);
    }
    return true;
}

// Needs the final frame count, so it may run only once all the arguments are read. A run without
// --frames has no last frame to compare with; a screenshot of the last frame itself is accepted.
bool CheckScreenshotsWithinFrames(const FLaunchOptions& Options, std::string& OutError)
{
    if (!Options.Frames)
    {
        return true;
    }
    for (const FScreenshotRequest& Request : Options.Screenshots)
    {
        if (Request.Frame > *Options.Frames)
        {
            OutError = "screenshot frame " + std::to_string(Request.Frame) + " comes after the last frame " +
                       std::to_string(*Options.Frames);
            return false;
        }
    }
    return true;
}
} // namespace

bool ParseLaunchOptions(int Argc, const char* const* Argv, FLaunchOptions& OutOptions, std::string& OutError)
{
    OutOptions = FLaunchOptions();
    // Set before any option is read, because RunProgram prefixes its error message with this name
    // when parsing fails.
    OutOptions.ProgramName = GetProgramName(Argc, Argv);
    for (int Index = 1; Index < Argc; ++Index)
    {
        // Stops at the first bad option. --help does not end the loop, so a malformed option after
        // it still fails the whole command line.
        if (!ReadOption(Argc, Argv, Index, OutOptions, OutError))
        {
            return false;
        }
    }
    return CheckScreenshotsWithinFrames(OutOptions, OutError);
}

// The limits quoted here repeat constants such as MaxScriptNumberMagnitude and
// MaxScriptTypedCharacters as plain text, so a change to one of those needs a change here too.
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
    // The message is an argument and not the format, so a percent sign in a quoted path prints as
    // itself.
    std::fprintf(stderr, "%s: %s\n", ProgramName.c_str(),
                 FLogOutput::EscapeControlCharacters(Message).c_str());
}
