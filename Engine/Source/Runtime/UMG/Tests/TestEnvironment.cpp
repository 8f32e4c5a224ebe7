#include "SlateApplication.h"
#include "UObjectRegistry.h"

#include <gtest/gtest.h>

namespace
{
// Frees the objects the tests left to the transient package, as the program's main does.
class FObjectShutdownEnvironment : public ::testing::Environment
{
public:
    void TearDown() override
    {
        FSlateApplication::Get().ClearKeyboardFocus();
        FUObjectRegistry::ShutdownAll();
    }
};

const auto* const GEnvironment = ::testing::AddGlobalTestEnvironment(new FObjectShutdownEnvironment());
} // namespace
