#include "LaunchProgram.h"

#include "EngineLoop.h"
#include "LaunchOptions.h"

#include <cstdio>

int32 RunProgram(int Argc, char** Argv)
{
    FLaunchOptions Options;
    std::string Error;
    if (!ParseLaunchOptions(Argc, Argv, Options, Error))
    {
        std::fprintf(stderr, "Voidmere: %s\n\n%s", Error.c_str(), GetLaunchUsage());
        return 2;
    }
    if (Options.bHelp)
    {
        std::fputs(GetLaunchUsage(), stdout);
        return 0;
    }
    FEngineLoop Loop(Options);
    return Loop.Run();
}
