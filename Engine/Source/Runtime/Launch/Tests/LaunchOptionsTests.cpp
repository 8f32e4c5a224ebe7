/*
 * Hands command lines to ParseLaunchOptions and checks the filled FLaunchOptions, or for a bad
 * line that it returns false with a message. The tests cover the flags together, the defaults, the
 * limits of the fixed step and a table of malformed lines, then the program's name and the usage
 * text. Most go through the small Parse helper, which supplies the program name. The naming test
 * calls the parser directly, because it varies that argument and the global project name.
 */
#include "LaunchOptions.h"

#include "PlatformMisc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{
// Takes the list by value, so adding the program name in front leaves the caller's list as it was.
// There is no closing null, so the count alone marks the end.
bool Parse(std::vector<const char*> Args, FLaunchOptions& Options, std::string& Error)
{
    Args.insert(Args.begin(), "Rocks");
    return ParseLaunchOptions(static_cast<int>(Args.size()), Args.data(), Options, Error);
}
} // namespace

TEST(LaunchOptions, ReadsEveryFlag)
{
    FLaunchOptions Options;
    std::string Error;
    ASSERT_TRUE(Parse({"--headless", "--frames", "300", "--fixed-dt", "0.02", "--seed", "4294967295",
                       "--input", "in.txt", "--trace", "t.jsonl", "--screenshot", "10:a.png", "--screenshot",
                       "300:dir/b.png", "--saved-dir", "saved", "--content-dir", "content"},
                      Options, Error))
        << Error;
    EXPECT_TRUE(Options.bHeadless);
    EXPECT_EQ(Options.Frames, 300);
    EXPECT_DOUBLE_EQ(Options.GetFixedStep(), 0.02);
    // The largest 32-bit value, 2^32 - 1. One more is among the rejected cases below.
    EXPECT_EQ(Options.Seed, 4294967295u);
    EXPECT_EQ(Options.InputScriptPath, "in.txt");
    EXPECT_EQ(Options.TracePath, "t.jsonl");
    EXPECT_EQ(Options.SavedDir, "saved");
    EXPECT_EQ(Options.ContentDir, "content");
    ASSERT_EQ(Options.Screenshots.size(), 2u);
    EXPECT_EQ(Options.Screenshots[0].Frame, 10);
    EXPECT_EQ(Options.Screenshots[0].Path, "a.png");
    // A picture of the last frame is allowed: 300 of 300 passes here, while 11 of 10 is rejected
    // below.
    EXPECT_EQ(Options.Screenshots[1].Frame, 300);
    EXPECT_EQ(Options.Screenshots[1].Path, "dir/b.png");
}

TEST(LaunchOptions, DefaultsLeaveTheRunOpenEnded)
{
    FLaunchOptions Options;
    std::string Error;
    ASSERT_TRUE(Parse({}, Options, Error));
    EXPECT_FALSE(Options.bHeadless);
    EXPECT_FALSE(Options.Frames.has_value());
    EXPECT_FALSE(Options.Seed.has_value());
    EXPECT_FALSE(Options.FixedDeltaTime.has_value());
    // The option itself stays empty when the flag is missing; GetFixedStep supplies the default of
    // a sixtieth of a second.
    EXPECT_DOUBLE_EQ(Options.GetFixedStep(), 1.0 / 60.0);
}

TEST(LaunchOptions, FixedStepAcceptsBothEndsOfItsRange)
{
    for (const double Step : {MinFixedDeltaTime, MaxFrameDeltaTime})
    {
        FLaunchOptions Options;
        std::string Error;
        const std::string Text = Step == MaxFrameDeltaTime ? "0.1" : "0.0001";
        ASSERT_TRUE(Parse({"--fixed-dt", Text.c_str()}, Options, Error)) << Error;
        // Compared exactly, with no tolerance: the decimal text must read as the very constant,
        // and each limit belongs to the range.
        EXPECT_EQ(Options.GetFixedStep(), Step);
    }
}

TEST(LaunchOptions, RejectsMalformedCommandLines)
{
    const std::vector<std::vector<const char*>> Cases = {
        {"--bogus"},
        {"headless"},
        {"--frames"},
        {"--frames", "0"},
        {"--frames", "-3"},
        {"--frames", "12x"},
        {"--frames", ""},
        {"--fixed-dt", "0"},
        {"--fixed-dt", "-0.1"},
        {"--fixed-dt", "nan"},
        {"--fixed-dt", "inf"},
        {"--fixed-dt", "fast"},
        // Finite as a double but infinite as the game's float, and steps so long that timers fire every frame
        // or so short that they never advance.
        {"--fixed-dt", "1e39"},
        {"--fixed-dt", "100"},
        {"--fixed-dt", "0.1000001"},
        {"--fixed-dt", "0.00009"},
        {"--fixed-dt", "1e-300"},
        {"--seed", "-1"},
        {"--seed", "4294967296"},
        {"--seed", "1.5"},
        {"--screenshot", "shot.png"},
        {"--screenshot", "0:shot.png"},
        {"--screenshot", "12:"},
        {"--screenshot", "x:shot.png"},
        {"--input", ""},
        {"--trace"},
        {"--frames", "10", "--screenshot", "11:late.png"},
        // The number readers skip tabs and line breaks too.
        {"--frames", "\t3"},
        {"--seed", "\n5"},
        {"--fixed-dt", "\t0.05"},
        // A malformed byte would come back as U+FFFD and name another file.
        {"--trace", "trace\xFF.jsonl"},
        {"--saved-dir", "saved\xC3"},
        {"--screenshot", "2:shot\xFF.png"},
    };
    for (const std::vector<const char*>& Args : Cases)
    {
        // Made anew for each case, so a message left by an earlier one cannot satisfy the check
        // that Error is filled.
        FLaunchOptions Options;
        std::string Error;
        EXPECT_FALSE(Parse(Args, Options, Error)) << Args[0] << (Args.size() > 1 ? Args[1] : "");
        EXPECT_FALSE(Error.empty());
    }
}

TEST(LaunchOptions, TheProgramIsNamedAfterTheProjectElseItsFile)
{
    const struct
    {
        const TCHAR* Project;
        const char* Argv0;
        const char* Expected;
    } Cases[] = {{u"", "/usr/games/Rocks", "Rocks"},
                 {u"", "Rocks", "Rocks"},
                 {u"", nullptr, ""},
                 {u"Game", "/usr/games/Rocks", "Game"}};
    for (const auto& Case : Cases)
    {
        // The extra 1 copies the terminator too, so an empty name really empties the buffer and no
        // tail of a longer name stays behind.
        std::copy(Case.Project, Case.Project + std::char_traits<TCHAR>::length(Case.Project) + 1,
                  std::begin(GInternalProjectName));
        // The unknown flag makes parsing fail on purpose: the program name must be set even then.
        // A null first argument gives an empty name.
        const char* Argv[] = {Case.Argv0, "--bogus"};
        FLaunchOptions Options;
        std::string Error;
        EXPECT_FALSE(ParseLaunchOptions(2, Argv, Options, Error));
        EXPECT_EQ(Options.ProgramName, Case.Expected) << (Case.Argv0 ? Case.Argv0 : "(none)");
    }
    // The buffer is global, so it is emptied again for tests that run later in the same process.
    GInternalProjectName[0] = 0;
    EXPECT_EQ(GetLaunchUsage("Game").rfind("Usage: Game [options]\n", 0), 0u);
}

TEST(LaunchOptions, UsageNamesEveryFlag)
{
    const std::string Usage = GetLaunchUsage("Game");
    for (const char* Flag : {"--headless", "--frames", "--fixed-dt", "--seed", "--input", "--trace",
                             "--screenshot", "--saved-dir", "--content-dir", "--help"})
    {
        // Looks for the flag's name anywhere in the text, so a new flag needs an entry in this
        // list to be covered.
        EXPECT_NE(Usage.find(Flag), std::string::npos) << Flag;
    }
}
