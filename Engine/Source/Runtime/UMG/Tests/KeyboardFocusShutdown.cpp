#include "ObjectShutdownEnvironment.h"
#include "SlateApplication.h"

namespace
{
// The focused widget may belong to an object the shutdown frees: let go of it first.
[[maybe_unused]] const bool bFocusClearedBeforeShutdown = []
{
    FObjectShutdownEnvironment::AddStepBeforeShutdown([] { FSlateApplication::Get().ClearKeyboardFocus(); });
    return true;
}();
} // namespace
