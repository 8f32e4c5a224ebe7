#pragma once

#include "CoreTypes.h"

#include <cstdint>

struct FPlatformMisc
{
    // The name of the build target, set by the primary game module at static initialisation.
    static void SetUBTTargetName(const TCHAR* TargetName);
    static const TCHAR* GetUBTTargetName();

    // Starts fetching the cache lines of NumBytes from Ptr, for a loop over objects scattered in memory to
    // ask for the ones it reaches a few steps later. A hint only: it reads nothing and never faults.
    static void PrefetchBlock(const void* Ptr, const int32 NumBytes = CacheLineSize)
    {
        const std::uintptr_t First =
            reinterpret_cast<std::uintptr_t>(Ptr) & ~std::uintptr_t(CacheLineSize - 1);
        const std::uintptr_t End = reinterpret_cast<std::uintptr_t>(Ptr) + std::uintptr_t(NumBytes);
        for (std::uintptr_t Line = First; Line < End; Line += CacheLineSize)
        {
            __builtin_prefetch(reinterpret_cast<const void*>(Line));
        }
    }

    static constexpr int32 CacheLineSize = 64;
};

// The game's name, defined by IMPLEMENT_PRIMARY_GAME_MODULE (empty in programs without a game module).
extern TCHAR GInternalProjectName[64];
