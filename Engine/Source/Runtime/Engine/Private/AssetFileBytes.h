#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "UnrealString.h"

struct SDL_RWops;

// An asset file read whole through the file layer (which refuses pipes and devices instead of waiting on
// them), then decoded by SDL from memory.
struct FAssetFileBytes
{
    // False with OutError saying what is wrong ("is missing", "cannot be read: why").
    bool Load(const FString& Path, FString& OutError);
    // A stream over Bytes, valid while they are; null (with SDL's error set) when it cannot be made.
    SDL_RWops* OpenStream() const;

    TArray<uint8> Bytes;
};
