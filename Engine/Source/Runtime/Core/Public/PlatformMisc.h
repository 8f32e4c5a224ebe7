#pragma once

#include "CoreTypes.h"

struct FPlatformMisc
{
    // The name of the build target, set by the primary game module at static initialisation.
    static void SetUBTTargetName(const TCHAR* TargetName);
    static const TCHAR* GetUBTTargetName();
};

// The game's name, defined by IMPLEMENT_PRIMARY_GAME_MODULE (empty in programs without a game module).
extern TCHAR GInternalProjectName[64];
