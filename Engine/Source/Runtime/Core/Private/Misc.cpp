#include "CoreTypes.h"
#include "PlatformMisc.h"

#include <cstdio>
#include <cstdlib>

void VmCheckFailed(const char* Expr, const char* File, const int Line)
{
    std::fprintf(stderr, "Assertion failed: %s [%s:%d]\n", Expr, File, Line);
    std::fflush(stderr);
    std::abort();
}

// Programs without a primary game module get an empty name; the module's macro defines the real one.
__attribute__((weak)) TCHAR GInternalProjectName[64] = u"";

namespace
{
const TCHAR* GTargetName = u"";
}

void FPlatformMisc::SetUBTTargetName(const TCHAR* TargetName)
{
    GTargetName = TargetName ? TargetName : u"";
}

const TCHAR* FPlatformMisc::GetUBTTargetName()
{
    return GTargetName;
}
