#include "UObjectRegistry.h"

#include <gtest/gtest.h>

// Launch's own entry point is weak; this one runs the tests instead of the program.
int main(int Argc, char** Argv)
{
    testing::InitGoogleTest(&Argc, Argv);
    const int Result = RUN_ALL_TESTS();
    FUObjectRegistry::ShutdownAll();
    return Result;
}
