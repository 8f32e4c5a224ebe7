#include "UObjectRegistry.h"

#include <gtest/gtest.h>

namespace
{
// Frees every object the tests made, so leak checks see a clean exit.
class FObjectShutdown : public testing::Environment
{
public:
    void TearDown() override { FUObjectRegistry::ShutdownAll(); }
};

testing::Environment* const GObjectShutdown = testing::AddGlobalTestEnvironment(new FObjectShutdown);
} // namespace
