#include "CoreMinimal.h"

#include <cstring>
#include <limits>
#include <gtest/gtest.h>

namespace
{
// The reference draw, computed from the raw value of the shared sequence to check FRand against it.
float ReferenceDraw()
{
    return static_cast<float>(FMath::Rand() & 0x7FFF) * 3.0518509e-05f;
}

uint32 Bits(const float F)
{
    uint32 B;
    std::memcpy(&B, &F, sizeof(B));
    return B;
}
} // namespace

TEST(FMathRandom, DrawsMatchTheCRuntimeSequenceBitForBit)
{
    constexpr int32 Count = 200;
    float Draws[Count];
    FMath::RandInit(7);
    for (float& Draw : Draws)
    {
        Draw = FMath::FRand();
    }
    FMath::RandInit(7);
    for (const float Draw : Draws)
    {
        ASSERT_EQ(Bits(Draw), Bits(ReferenceDraw()));
        ASSERT_GE(Draw, 0.f);
        ASSERT_LE(Draw, 1.f);
    }
}

TEST(FMathRandom, RangeDrawsUseOneDrawInTheirPrecision)
{
    FMath::RandInit(11);
    const float F = FMath::FRandRange(-3.5f, 10.25f);
    const double D = FMath::FRandRange(-3.5, 10.25);
    const int32 I = FMath::RandRange(2, 5);
    FMath::RandInit(11);
    const float FirstDraw = ReferenceDraw();
    EXPECT_EQ(Bits(F), Bits(-3.5f + (10.25f - -3.5f) * FirstDraw));
    EXPECT_EQ(D, -3.5 + (10.25 - -3.5) * static_cast<double>(ReferenceDraw()));
    EXPECT_EQ(I, 2 + FMath::Min(static_cast<int32>(ReferenceDraw() * 4.f), 3));
}

TEST(FMathRandom, RandHelperTakesOneDrawAndNoneBelowOne)
{
    FMath::RandInit(3);
    EXPECT_EQ(FMath::RandHelper(0), 0);
    EXPECT_EQ(FMath::RandHelper(-5), 0);
    EXPECT_EQ(FMath::RandRange(4, 3), 4);
    const int32 Index = FMath::RandHelper(10);
    const float Next = FMath::FRand();

    FMath::RandInit(3);
    const float First = ReferenceDraw();
    EXPECT_EQ(Index, FMath::Min(static_cast<int32>(First * 10.f), 9));
    EXPECT_EQ(Bits(Next), Bits(ReferenceDraw()));

    // The largest draw times N can reach N; the result stays below it.
    for (int32 Draw = 0; Draw < 2000; ++Draw)
    {
        const int32 Value = FMath::RandHelper(3);
        ASSERT_GE(Value, 0);
        ASSERT_LE(Value, 2);
    }
}

TEST(FMathRounding, HalvesUpwardAndAwayFromZero)
{
    struct FCase
    {
        float Value;
        int32 RoundToInt;
        float RoundHalfFromZero;
    };
    const FCase Cases[] = {
        {2.5f, 3, 3.f}, {2.49f, 2, 2.f}, {-2.5f, -2, -3.f}, {-2.51f, -3, -3.f},
        {0.f, 0, 0.f},  {-0.4f, 0, 0.f}, {7.5f, 8, 8.f},    {0.49999997f, 1, 0.f},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(FMath::RoundToInt(Case.Value), Case.RoundToInt) << Case.Value;
        EXPECT_EQ(FMath::RoundHalfFromZero(Case.Value), Case.RoundHalfFromZero) << Case.Value;
    }
    EXPECT_EQ(FMath::FloorToInt(-1.5f), -2);
    EXPECT_EQ(FMath::TruncToInt(-1.5f), -1);
    EXPECT_EQ(FMath::CeilToInt(1.2f), 2);
}

TEST(FMathHelpers, ClampSignFmodAndVectors)
{
    EXPECT_EQ(FMath::Clamp(5, 0, 3), 3);
    EXPECT_EQ(FMath::Clamp(-1.f, 0.f, 3.f), 0.f);
    EXPECT_EQ(FMath::Sign(-2.f), -1.f);
    EXPECT_FLOAT_EQ(FMath::Fmod(-370.f, 360.f), -10.f);
    EXPECT_EQ(FMath::Fmod(1.f, 0.f), 0.f);
    EXPECT_EQ(FMath::Max(2, 3.5), 3.5);

    const FVector2D V(3.0, 4.0);
    EXPECT_EQ(V.Size(), 5.0);
    EXPECT_EQ(V | FVector2D(1.0, 2.0), 11.0);
    EXPECT_TRUE(V.GetSafeNormal().Equals(FVector2D(0.6, 0.8)));
    EXPECT_EQ(FVector2D::ZeroVector.GetSafeNormal(), FVector2D::ZeroVector);
    EXPECT_EQ(FVector2D::Distance(FVector2D(1.0, 1.0), FVector2D(4.0, 5.0)), 5.0);
    EXPECT_EQ(-V * 2.0, FVector2D(-6.0, -8.0));
    EXPECT_EQ(FVector2f(FVector2D(0.1, 0.2)).X, 0.1f);

    const FBox2D Default;
    EXPECT_FALSE(Default.bIsValid);
    const FBox2D Box(FVector2D(0.0, 0.0), FVector2D(100.0, 50.0));
    EXPECT_TRUE(Box.bIsValid);
    EXPECT_EQ(Box.GetCenter(), FVector2D(50.0, 25.0));
    EXPECT_EQ(Box.GetSize(), FVector2D(100.0, 50.0));
    EXPECT_TRUE(Box.IsInside(FVector2D(1.0, 1.0)));
    EXPECT_FALSE(Box.IsInside(FVector2D(0.0, 1.0)));

    EXPECT_EQ(FMargin(1.f, 2.f).Right, 1.f);
    EXPECT_EQ(FMargin(1.f, 2.f, 3.f, 4.f).GetDesiredSize(), FVector2D(4.0, 6.0));
    EXPECT_EQ(FLinearColor::White.CopyWithNewOpacity(0.5f), FLinearColor(1.f, 1.f, 1.f, 0.5f));
    EXPECT_EQ(FLinearColor(1.f, 0.5f, 0.f, 1.f) * 0.5f, FLinearColor(0.5f, 0.25f, 0.f, 0.5f));
}

TEST(FMathRounding, ConversionsToIntegersSaturateInsteadOfOverflowing)
{
    const float Infinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(FMath::RoundToInt(2.5f), 3);
    EXPECT_EQ(FMath::RoundToInt(-2.5f), -2);
    EXPECT_EQ(FMath::RoundToInt(Infinity), INT32_MAX);
    EXPECT_EQ(FMath::FloorToInt(-Infinity), INT32_MIN);
    EXPECT_EQ(FMath::TruncToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(FMath::CeilToInt(1.0e12), INT32_MAX);
    EXPECT_EQ(FMath::TruncToInt(-7.9), -7);
}
