#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

extern char** environ;

namespace
{
// The program beside this one in the build's bin folder.
std::filesystem::path ProgramPath()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Voidmere";
}

// From the program's start to the end of its first frame, headless: its start-up (SDL, fonts, the content
// folder, the design) and one tick and paint, then its shutdown. Wall time of the whole process.
void BM_StartupToFirstFrame(benchmark::State& State)
{
    const std::string Program = ProgramPath().string();
    const std::filesystem::path SavedDir =
        std::filesystem::temp_directory_path() / ("voidmere-bench-startup-" + std::to_string(::getpid()));
    std::string SavedArg = SavedDir.string();
    std::string Arg0 = Program, Arg1 = "--headless", Arg2 = "--frames", Arg3 = "1", Arg4 = "--saved-dir";
    char* Argv[] = {Arg0.data(), Arg1.data(),     Arg2.data(), Arg3.data(),
                    Arg4.data(), SavedArg.data(), nullptr};

    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : State)
    {
        const auto Start = std::chrono::steady_clock::now();
        pid_t Child = 0;
        if (posix_spawn(&Child, Program.c_str(), &Actions, nullptr, Argv, environ) != 0)
        {
            State.SkipWithError(("cannot start " + Program).c_str());
            break;
        }
        int Status = 0;
        ::waitpid(Child, &Status, 0);
        State.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
        if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0)
        {
            State.SkipWithError((Program + " --headless --frames 1 failed").c_str());
            break;
        }
    }
    posix_spawn_file_actions_destroy(&Actions);
    std::error_code Ignored;
    std::filesystem::remove_all(SavedDir, Ignored);
}
} // namespace

BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
