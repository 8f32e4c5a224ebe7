#pragma once

#include "CoreTypes.h"

#include <map>
#include <string>

// Figures the benchmarks leave behind for the closing lines, so that the ratios that matter are read off
// one run. A benchmark run again (Google Benchmark's estimate, then the measured run) overwrites its figure.
class FBenchmarkFigures
{
public:
    static void Record(const std::string& Name, double Value) { Figures()[Name] = Value; }
    // Prints Numerator / Denominator under Label when both were recorded.
    static void PrintRatio(const char* Label, const std::string& Numerator, const std::string& Denominator);

private:
    static std::map<std::string, double>& Figures();
};
