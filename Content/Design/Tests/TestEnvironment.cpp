#include "UObjectRegistry.h"

#include <gtest/gtest.h>

namespace
{
// Frees every object left at the end of the run, so that leak checks see a clean exit.
class FObjectShutdownEnvironment : public ::testing::Environment
{
public:
    void TearDown() override { FUObjectRegistry::ShutdownAll(); }
};

[[maybe_unused]] ::testing::Environment* const GObjectShutdown =
    ::testing::AddGlobalTestEnvironment(new FObjectShutdownEnvironment);
} // namespace
