#pragma once

#include "CoreTypes.h"
#include "LogVerbosity.h"
#include "UnrealString.h"

// A named log category with the most detailed verbosity it prints.
struct FLogCategoryBase
{
    constexpr FLogCategoryBase(const TCHAR* InName, const ELogVerbosity::Type InDefaultVerbosity)
        : Name(InName), Verbosity(InDefaultVerbosity)
    {
    }

    const TCHAR* GetCategoryName() const { return Name; }
    bool IsSuppressed(const ELogVerbosity::Type MessageVerbosity) const
    {
        return MessageVerbosity > Verbosity;
    }

private:
    const TCHAR* Name;
    ELogVerbosity::Type Verbosity;
};
