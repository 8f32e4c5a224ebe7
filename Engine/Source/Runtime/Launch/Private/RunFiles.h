#pragma once

#include "LaunchOptions.h"

#include <cstdio>
#include <string>

// The trace's stream: the file created or emptied, or the device or pipe it names; a pipe without a reader
// fails at once instead of holding the run up. Null with the reason on failure.
std::FILE* OpenTraceStream(const std::string& Path, std::string& OutReason);

// Checks the files the command line names against each other and against the saved-data folder SavedDir
// before any of them is touched: an output may not be the input script, the trace and a screenshot may not be
// one file, and no output may lie in the saved-data folder, where it could replace what the game keeps there.
// The saved-data folder must be a folder when it exists. False with a one-line reason otherwise.
bool CheckRunFiles(const FLaunchOptions& Options, const std::string& SavedDir, std::string& OutError);
