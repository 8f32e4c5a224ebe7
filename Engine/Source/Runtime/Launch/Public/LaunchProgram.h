#pragma once

#include "CoreTypes.h"

// The whole program: parses the command line, runs the registered level start-up in the frame loop of the
// desktop or headless backend and returns the process exit status. Tests call it in-process.
int32 RunProgram(int Argc, char** Argv);
