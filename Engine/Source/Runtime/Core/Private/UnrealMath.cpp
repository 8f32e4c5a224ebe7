/*
 * Random draws, rounding and remainder helpers. The ranged draws all go through FRand and so share
 * the one rand sequence that RandInit seeds.
 */
#include "UnrealMathUtility.h"

#include <cstdlib>

// The program's only calls of rand and srand.

void FMath::RandInit(const int32 Seed)
{
    std::srand(static_cast<unsigned int>(Seed));
}

int32 FMath::Rand()
{
    return std::rand();
}

float FMath::FRand()
{
    const int32 Draw = std::rand() & 0x7FFF;
    // The factor is about 1 / 32767, so the 15-bit draw maps to 0 to 1 with both ends included.
    return static_cast<float>(Draw) * 3.0518509e-05f;
}

float FMath::FRandRange(const float Min, const float Max)
{
    const float Draw = FRand();
    return Min + (Max - Min) * Draw;
}

double FMath::FRandRange(const double Min, const double Max)
{
    const double Draw = static_cast<double>(FRand());
    return Min + (Max - Min) * Draw;
}

int32 FMath::RandHelper(const int32 N)
{
    if (N < 1)
    {
        return 0;
    }
    const float Scaled = FRand() * static_cast<float>(N);
    // A draw of 1 gives N itself, hence the cap at N - 1.
    return Min(TruncToInt(Scaled), N - 1);
}

int32 FMath::RandRange(const int32 Min, const int32 Max)
{
    // Counted in 64 bits, as the span between two int32 values can exceed an int32. A reversed
    // range returns Min.
    const int64 Range = static_cast<int64>(Max) - static_cast<int64>(Min) + 1;
    if (Range < 1)
    {
        return Min;
    }
    const int32 Count = Range > MAX_int32 ? MAX_int32 : static_cast<int32>(Range);
    return static_cast<int32>(static_cast<int64>(Min) + RandHelper(Count));
}

float FMath::RoundHalfFromZero(const float F)
{
    float Integer = 0.f;
    // modf cuts toward zero and keeps the sign: -2.5 splits into -2 and -0.5 and becomes -3, just
    // as 2.5 becomes 3.
    const float Fraction = std::modf(F, &Integer);
    if (F < 0.f)
    {
        return Fraction > -0.5f ? Integer : Integer - 1.f;
    }
    return Fraction < 0.5f ? Integer : Integer + 1.f;
}

float FMath::Fmod(const float X, const float Y)
{
    if (std::fabs(Y) <= UE_SMALL_NUMBER)
    {
        return 0.f;
    }
    return std::fmod(X, Y);
}
