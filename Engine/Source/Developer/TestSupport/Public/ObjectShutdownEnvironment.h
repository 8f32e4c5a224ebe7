#pragma once

#include <gtest/gtest.h>

// Frees the objects the tests left to the transient package at the end of the run, as the program's main
// does, so that leak checks see a clean exit. Every test binary that links the test support has one.
class FObjectShutdownEnvironment : public ::testing::Environment
{
public:
    // Runs Step before the objects are freed, for state of a higher module that still refers to them (the
    // keyboard focus, say). Steps run in the order they were added.
    static void AddStepBeforeShutdown(void (*Step)());

    void TearDown() override;
};
