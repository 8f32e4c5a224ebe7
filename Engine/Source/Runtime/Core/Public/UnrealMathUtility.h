#pragma once

#include "CoreTypes.h"

#include <cmath>
#include <type_traits>

#define UE_PI (3.1415926535897932f)
#define UE_DOUBLE_PI (3.141592653589793238462643383279502884197169399)
#define UE_TWO_PI (6.28318530717958647692f)
#define UE_HALF_PI (1.57079632679489661923f)
#define UE_INV_PI (0.31830988618f)
#define UE_SMALL_NUMBER (1.e-8f)
#define UE_KINDA_SMALL_NUMBER (1.e-4f)
#define UE_BIG_NUMBER (3.4e+38f)
#define UE_DOUBLE_SMALL_NUMBER (1.e-8)
#define UE_DOUBLE_KINDA_SMALL_NUMBER (1.e-4)
#define UE_DELTA (0.00001f)
#define SMALL_NUMBER UE_SMALL_NUMBER
#define KINDA_SMALL_NUMBER UE_KINDA_SMALL_NUMBER
#define BIG_NUMBER UE_BIG_NUMBER

#define MAX_int8 ((int8)0x7f)
#define MAX_uint8 ((uint8)0xff)
#define MAX_int16 ((int16)0x7fff)
#define MAX_uint16 ((uint16)0xffff)
#define MAX_int32 ((int32)0x7fffffff)
#define MIN_int32 ((int32)0x80000000)
#define MAX_uint32 ((uint32)0xffffffff)
#define MAX_int64 ((int64)0x7fffffffffffffff)
#define MAX_flt (3.402823466e+38F)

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
    static float TruncToFloat(const float F) { return std::trunc(F); }
    static double TruncToDouble(const double F) { return std::trunc(F); }
    static int32 FloorToInt(const float F) { return SaturateToInt32(std::floor(F)); }
    static int32 FloorToInt(const double F) { return SaturateToInt32(std::floor(F)); }
    static float FloorToFloat(const float F) { return std::floor(F); }
    static double FloorToDouble(const double F) { return std::floor(F); }
    static int32 CeilToInt(const float F) { return SaturateToInt32(std::ceil(F)); }
    static int32 CeilToInt(const double F) { return SaturateToInt32(std::ceil(F)); }
    static float CeilToFloat(const float F) { return std::ceil(F); }
    static double CeilToDouble(const double F) { return std::ceil(F); }
    // floor(F + 0.5f): halves round upward (-2.5 gives -2).
    static int32 RoundToInt(const float F) { return FloorToInt(F + 0.5f); }
    static int32 RoundToInt(const double F) { return FloorToInt(F + 0.5); }
    static float RoundToFloat(const float F) { return FloorToFloat(F + 0.5f); }
    static double RoundToDouble(const double F) { return FloorToDouble(F + 0.5); }
    // Halves away from zero, decided on the exact fraction (0.49999997f stays 0).
    static float RoundHalfFromZero(float F);
    static double RoundHalfFromZero(double F);
    static float Frac(const float F) { return F - FloorToFloat(F); }
    static float Fractional(const float F) { return F - TruncToFloat(F); }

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
    template <typename T> static constexpr T Min3(const T A, const T B, const T C)
    {
        return Min(Min(A, B), C);
    }
    template <typename T> static constexpr T Max3(const T A, const T B, const T C)
    {
        return Max(Max(A, B), C);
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
    template <typename T> static constexpr T Square(const T A) { return A * A; }
    template <typename T> static constexpr T Cube(const T A) { return A * A * A; }
    template <typename T, typename U> static constexpr T Lerp(const T& A, const T& B, const U& Alpha)
    {
        return static_cast<T>(A + Alpha * (B - A));
    }
    template <typename T> static constexpr bool IsWithin(const T& Value, const T& MinValue, const T& MaxValue)
    {
        return Value >= MinValue && Value < MaxValue;
    }
    template <typename T>
    static constexpr bool IsWithinInclusive(const T& Value, const T& MinValue, const T& MaxValue)
    {
        return Value >= MinValue && Value <= MaxValue;
    }
    static bool IsNearlyEqual(const float A, const float B, const float Tolerance = UE_SMALL_NUMBER)
    {
        return Abs(A - B) <= Tolerance;
    }
    static bool IsNearlyEqual(const double A, const double B, const double Tolerance = UE_DOUBLE_SMALL_NUMBER)
    {
        return Abs(A - B) <= Tolerance;
    }
    static bool IsNearlyZero(const float A, const float Tolerance = UE_SMALL_NUMBER)
    {
        return Abs(A) <= Tolerance;
    }
    static bool IsNearlyZero(const double A, const double Tolerance = UE_DOUBLE_SMALL_NUMBER)
    {
        return Abs(A) <= Tolerance;
    }
    static bool IsFinite(const float A) { return std::isfinite(A); }
    static bool IsFinite(const double A) { return std::isfinite(A); }
    static bool IsNaN(const float A) { return std::isnan(A); }
    static bool IsNaN(const double A) { return std::isnan(A); }
    static bool IsPowerOfTwo(const uint32 Value) { return Value != 0 && (Value & (Value - 1)) == 0; }

    // Elementary functions: float forms in single precision, double forms in double precision.
    static float Sqrt(const float F) { return std::sqrt(F); }
    static double Sqrt(const double F) { return std::sqrt(F); }
    static float InvSqrt(const float F) { return 1.0f / std::sqrt(F); }
    static double InvSqrt(const double F) { return 1.0 / std::sqrt(F); }
    static float Sin(const float F) { return std::sin(F); }
    static double Sin(const double F) { return std::sin(F); }
    static float Cos(const float F) { return std::cos(F); }
    static double Cos(const double F) { return std::cos(F); }
    static void SinCos(float* OutSin, float* OutCos, const float F)
    {
        *OutSin = std::sin(F);
        *OutCos = std::cos(F);
    }
    static void SinCos(double* OutSin, double* OutCos, const double F)
    {
        *OutSin = std::sin(F);
        *OutCos = std::cos(F);
    }
    static float Tan(const float F) { return std::tan(F); }
    static double Tan(const double F) { return std::tan(F); }
    static float Asin(const float F) { return std::asin(F); }
    static double Asin(const double F) { return std::asin(F); }
    static float Acos(const float F) { return std::acos(F); }
    static double Acos(const double F) { return std::acos(F); }
    static float Atan(const float F) { return std::atan(F); }
    static double Atan(const double F) { return std::atan(F); }
    static float Atan2(const float Y, const float X) { return std::atan2(Y, X); }
    static double Atan2(const double Y, const double X) { return std::atan2(Y, X); }
    // The C remainder (sign of X); 0 when Y is (nearly) zero instead of NaN.
    static float Fmod(float X, float Y);
    static double Fmod(double X, double Y);
    static float Exp(const float F) { return std::exp(F); }
    static double Exp(const double F) { return std::exp(F); }
    static float Loge(const float F) { return std::log(F); }
    static double Loge(const double F) { return std::log(F); }
    static float LogX(const float Base, const float F) { return Loge(F) / Loge(Base); }
    static float Log2(const float F) { return std::log2(F); }
    static float Pow(const float A, const float B) { return std::pow(A, B); }
    static double Pow(const double A, const double B) { return std::pow(A, B); }

    static constexpr float DegreesToRadians(const float Degrees) { return Degrees * (UE_PI / 180.f); }
    static constexpr double DegreesToRadians(const double Degrees)
    {
        return Degrees * (UE_DOUBLE_PI / 180.0);
    }
    static constexpr float RadiansToDegrees(const float Radians) { return Radians * (180.f / UE_PI); }
    static constexpr double RadiansToDegrees(const double Radians)
    {
        return Radians * (180.0 / UE_DOUBLE_PI);
    }
};
