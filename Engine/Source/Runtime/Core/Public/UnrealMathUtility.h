#pragma once

#include "CoreTypes.h"

#include <cmath>
#include <type_traits>

#define UE_PI (3.1415926535897932f)
#define UE_SMALL_NUMBER (1.e-8f)
#define UE_KINDA_SMALL_NUMBER (1.e-4f)

#define MAX_int32 ((int32)0x7fffffff)
#define MAX_int64 ((int64)0x7fffffffffffffff)

// Math helpers. The random draws are the only callers of the C runtime's rand/srand in the program, so that
// every part of the game shares one sequence.
struct FMath
{
    // Random numbers. Each draw is one call of rand().

    // Seeds the sequence (srand).
    static void RandInit(int32 Seed);
    // rand() itself, one draw, for callers that scale the raw value their own way.
    static int32 Rand();
    // (rand() & 0x7FFF) * 3.0518509e-05f in single precision: 0 to 1 inclusive, one draw.
    static float FRand();
    // Min + (Max - Min) * FRand() in single precision; one draw.
    static float FRandRange(float Min, float Max);
    // The draw widened to double, then Min + (Max - Min) * draw in double precision; one draw.
    static double FRandRange(double Min, double Max);
    // An index below N from one draw: min(trunc(FRand() * N), N - 1); 0 without a draw when N < 1.
    static int32 RandHelper(int32 N);
    // Min + RandHelper(Max - Min + 1): one draw, or Min without a draw when Max < Min.
    static int32 RandRange(int32 Min, int32 Max);
    static float RandRange(const float Min, const float Max) { return FRandRange(Min, Max); }
    static double RandRange(const double Min, const double Max) { return FRandRange(Min, Max); }

    // Rounding. The float forms work in single precision.
    // A whole number in the int32 range converts exactly; beyond it the nearest limit, and NaN gives 0, so no
    // input makes the conversion undefined.
    static int32 SaturateToInt32(const double Whole)
    {
        if (!(Whole == Whole))
        {
            return 0;
        }
        if (Whole <= -2147483648.0)
        {
            return INT32_MIN;
        }
        if (Whole >= 2147483647.0)
        {
            return INT32_MAX;
        }
        return static_cast<int32>(Whole);
    }
    static int32 TruncToInt(const float F) { return SaturateToInt32(std::trunc(F)); }
    static int32 TruncToInt(const double F) { return SaturateToInt32(std::trunc(F)); }
    static int32 FloorToInt(const float F) { return SaturateToInt32(std::floor(F)); }
    static int32 FloorToInt(const double F) { return SaturateToInt32(std::floor(F)); }
    static int32 CeilToInt(const float F) { return SaturateToInt32(std::ceil(F)); }
    static int32 CeilToInt(const double F) { return SaturateToInt32(std::ceil(F)); }
    // floor(F + 0.5f): halves round upward (-2.5 gives -2).
    static int32 RoundToInt(const float F) { return FloorToInt(F + 0.5f); }
    static int32 RoundToInt(const double F) { return FloorToInt(F + 0.5); }
    // Halves away from zero, decided on the exact fraction (0.49999997f stays 0).
    static float RoundHalfFromZero(float F);

    // Comparison and clamping.
    template <typename T> static constexpr T Min(const T A, const T B) { return A < B ? A : B; }
    template <typename T> static constexpr T Max(const T A, const T B) { return A > B ? A : B; }
    template <typename A, typename B, typename = std::enable_if_t<!std::is_same_v<A, B>>>
    static constexpr auto Min(const A X, const B Y) -> std::common_type_t<A, B>
    {
        using C = std::common_type_t<A, B>;
        return Min<C>(static_cast<C>(X), static_cast<C>(Y));
    }
    template <typename A, typename B, typename = std::enable_if_t<!std::is_same_v<A, B>>>
    static constexpr auto Max(const A X, const B Y) -> std::common_type_t<A, B>
    {
        using C = std::common_type_t<A, B>;
        return Max<C>(static_cast<C>(X), static_cast<C>(Y));
    }
    template <typename T> static constexpr T Clamp(const T X, const T MinValue, const T MaxValue)
    {
        return X < MinValue ? MinValue : (X < MaxValue ? X : MaxValue);
    }
    template <typename T> static constexpr T Abs(const T A) { return A < T(0) ? -A : A; }
    template <typename T> static constexpr T Sign(const T A)
    {
        return A > T(0) ? T(1) : (A < T(0) ? T(-1) : T(0));
    }
    static bool IsFinite(const float A) { return std::isfinite(A); }
    static bool IsFinite(const double A) { return std::isfinite(A); }

    // Elementary functions: float forms in single precision, double forms in double precision.
    static float Sin(const float F) { return std::sin(F); }
    static double Sin(const double F) { return std::sin(F); }
    // The C remainder (sign of X); 0 when Y is (nearly) zero instead of NaN.
    static float Fmod(float X, float Y);
};
