#include "ObjectShutdownEnvironment.h"

#include "UObjectRegistry.h"

#include <vector>

namespace
{
// Made on first use: a test file of the binary may add its step before this file's statics are made.
std::vector<void (*)()>& StepsBeforeShutdown()
{
    static std::vector<void (*)()> Steps;
    return Steps;
}

[[maybe_unused]] ::testing::Environment* const GObjectShutdown =
    ::testing::AddGlobalTestEnvironment(new FObjectShutdownEnvironment);
} // namespace

void FObjectShutdownEnvironment::AddStepBeforeShutdown(void (*const Step)())
{
    StepsBeforeShutdown().push_back(Step);
}

void FObjectShutdownEnvironment::TearDown()
{
    for (void (*const Step)() : StepsBeforeShutdown())
    {
        Step();
    }
    FUObjectRegistry::ShutdownAll();
}
