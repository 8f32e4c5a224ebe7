#include <gtest/gtest.h>

// Launch's own entry point is weak; this one runs the tests instead of the program.
int main(int Argc, char** Argv)
{
    testing::InitGoogleTest(&Argc, Argv);
    return RUN_ALL_TESTS();
}
