#pragma once

#include "CoreMinimal.h"

#include <functional>

// Counts how many draws of the shared random sequence an operation takes: the sequence is seeded, the
// operation runs, and the draws that follow are matched against the sequence recorded from the same seed.
inline int32 CountDraws(const int32 Seed, const std::function<void()>& Operation)
{
    constexpr int32 Recorded = 256;
    constexpr int32 Window = 12;
    float Sequence[Recorded + Window];
    FMath::RandInit(Seed);
    for (float& Draw : Sequence)
    {
        Draw = FMath::FRand();
    }
    FMath::RandInit(Seed);
    Operation();
    float Next[Window];
    for (float& Draw : Next)
    {
        Draw = FMath::FRand();
    }
    for (int32 Taken = 0; Taken < Recorded; ++Taken)
    {
        bool bMatches = true;
        for (int32 Index = 0; Index < Window && bMatches; ++Index)
        {
            bMatches = Sequence[Taken + Index] == Next[Index];
        }
        if (bMatches)
        {
            return Taken;
        }
    }
    return -1;
}

// The first Count draws that follow the seed.
inline TArray<float> RecordDraws(const int32 Seed, const int32 Count)
{
    TArray<float> Draws;
    FMath::RandInit(Seed);
    for (int32 Index = 0; Index < Count; ++Index)
    {
        Draws.Add(FMath::FRand());
    }
    FMath::RandInit(Seed);
    return Draws;
}
