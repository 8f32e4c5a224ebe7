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
        std::fprintf(stderr, "%s: %s\n\n%s", Options.ProgramName.c_str(), Error.c_str(),
                     GetLaunchUsage(Options.ProgramName).c_str());
        return 2;
    }
    if (Options.bHelp)
    {
        std::fputs(GetLaunchUsage(Options.ProgramName).c_str(), stdout);
        return 0;
    }
    FEngineLoop Loop(Options);
    return Loop.Run();
}
