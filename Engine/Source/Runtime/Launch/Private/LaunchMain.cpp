#include "LaunchProgram.h"

// Weak so that a test binary linking every object of Launch can bring its own entry point.
__attribute__((weak)) int main(int Argc, char** Argv)
{
    return RunProgram(Argc, Argv);
}
