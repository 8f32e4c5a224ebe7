/*
 * Calls RunProgram in-process with made-up command lines and checks what a user would see: exit
 * status, error and help text, the trace, the screenshot and the files left behind. The fixture's
 * start-up object puts ULaunchTestView in place of a game, and the view notes what reached it in
 * the static ULaunchTestView::Observed. A test therefore sets the view's static switches and
 * writes its script files first, then calls Run, then reads Observed, Errors and Output. Three
 * tests that must handle descriptors or the start-up themselves depart from parts of this path.
 */
#include "LaunchProgram.h"
#include "LaunchTestView.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Runs the program in-process on a fresh start-up of the test view, in a folder of its own.
class LaunchProgram : public testing::Test
{
protected:
    // Process id plus test name keep test processes running side by side out of each other's
    // folders.
    void SetUp() override
    {
        Folder = std::filesystem::temp_directory_path() /
                 ("launch-" + std::to_string(getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed process may have left a folder of the same name; old files in it could satisfy
        // the exists and line-count checks.
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }

    std::string Path(const std::string& Name) const { return (Folder / Name).string(); }

    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // program can read the whole file straight afterwards.
    void WriteFile(const std::string& Name, const std::string& Text) const
    {
        std::ofstream(Path(Name)) << Text;
    }

    // A missing file gives an empty list, just as an empty one does. The line breaks are dropped,
    // and a last line without one still counts.
    static std::vector<std::string> ReadLines(const std::string& File)
    {
        std::ifstream Stream(File);
        std::vector<std::string> Lines;
        for (std::string Line; std::getline(Stream, Line);)
        {
            Lines.push_back(Line);
        }
        return Lines;
    }

    // Errors and Output hold the text of the latest call only. Observed is not reset here but once
    // per test, so ticks add up over several calls in one test.
    int32 Run(std::vector<std::string> Args)
    {
        Args.insert(Args.begin(), "Rocks");
        std::vector<char*> Argv;
        // Argv points into the strings of Args, so Args must not grow or shrink from here until
        // RunProgram has returned.
        for (std::string& Arg : Args)
        {
            Argv.push_back(Arg.data());
        }
        // The closing null follows main's convention and is left out of the count: for {"--help"}
        // the count is 2 and Argv has 3 entries.
        Argv.push_back(nullptr);
        // Each capture must be ended by its GetCaptured call before the next one starts, since
        // googletest allows one capture per stream at a time.
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const int32 Status = RunProgram(static_cast<int>(Args.size()), Argv.data());
        Errors = testing::internal::GetCapturedStderr();
        Output = testing::internal::GetCapturedStdout();
        return Status;
    }

    // As a member it is built before SetUp and destroyed after TearDown, so every test begins with
    // cleared observations and a registered view.
    FScopedLaunchTestStartup Startup;
    std::filesystem::path Folder;
    std::string Errors;
    std::string Output;
};

// The pixels of a PNG, read back as RGBA.
struct FPicture
{
    // Stays null when the file cannot be loaded or converted; a test must check it before calling
    // At or Is.
    SDL_Surface* Surface = nullptr;

    explicit FPicture(const std::string& File)
    {
        if (SDL_Surface* const Loaded = IMG_Load(File.c_str()))
        {
            // RGBA32 means the byte order R, G, B, A in memory on any machine, which is what lets
            // At read the channels by index.
            Surface = SDL_ConvertSurfaceFormat(Loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(Loaded);
        }
    }
    // SDL_FreeSurface accepts null, so a picture that failed to load needs no special case.
    ~FPicture() { SDL_FreeSurface(Surface); }
    // A copy would free the same surface a second time.
    FPicture(const FPicture&) = delete;
    FPicture& operator=(const FPicture&) = delete;

    SDL_Color At(const int X, const int Y) const
    {
        // Rows are stepped by the pitch, which is in bytes and may include padding. With a pitch
        // of 7680, pixel (2, 1) starts at byte 7680 + 8 = 7688. Nothing checks the range, so the
        // coordinates must lie inside the picture.
        const Uint8* const Pixel = static_cast<const Uint8*>(Surface->pixels) + Y * Surface->pitch + X * 4;
        return SDL_Color{Pixel[0], Pixel[1], Pixel[2], Pixel[3]};
    }
    // Each channel may be off by 8, so 247 still passes for 255; alpha is not compared. The
    // subtraction is done in int and can go below zero without wrapping.
    bool Is(const int X, const int Y, const int R, const int G, const int B) const
    {
        const SDL_Color Color = At(X, Y);
        return std::abs(Color.r - R) <= 8 && std::abs(Color.g - G) <= 8 && std::abs(Color.b - B) <= 8;
    }
};
} // namespace

TEST_F(LaunchProgram, HeadlessScreenshotShowsEveryElementWhereAndAsItMustBe)
{
    // Nothing here creates the folder "shots", so a picture that loads also shows that the program
    // made the folder itself.
    ASSERT_EQ(Run({"--headless", "--frames", "3", "--screenshot", "2:" + Path("shots/field.png")}), 0)
        << Errors;
    const FPicture Picture(Path("shots/field.png"));
    ASSERT_NE(Picture.Surface, nullptr) << IMG_GetError();
    // The size is asserted, not just expected, because the samples below would read outside a
    // smaller picture.
    ASSERT_EQ(Picture.Surface->w, 1920);
    ASSERT_EQ(Picture.Surface->h, 1080);

    // The turned sprite covers (450..550, 250..450): its red top row on the right, its yellow row on the
    // left.
    EXPECT_TRUE(Picture.Is(525, 300, 255, 0, 0));
    // The turned sprite's halves meet at x = 500, so x = 525 and x = 475 are the middles of the
    // right and left half.
    EXPECT_TRUE(Picture.Is(525, 400, 255, 0, 0));
    EXPECT_TRUE(Picture.Is(475, 300, 255, 255, 0));
    EXPECT_TRUE(Picture.Is(475, 400, 255, 255, 0));
    EXPECT_TRUE(Picture.Is(500, 240, 0, 0, 0));
    EXPECT_TRUE(Picture.Is(420, 350, 0, 0, 0)); // where the unturned sprite began
    // Both 420 and 580 lie within the unturned sprite's 400..600 but outside the turned one's
    // 450..550, so a rotation that was ignored shows up here.
    EXPECT_TRUE(Picture.Is(580, 350, 0, 0, 0));

    // The green box.
    EXPECT_TRUE(Picture.Is(1010, 110, 0, 255, 0));
    // The box covers (1000..1100, 100..200): two samples sit 10 inside opposite corners, the third
    // 10 beyond the right edge.
    EXPECT_TRUE(Picture.Is(1090, 190, 0, 255, 0));
    EXPECT_TRUE(Picture.Is(1110, 150, 0, 0, 0));

    // The cyan line along y = 603 from x = 1200 to 1500.
    EXPECT_TRUE(Picture.Is(1350, 603, 0, 255, 255));
    // The line is 6 thick around y = 603 and so covers 600..606; 610 is just below it, and 1520 is
    // past its end.
    EXPECT_TRUE(Picture.Is(1350, 610, 0, 0, 0));
    EXPECT_TRUE(Picture.Is(1520, 603, 0, 0, 0));

    // White letters from (100, 800); nothing left of them.
    int32 White = 0;
    // Counts near-white pixels among 200 x 60 = 12000. The low bar of 200 shows that text was
    // drawn without tying the test to exact glyph shapes.
    for (int X = 100; X < 300; ++X)
    {
        for (int Y = 800; Y < 860; ++Y)
        {
            White += Picture.Is(X, Y, 255, 255, 255) ? 1 : 0;
        }
    }
    EXPECT_GT(White, 200);
    EXPECT_TRUE(Picture.Is(90, 830, 0, 0, 0));
}

TEST_F(LaunchProgram, InputScriptDrivesFunctionsControlsAndKeysAtItsFrames)
{
    // Each line is a frame number, a command and its arguments. The last one falls on frame 6,
    // which is why the run below needs 6 frames.
    WriteFile("inputs.txt", "# start, aim, steer, press Enter, type into the name box\n"
                            "2 call OnStartButtonPressed\n"
                            "3 set RotationForce 0.5\n"
                            "3 call OnAimPlayerShip 1 0\n"
                            "4 set bThrustActive true\n"
                            "5 key Enter\n"
                            "6 text Ada\n");
    // With the focus in the name box, Enter would be used up there and never reach the binding
    // counted below.
    ULaunchTestView::bFocusNameBox = false;
    ASSERT_EQ(Run({"--headless", "--frames", "6", "--input", Path("inputs.txt")}), 0) << Errors;
    const FLaunchTestObservations& Seen = ULaunchTestView::Observed;
    EXPECT_EQ(Seen.Ticks, 6);
    EXPECT_EQ(Seen.StartPresses, 1);
    // Inputs of a frame arrive before its tick: the press of frame 2 comes after one tick.
    EXPECT_EQ(Seen.StartPressTick, 1);
    // The value set in frame 3 must already be visible to the third tick, which is when the view
    // records it.
    EXPECT_FLOAT_EQ(Seen.RotationForceAtTick3, 0.5f);
    ASSERT_EQ(Seen.Aims.size(), 1u);
    EXPECT_EQ(Seen.Aims[0], FVector2D(1, 0));
    EXPECT_TRUE(Seen.bThrustActive);
    // A single "key" line must give both a press and a release.
    EXPECT_EQ(Seen.EnterPresses, 1);
    EXPECT_EQ(Seen.EnterReleases, 1);
    // Without the focus, typed text goes nowhere.
    EXPECT_EQ(Seen.TypedText, "");
}

// The view takes the focus during its first tick, so the script starts at frame 2; text sent in
// frame 1 would arrive before the box had the focus.
TEST_F(LaunchProgram, ScriptedKeysAndTextGoToTheFocusedTextBoxFirst)
{
    WriteFile("inputs.txt", "2 text Ada\n"
                            "3 key BackSpace\n"
                            "3 key Enter\n");
    ULaunchTestView::bFocusNameBox = true;
    ASSERT_EQ(Run({"--headless", "--frames", "3", "--input", Path("inputs.txt")}), 0) << Errors;
    // "Ada" less its last letter. TypedText holds the box's whole text after its latest change,
    // not the single letters typed.
    EXPECT_EQ(ULaunchTestView::Observed.TypedText, "Ad");
    // The box commits on Enter and keeps it from the game's binding.
    EXPECT_EQ(ULaunchTestView::Observed.EnterPresses, 0);
}

// The reporter returns {"ticks":1,"rotation":0.00} and its fields appear after frame and time.
// Ticks is already 1 on the line of frame 1, so the line is written after that frame's tick.
TEST_F(LaunchProgram, TraceHasOneLinePerFrameWithTheReportersState)
{
    ASSERT_EQ(Run({"--headless", "--frames", "3", "--fixed-dt", "0.1", "--trace", Path("trace.jsonl")}), 0)
        << Errors;
    const std::vector<std::string> Lines = ReadLines(Path("trace.jsonl"));
    ASSERT_EQ(Lines.size(), 3u);
    EXPECT_EQ(Lines[0], "{\"frame\":1,\"time\":0.100000,\"ticks\":1,\"rotation\":0.00}");
    // Time is the sum of the fixed steps: 3 x 0.1 = 0.3.
    EXPECT_EQ(Lines[2], "{\"frame\":3,\"time\":0.300000,\"ticks\":3,\"rotation\":0.00}");
    EXPECT_EQ(ULaunchTestView::Observed.DeltaTimes, (std::vector<float>{0.1f, 0.1f, 0.1f}));
}

// Opening /dev/full succeeds and only writing to it fails, with "no space left", so the error
// cannot be caught at start-up.
TEST_F(LaunchProgram, ATraceThatCannotBeWrittenToTheEndFailsTheRun)
{
    // A short trace stays in the stream's buffer until the end of the run: losing it there is a failure too.
    EXPECT_EQ(Run({"--headless", "--frames", "3", "--trace", "/dev/full"}), 1);
    EXPECT_NE(Errors.find("cannot write the trace file /dev/full"), std::string::npos) << Errors;
}

TEST_F(LaunchProgram, QuitGameEndsTheRunAfterTheFrame)
{
    // The view asks to quit in its fourth tick. That frame is still finished and traced, hence 4
    // lines although 100 frames were allowed.
    ULaunchTestView::QuitAfterTicks = 4;
    ASSERT_EQ(Run({"--headless", "--frames", "100", "--trace", Path("trace.jsonl")}), 0) << Errors;
    EXPECT_EQ(ULaunchTestView::Observed.Ticks, 4);
    EXPECT_EQ(ReadLines(Path("trace.jsonl")).size(), 4u);
}

TEST_F(LaunchProgram, SeedAndFoldersComeFromTheCommandLine)
{
    ASSERT_EQ(Run({"--headless", "--frames", "1", "--seed", "7", "--saved-dir", Path("saved"),
                   "--content-dir", Path("content")}),
              0)
        << Errors;
    // Seeding again here repeats the sequence of the run. The match holds only if nothing draws a
    // number between the program's seeding and the view's first tick.
    FMath::RandInit(7);
    EXPECT_EQ(ULaunchTestView::Observed.FirstDraw, FMath::Rand());
    // The folder was passed without a closing slash and must be reported with one.
    EXPECT_EQ(ULaunchTestView::Observed.SavedDir, Path("saved") + "/");
    EXPECT_EQ(ULaunchTestView::Observed.ContentDir, Path("content") + "/");
    // The overrides end with the run.
    EXPECT_NE(FPaths::ProjectSavedDir().ToUTF8(), Path("saved") + "/");
}

TEST_F(LaunchProgram, HelpPrintsTheFlags)
{
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(Output.find("--screenshot F:FILE"), std::string::npos);
    // No tick means that the help ends the program before any play.
    EXPECT_EQ(ULaunchTestView::Observed.Ticks, 0);
}

TEST_F(LaunchProgram, CommandLineErrorsPrintTheUsage)
{
    // An unknown flag, a value that is not a number and a flag with its value missing.
    for (const std::vector<std::string>& Args : std::vector<std::vector<std::string>>{
             {"--headless", "--bogus"}, {"--headless", "--frames", "ten"}, {"--headless", "--seed"}})
    {
        // Status 2 marks a wrong command line, apart from the 1 of a run that failed. Args[1] is
        // the flag at fault and labels a failed check.
        EXPECT_EQ(Run(Args), 2) << Args[1];
        EXPECT_NE(Errors.find("Usage: Rocks"), std::string::npos);
    }
    // One check after the loop is enough, as ticks of all three runs would have added up.
    EXPECT_EQ(ULaunchTestView::Observed.Ticks, 0);
}

TEST_F(LaunchProgram, RunErrorsNameWhatFailedAndEndTheProgram)
{
    // The call is due in frame 2, yet the unknown name must be reported before the first tick.
    WriteFile("bad-function.txt", "2 call OnWarp\n");
    WriteFile("bad-line.txt", "soon call OnStartButtonPressed\n");
    struct FCase
    {
        std::vector<std::string> Args;
        std::string Expected;
    };
    const std::vector<FCase> Cases = {
        {{"--headless", "--input", Path("missing.txt")}, Path("missing.txt")},
        {{"--headless", "--input", Folder.string()}, Folder.string() + "': not a regular file"},
        {{"--headless", "--input", Path("bad-function.txt")},
         Path("bad-function.txt") + ":1: no reflected function"},
        {{"--headless", "--input", Path("bad-line.txt")}, Path("bad-line.txt") + ":1:"},
        {{"--headless", "--trace", Path("no-such-folder/trace.jsonl")},
         Path("no-such-folder/trace.jsonl") + ": No such file or directory"},
        {{"--headless", "--trace", Folder.string()}, Folder.string() + ": Is a directory"},
        // A pipe without a reader must not hold the run up.
        {{"--headless", "--trace", Path("nobody-reads.jsonl")}, "nobody-reads.jsonl: No such device"},
        // A line break in a path is written out, so that the message stays one line.
        {{"--headless", "--input", Path("two\nlines.txt")}, "two\\x0alines.txt"},
    };
    // The table holds only the pipe's path, so the pipe itself must exist before the loop runs.
    // Opening it for writing without waiting fails with the system's "No such device or address".
    ASSERT_EQ(mkfifo(Path("nobody-reads.jsonl").c_str(), 0600), 0);
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(Run(Case.Args), 1) << Case.Expected;
        EXPECT_NE(Errors.find(Case.Expected), std::string::npos) << Errors;
        // Exactly one line break means one message on one line; a raw line break from the path in
        // the last case would make it two.
        EXPECT_EQ(std::count(Errors.begin(), Errors.end(), '\n'), 1) << Errors;
        EXPECT_EQ(ULaunchTestView::Observed.Ticks, 0);
    }
}

TEST_F(LaunchProgram, OutputsThatWouldReplaceTheScriptTheTraceOrSavedDataAreRefused)
{
    const std::string Script = "2 call OnStartButtonPressed\n";
    const std::string Table = "5000 ace\n";
    WriteFile("inputs.txt", Script);
    std::filesystem::create_directories(Path("saved"));
    WriteFile("saved/highscores.txt", Table);
    // Both links give a protected file another name, so comparing path text would not notice them.
    // The hard link cannot even be resolved to the first name, because both are equal entries for
    // one file.
    std::filesystem::create_symlink(Path("saved/highscores.txt"), Path("scores-link.txt"));
    std::filesystem::create_hard_link(Path("inputs.txt"), Path("inputs-link.txt"));
    const std::string Saved = Path("saved");
    struct FCase
    {
        std::vector<std::string> Args;
        std::string Expected;
    };
    // Besides links, the cases spell paths in roundabout ways. The file saved/new.png does not
    // exist yet, so it can be recognised only by the folder it would lie in.
    const std::vector<FCase> Cases = {
        {{"--input", Path("inputs.txt"), "--trace", Path("inputs.txt")}, "is the input script"},
        {{"--input", Path("inputs.txt"), "--trace", Path("inputs-link.txt")}, "is the input script"},
        {{"--input", Path("inputs.txt"), "--screenshot", "1:" + Path("./inputs.txt")}, "is the input script"},
        {{"--trace", Path("trace.jsonl"), "--screenshot", "1:" + Path("trace.jsonl")}, "is the trace file"},
        {{"--trace", Path("saved/highscores.txt")}, "lies in the saved-data folder"},
        {{"--trace", Path("scores-link.txt")}, "lies in the saved-data folder"},
        {{"--screenshot", "1:" + Path("saved/../saved/new.png")}, "lies in the saved-data folder"},
        {{"--saved-dir", Path("inputs.txt")}, "cannot keep saved data in " + Path("inputs.txt")},
    };
    for (const FCase& Case : Cases)
    {
        std::vector<std::string> Args = {"--headless", "--frames", "2", "--saved-dir", Saved};
        // The case's own arguments come last. In the final case this gives --saved-dir twice, and
        // the expected message names the second folder.
        Args.insert(Args.end(), Case.Args.begin(), Case.Args.end());
        EXPECT_EQ(Run(Args), 1) << Case.Expected;
        EXPECT_NE(Errors.find(Case.Expected), std::string::npos) << Errors;
        EXPECT_EQ(std::count(Errors.begin(), Errors.end(), '\n'), 1) << Errors;
        EXPECT_EQ(ULaunchTestView::Observed.Ticks, 0);
    }
    // The refusal must come before an output is opened, as opening would already empty the file.
    // ReadLines drops the line break, so the script is compared without its last character.
    EXPECT_EQ(ReadLines(Path("inputs.txt")), std::vector<std::string>{Script.substr(0, Script.size() - 1)});
    EXPECT_EQ(ReadLines(Path("saved/highscores.txt")), std::vector<std::string>{"5000 ace"});
    // Trace and screenshot shared this name, and the run must be refused before the trace is
    // created.
    EXPECT_FALSE(std::filesystem::exists(Path("trace.jsonl")));
    // The null device takes any number of outputs.
    EXPECT_EQ(Run({"--headless", "--frames", "2", "--saved-dir", Saved, "--trace", "/dev/null",
                   "--screenshot", "1:/dev/null"}),
              0)
        << Errors;
}

TEST_F(LaunchProgram, ATraceReaderThatGoesAwayEndsTheRunWithAnError)
{
    int Pipe[2];
    ASSERT_EQ(pipe(Pipe), 0);
    // With the only reading end closed before the run, writing to the pipe fails instead of
    // filling its buffer.
    close(Pipe[0]);
    // Without the program's own handling the broken pipe's signal would end this whole test process.
    const int32 Status =
        Run({"--headless", "--frames", "3", "--trace", "/dev/fd/" + std::to_string(Pipe[1])});
    // The path /dev/fd/N names this open descriptor, so it may be closed only after the run.
    close(Pipe[1]);
    EXPECT_EQ(Status, 1);
    EXPECT_NE(Errors.find("Broken pipe"), std::string::npos) << Errors;
    struct sigaction Current = {};
    // A null new action makes sigaction report the current handling without changing it.
    ASSERT_EQ(sigaction(SIGPIPE, nullptr, &Current), 0);
    EXPECT_EQ(Current.sa_handler, SIG_DFL) << "the signal's handling is put back after the run";
}

TEST_F(LaunchProgram, AClosedErrorStreamDoesNotSendLogLinesIntoTheTrace)
{
    // The view is replaced by a start-up that just logs, so there is a line that could stray into
    // the trace.
    FLevelStartup::ClearForTests();
    FLevelStartup::Register([](UWorld&)
                            { UE_LOG(LogTemp, Warning, TEXT("a warning for the error stream")); });
    std::fflush(stderr);
    // Run is not used here because its capture would put a file on descriptor 2, which has to stay
    // closed.
    const int SavedError = dup(STDERR_FILENO);
    ASSERT_GE(SavedError, 0);
    // The system hands out the lowest free descriptor, so a trace opened now could get number 2
    // and receive everything written to the error stream.
    close(STDERR_FILENO);
    std::vector<std::string> Args = {"Rocks", "--headless", "--frames", "2", "--trace", Path("trace.jsonl")};
    std::vector<char*> Argv;
    for (std::string& Arg : Args)
    {
        Argv.push_back(Arg.data());
    }
    const int32 Status = RunProgram(static_cast<int>(Argv.size()), Argv.data());
    dup2(SavedError, STDERR_FILENO);
    close(SavedError);
    EXPECT_EQ(Status, 0);
    const std::vector<std::string> Lines = ReadLines(Path("trace.jsonl"));
    ASSERT_EQ(Lines.size(), 2u);
    for (const std::string& Line : Lines)
    {
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix; a log line would fail it.
        EXPECT_EQ(Line.rfind("{\"frame\":", 0), 0u) << Line;
    }
}

TEST_F(LaunchProgram, HelpThatCannotBeWrittenIsAFailure)
{
    // Text still buffered from earlier output would otherwise be sent to the full device and lost.
    std::fflush(stdout);
    const int SavedOutput = dup(STDOUT_FILENO);
    ASSERT_GE(SavedOutput, 0);
    const int Full = open("/dev/full", O_WRONLY);
    ASSERT_GE(Full, 0);
    // Run would capture the standard output and so hide the full device; only the error stream is
    // captured here.
    dup2(Full, STDOUT_FILENO);
    close(Full);
    testing::internal::CaptureStderr();
    char Program[] = "Rocks";
    char Help[] = "--help";
    char* Argv[] = {Program, Help, nullptr};
    const int32 Status = RunProgram(2, Argv);
    Errors = testing::internal::GetCapturedStderr();
    // Put back before the checks, so that googletest's own report has somewhere to go.
    dup2(SavedOutput, STDOUT_FILENO);
    close(SavedOutput);
    EXPECT_EQ(Status, 1);
    EXPECT_NE(Errors.find("cannot write the help text: No space left on device"), std::string::npos)
        << Errors;
}

TEST_F(LaunchProgram, AnErrorLoggedDuringPlayFailsTheRunAtItsEnd)
{
    // A save that failed mid-game, say: the run goes on, and its status does not claim success.
    ULaunchTestView::TickHook = [](const int32 TicksBefore)
    {
        // The hook receives the number of finished ticks, so 1 means the second of three: one more
        // tick must follow the error.
        if (TicksBefore == 1)
        {
            UE_LOG(LogTemp, Error, TEXT("Could not save the high scores"));
        }
    };
    const int32 Status = Run({"--headless", "--frames", "3", "--trace", Path("trace.jsonl")});
    ULaunchTestView::TickHook = nullptr;
    EXPECT_EQ(Status, 1);
    EXPECT_EQ(ULaunchTestView::Observed.Ticks, 3);
    EXPECT_EQ(ReadLines(Path("trace.jsonl")).size(), 3u);
    // Compared as a whole, so the failing status must not add a message of its own.
    EXPECT_EQ(Errors, "LogTemp: Error: Could not save the high scores\n");
}

TEST_F(LaunchProgram, AScreenshotAfterTheLastFrameIsAnError)
{
    // No --frames is given: the view's quit after 2 ticks ends the run, and frame 5 never comes.
    ULaunchTestView::QuitAfterTicks = 2;
    EXPECT_EQ(Run({"--headless", "--screenshot", "5:" + Path("late.png")}), 1);
    EXPECT_NE(Errors.find("late.png"), std::string::npos) << Errors;
    EXPECT_FALSE(std::filesystem::exists(Path("late.png")));
}

TEST_F(LaunchProgram, AScreenshotThatCannotBeWrittenWholeFailsNamingTheFileAndTheReason)
{
    // Used below as if it were a folder, so that plain.txt/shot.png has a parent that cannot hold
    // files.
    WriteFile("plain.txt", "a file, not a folder");
    std::filesystem::create_directories(Path("folder.png"));
    ASSERT_EQ(mkfifo(Path("nobody-reads.png").c_str(), 0600), 0);
    const struct
    {
        std::string File;
        const char* Reason;
    } Cases[] = {
        {"/dev/full", "No space left on device"},
        {Path("folder.png"), "folder"},
        {Path("plain.txt/shot.png"), "plain.txt"},
        // A pipe without a reader must not hold the run up.
        {Path("nobody-reads.png"), "No such device"},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Run({"--headless", "--frames", "3", "--screenshot", "2:" + Case.File}), 1) << Case.File;
        EXPECT_NE(Errors.find("cannot write the screenshot " + Case.File), std::string::npos) << Errors;
        EXPECT_NE(Errors.find(Case.Reason), std::string::npos) << Errors;
        // The screenshot is due in frame 2 of 3, and its failure must be reported once, not again
        // for later frames.
        EXPECT_EQ(std::count(Errors.begin(), Errors.end(), '\n'), 1) << Errors;
    }
}

TEST_F(LaunchProgram, AStartupThatCannotReadContentFails)
{
    const std::string Missing = Path("Content/rocks.png");
    FLevelStartup::ClearForTests();
    // Missing is captured by reference, which holds because the start-up runs inside Run and is
    // cleared before this test returns.
    FLevelStartup::Register([&Missing](UWorld&) { UTexture2D::LoadFromFile(FString(Missing.c_str())); });
    EXPECT_EQ(Run({"--headless", "--frames", "2"}), 1);
    EXPECT_NE(Errors.find(Missing), std::string::npos) << Errors;
    EXPECT_NE(Errors.find("start-up failed"), std::string::npos) << Errors;

    // Now no start-up is registered at all, which has to be an error rather than an empty run.
    FLevelStartup::ClearForTests();
    EXPECT_EQ(Run({"--headless", "--frames", "2"}), 1);
    EXPECT_NE(Errors.find("no level start-up"), std::string::npos) << Errors;
}
