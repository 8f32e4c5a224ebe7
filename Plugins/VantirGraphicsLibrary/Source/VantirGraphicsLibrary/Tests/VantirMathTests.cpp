/*
 * Pins the numeric behaviour of the Vantir maths helpers: angle conversions, random helpers,
 * intersection tests, firing solutions and range fractions. Most tests walk a table of cases and
 * name the failing one, and many expect exact results, so even a reordered float expression can
 * fail them. The random tests share one generator: CountDraws and RecordDraws take a seed, and the
 * expectations tie results to the order and number of draws. The faster or specialised
 * intersection routines are also compared with the general ones, which must give the same answer.
 */
#include "RandomDraws.h"
#include "VantirMath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace
{
struct FVectorCase
{
    FVector2D Vector;
    float Angle;
};

// Compares each component on its own with an absolute tolerance; a tolerance of 0 demands
// equality.
void ExpectNear(const FVector2D& Actual, const FVector2D& Expected, const double Tolerance)
{
    EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
    EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
}
} // namespace

TEST(AngleConvention, ZeroPointsUpAndAnglesGrowClockwise)
{
    // Y grows downwards, so up is (0, -1) and a quarter turn clockwise leads to (1, 0). 360 must
    // give the same vector as 0.
    const FVectorCase Cases[] = {{{0, -1}, 0}, {{1, 0}, 90}, {{0, 1}, 180}, {{-1, 0}, 270}, {{0, -1}, 360}};
    for (const FVectorCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Angle);
        // The radian value is rounded to float first, so the zero component is only nearly zero.
        ExpectNear(Vantir::AngleToVector2D(Case.Angle), Case.Vector, 1e-7);
    }
    // A right angle has to come out exact, while straight up must keep its tiny X. The torpedo
    // test further down depends on that X not being zero.
    EXPECT_EQ(Vantir::AngleToVector2D(90), FVector2D(1, 0));
    EXPECT_NE(Vantir::AngleToVector2D(0).X, 0.0);
}

TEST(AngleConvention, VectorToAngleUsesTheSinglePrecisionInverseOfPi)
{
    // The values fit atan2(Y, X) in degrees plus 90. The zero vector gives 0 + 90 = 90, and (-1,
    // -1) gives -135 + 90 = -45, which is not wrapped to 315. Straight up lands a hair above 0
    // because of the rounded constant.
    const FVectorCase Cases[] = {{{1, 0}, 90.0f}, {{0, 1}, 180.0f},           {{-1, 0}, 270.0f},
                                 {{0, 0}, 90.0f}, {{0, -1}, 2.50447806e-06f}, {{-1, -1}, -44.9999962f},
                                 {{1, 1}, 135.0f}};
    for (const FVectorCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Vector.X << ", " << Case.Vector.Y);
        EXPECT_FLOAT_EQ(Vantir::VectorToAngle(Case.Vector), Case.Angle);
    }
    EXPECT_GT(Vantir::VectorToAngle(FVector2D(0, -1)), 0.0f);
}

TEST(AngleConvention, NormalizeAngleKeepsTheSign)
{
    // The result keeps the sign of the input and stays strictly within a full circle: 725 - 720 =
    // 5, but -370 + 360 = -10 and not 350.
    const float Cases[][2] = {{-30, -30},  {360, 0}, {725, 5},        {370, 10},
                              {-370, -10}, {720, 0}, {359.5f, 359.5f}};
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Vantir::NormalizeAngle(Case[0]), Case[1]) << Case[0];
    }
    // To the bit what the remainder gives, about the full circle, at the zeros and for values without one.
    constexpr float Inf = std::numeric_limits<float>::infinity();
    const float Edges[] = {0.0f, -0.0f, 1e-45f, std::nextafter(360.0f, 0.0f), -std::nextafter(360.0f, 0.0f),
                           360.0f, -360.0f, std::nextafter(360.0f, 1000.0f), 3.4e38f, Inf, -Inf, std::nanf("")};
    for (const float Angle : Edges)
    {
        const float Expected = float(std::fmod(double(Angle), 360.0));
        // Bits are compared because == would accept 0.0 for -0.0 and would reject NaN even when it
        // is expected. An input of -360, for example, must give -0.0, and the infinities must give
        // NaN.
        EXPECT_EQ(std::bit_cast<uint32>(Vantir::NormalizeAngle(Angle)), std::bit_cast<uint32>(Expected)) << Angle;
    }
}

TEST(AngleConvention, RotatingTheVectorOfAnAngleAddsTheAngles)
{
    // A positive angle turns +X towards +Y, which is clockwise with Y pointing down, the same
    // sense in which the angles themselves grow.
    ExpectNear(Vantir::Rotate(FVector2D(1, 0), 90), FVector2D(0, 1), 1e-7);
    ExpectNear(Vantir::Rotate(FVector2D(0, -2), -90), FVector2D(-2, 0), 1e-6);
    ExpectNear(Vantir::Rotate(Vantir::AngleToVector2D(30), 45), Vantir::AngleToVector2D(75), 1e-6);
}

TEST(RandomHelpers, EachHelperTakesItsFixedNumberOfDraws)
{
    // The number of draws is part of each helper's contract: one draw more or less would shift
    // every later value taken from the same seed.
    for (int32 Seed = 1; Seed <= 20; ++Seed)
    {
        SCOPED_TRACE(Seed);
        EXPECT_EQ(CountDraws(Seed, [] { Vantir::RandomizeVector(FVector2D(1, 0), -10, 10); }), 1);
        EXPECT_EQ(
            CountDraws(Seed, [] { Vantir::RandomPointInBox(FBox2D(FVector2D(0, 0), FVector2D(9, 9))); }), 2);
        // Points are drawn in pairs until one is accepted, so the total varies with the seed but
        // stays even and at least 2.
        const int32 UnitVectorDraws = CountDraws(Seed, [] { Vantir::RandVector2D(); });
        EXPECT_GE(UnitVectorDraws, 2);
        EXPECT_EQ(UnitVectorDraws % 2, 0);
        EXPECT_EQ(CountDraws(Seed, [] { Vantir::ComputeFiringSolution({0, 0}, 100, {30, 40}, {5, 5}); }), 0);
    }
}

TEST(RandomHelpers, RandVector2DRejectsPointsOutsideTheRingThenNormalises)
{
    bool bSawRejection = false;
    for (int32 Seed = 1; Seed <= 40; ++Seed)
    {
        SCOPED_TRACE(Seed);
        // 64 values cover 32 tries. The recording must leave the generator at the start of this
        // same sequence, since RandVector2D below is expected to consume these very values.
        const TArray<float> Draws = RecordDraws(Seed, 64);
        int32 Try = 0;
        double X = 0;
        double Y = 0;
        double LengthSquared = 0;
        // Replays the rejection loop on the recorded values. A point is kept when its length lies
        // between about 0.01 and 1; the lower limit keeps the later division away from zero. The
        // limit is a float widened to double, so a plain 0.0001 would be a slightly different
        // bound.
        do
        {
            X = 2.0f * Draws[2 * Try] - 1.0f;
            Y = 2.0f * Draws[2 * Try + 1] - 1.0f;
            LengthSquared = X * X + Y * Y;
            ++Try;
        } while (LengthSquared > 1.0 || LengthSquared < double(0.0001f));
        bSawRejection |= Try > 1;

        const FVector2D Result = Vantir::RandVector2D();
        EXPECT_NEAR(Result.Size(), 1.0, 1e-12);
        EXPECT_NEAR(Result.X, X / std::sqrt(LengthSquared), 1e-15);
        EXPECT_NEAR(Result.Y, Y / std::sqrt(LengthSquared), 1e-15);
        // Try counts the pairs used, so 2 * Try is the first untouched value. If the second try
        // was accepted, draws 0 to 3 are gone and the next must be Draws[4].
        EXPECT_EQ(FMath::FRand(), Draws[2 * Try]);
    }
    // About 21% of tries fall outside the unit circle, so 40 seeds should include a rejection;
    // without one the loop would never have been exercised.
    EXPECT_TRUE(bSawRejection);
}

TEST(RandomHelpers, RandomPointInBoxDrawsYFirst)
{
    // The box starts at the origin, so each coordinate is simply its extent times one draw.
    // Swapping the two draws would move the point for every given seed.
    const TArray<float> Draws = RecordDraws(7, 2);
    const FVector2D Point = Vantir::RandomPointInBox(FBox2D(FVector2D(0, 0), FVector2D(100, 50)));
    EXPECT_EQ(Point.Y, 50.0 * double(Draws[0]));
    EXPECT_EQ(Point.X, 100.0 * double(Draws[1]));
}

TEST(RandomHelpers, RandomizeVectorTurnsByTheDrawnAngle)
{
    const TArray<float> Draws = RecordDraws(11, 1);
    // Linear from the minimum to the maximum: a draw of 0.5 gives -20 + 60 * 0.5 = 10 degrees. The
    // sum is done in float because the comparison below is exact.
    const float Angle = -20.0f + (40.0f - -20.0f) * Draws[0];
    EXPECT_EQ(Vantir::RandomizeVector(FVector2D(3, 4), -20, 40), Vantir::Rotate(FVector2D(3, 4), Angle));
}

TEST(CircleTest, TouchingCirclesDoNotIntersect)
{
    // The comparison is strict: a distance of 10 against radii 5 + 5 is no hit, 9.99 is. Triangles
    // differ, as touching counts for them.
    EXPECT_FALSE(Vantir::DoCirclesIntersect({0, 0}, 5, {10, 0}, 5));
    EXPECT_TRUE(Vantir::DoCirclesIntersect({0, 0}, 5, {9.99, 0}, 5));
    EXPECT_TRUE(Vantir::DoCirclesIntersect({100, 100}, 1, {100, 100}, 1));
}

namespace
{
struct FSegmentCircleCase
{
    const char* Name;
    FVector2D P1;
    FVector2D P2;
    FVector2D Center;
    double Radius;
    bool bHit;
};
} // namespace

TEST(SegmentCircleTest, OnlyBoundaryCrossingsAndTouchesCount)
{
    // A path with both ends inside never meets the boundary and so does not count, yet a
    // zero-length path inside does, and one exactly on the boundary does not. The last row stops
    // 41 pixels from the centre against a radius of 40.999, so a loose tolerance would turn it
    // into a hit.
    const FSegmentCircleCase Cases[] = {
        {"crosses", {-20, 0}, {20, 0}, {0, 0}, 10, true},
        {"starts inside", {0, 0}, {20, 3}, {0, 0}, 10, true},
        {"both ends inside", {-5, 0}, {5, 0}, {0, 0}, 10, false},
        {"zero length inside", {1, 1}, {1, 1}, {0, 0}, 10, true},
        {"zero length on the boundary", {10, 0}, {10, 0}, {0, 0}, 10, false},
        {"vertical", {3, -20}, {3, 20}, {0, 0}, 10, true},
        {"line misses", {-20, 15}, {20, 15}, {0, 0}, 10, false},
        {"ends short of the circle", {-30, 0}, {-15, 0}, {0, 0}, 10, false},
        {"touches", {-20, 10}, {20, 10}, {0, 0}, 10, true},
        // Long paths at field coordinates: the crossing point is computed with an error far above 1e-14.
        {"long diagonal", {100.25, 200.5}, {1700.75, 900.125}, {900.5, 550.3125}, 40, true},
        {"long, nearly vertical", {960, 10}, {961, 1070}, {960.5, 540}, 32, true},
        {"field-wide, both ends inside", {100.5, 540.25}, {1800.5, 541.75}, {950.5, 541}, 900, false},
        {"field-wide, ending short", {100.5, 540.25}, {1000.5, 540.25}, {1041.5, 540.25}, 40.999, false},
    };
    for (const FSegmentCircleCase& Case : Cases)
    {
        EXPECT_EQ(Vantir::DoesLineSegmentIntersectCircle(Case.P1, Case.P2, Case.Center, Case.Radius),
                  Case.bHit)
            << Case.Name;
    }
}

namespace
{
struct FScreenCase
{
    const char* Name;
    FVector2D P1;
    FVector2D P2;
    FVector2D Center;
    double Radius;
    // True when the screen alone may declare the circle clear; false only means that the full test
    // has to decide, not that there is a hit.
    bool bScreened;
};

// The screen may only reject pairs the full test rejects; the screened test always answers as the full one.
void ExpectScreenSafe(const FVector2D& P1, const FVector2D& P2, const FVector2D& Center, const double Radius)
{
    const bool bFull = Vantir::DoesLineSegmentIntersectCircle(P1, P2, Center, Radius);
    EXPECT_FALSE(Vantir::IsCircleSurelyClearOfLineSegment(P1, P2, Center, Radius) && bFull);
    EXPECT_EQ(Vantir::DoesLineSegmentIntersectCircleScreened(P1, P2, Center, Radius), bFull);
}
} // namespace

TEST(SegmentCircleTest, ScreenRejectsOnlyWhatTheFullTestRejects)
{
    // Non-finite input has to leave the decision to the full test, and so do coordinates that are
    // too large and a tiny step far from the origin, even where the circle is plainly clear. In
    // the "within the margin" row the gap is 1040.5 - 1010 - 30 = 0.5, below the margin of about
    // 1.1, so the screen must decline.
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const double NaN = std::nan("");
    // The margin is 2^-12 of the sum of the magnitudes: 1.1 pixels for the pair that sits at the margin.
    const FScreenCase Cases[] = {
        {"far apart", {100, 100}, {110, 104}, {900, 500}, 40, true},
        {"touching the end", {-20, 0}, {-10, 0}, {0, 0}, 10, false},
        {"grazing the side", {-20, 10}, {20, 10}, {0, 0}, 10, false},
        {"a pixel clear", {-20, 11}, {20, 11}, {0, 0}, 10, true},
        {"clear by twice the margin", {1000, 500}, {1010, 500}, {1042.25, 500}, 30, true},
        {"within the margin", {1000, 500}, {1010, 500}, {1040.5, 500}, 30, false},
        {"zero length, clear", {500, 500}, {500, 500}, {560, 500}, 50, true},
        {"zero length, touching", {500, 500}, {500, 500}, {550, 500}, 50, false},
        {"negative radius reaches as far", {-20, 0}, {-5, 0}, {0, 0}, -10, false},
        {"huge coordinates", {1e28, 1e28}, {1e28 + 1e18, 1e28}, {1e28, 1e28 + 5e24}, 1e24, false},
        {"huge and far", {1e28, 1e28}, {1.1e28, 1e28}, {1e28, 3e28}, 1e24, true},
        {"beyond the bounds", {1e31, 1e31}, {1.1e31, 1e31}, {1e31, 3e31}, 1, false},
        {"tiny step far from the origin", {1000, 1000}, {1000 + 1e-10, 1000}, {1000, 1100}, 10, false},
        {"infinite end", {0, 0}, {Inf, 0}, {500, 300}, 10, false},
        {"infinite radius", {0, 0}, {10, 0}, {500, 300}, Inf, false},
        {"NaN end", {0, 0}, {NaN, 0}, {500, 300}, 10, false},
        {"NaN centre", {0, 0}, {10, 0}, {NaN, 300}, 10, false},
        {"NaN radius", {0, 0}, {10, 0}, {500, 300}, NaN, false},
        {"all zero", {0, 0}, {0, 0}, {0, 0}, 0, false},
    };
    for (const FScreenCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Checks the screen's own answer in both directions. The call below would also accept a
        // screen that never rejects anything.
        EXPECT_EQ(Vantir::IsCircleSurelyClearOfLineSegment(Case.P1, Case.P2, Case.Center, Case.Radius),
                  Case.bScreened);
        ExpectScreenSafe(Case.P1, Case.P2, Case.Center, Case.Radius);
    }
}

TEST(SegmentCircleTest, ScreenHoldsAtItsMarginAcrossScales)
{
    // Centres placed just past where the screen starts rejecting, in every direction, beside short and long
    // paths, near-tangent lines and paths that end just short, at field scale and far beyond it.
    std::mt19937 Random(5);
    std::uniform_real_distribution<double> Unit(-1.0, 1.0);
    int32 NumScreened = 0;
    for (const double Size : {1.0, 2000.0, 1e9, 1e25})
    {
        for (int32 Trial = 0; Trial < 4000; ++Trial)
        {
            const FVector2D P1(Size * Unit(Random), Size * Unit(Random));
            // Spreads the path lengths evenly over six orders of magnitude, from Size down to a
            // millionth of it.
            const double Length = Size * std::pow(10.0, -6.0 * std::fabs(Unit(Random)));
            // Every seventh path has zero length.
            const FVector2D P2 = Trial % 7 == 0 ? P1 : P1 + FVector2D(Unit(Random), Unit(Random)) * Length;
            const double Radius = Size * 0.05 * std::fabs(Unit(Random));
            // The sum of magnitudes that the margin is taken from. The centre is placed with the
            // help of this value and is not known yet, so 2 * Size stands in for its two
            // coordinates.
            const double Scale = std::fabs(P1.X) + std::fabs(P1.Y) + std::fabs(P2.X) + std::fabs(P2.Y) +
                                 2.0 * Size + Radius;
            // The radius plus 1 to 1.01 times the margin. With a Scale of 8192 the margin is 2
            // pixels, so the gap beyond the radius is between 2 and 2.02.
            const double Past = Radius + Scale * 0x1p-12 * (1.0 + 0.01 * std::fabs(Unit(Random)));
            const FVector2D Mid = (P1 + P2) * 0.5;
            // Right of, left of, below and above the path's bounding box, in that order.
            const FVector2D Centers[] = {
                {std::max(P1.X, P2.X) + Past, Mid.Y + Unit(Random) * Length},
                {std::min(P1.X, P2.X) - Past, P1.Y},
                {P2.X, std::max(P1.Y, P2.Y) + Past},
                {Mid.X + Unit(Random) * Radius, std::min(P1.Y, P2.Y) - Past},
            };
            for (const FVector2D& Center : Centers)
            {
                NumScreened += Vantir::IsCircleSurelyClearOfLineSegment(P1, P2, Center, Radius) ? 1 : 0;
                ExpectScreenSafe(P1, P2, Center, Radius);
            }
        }
    }
    // If the screen had never rejected a circle, the checks in the loop would have held without
    // testing its margin.
    EXPECT_GT(NumScreened, 0);
}

TEST(SegmentCircleTest, TorpedoFiredStraightUpHitsARock)
{
    // One frame of a torpedo from a ship at rest facing up: the path is vertical but for a few 1e-7 pixels.
    const FVector2D Step = Vantir::AngleToVector2D(0) * (600.0 / 60.0);
    // With an exactly vertical step the checks below would no longer cover the nearly vertical
    // path they are meant for, so the test stops here.
    ASSERT_NE(Step.X, 0.0);
    const FVector2D Starts[] = {{960, 540}, {300.5, 800.25}, {1919, 1}};
    for (const FVector2D& Start : Starts)
    {
        SCOPED_TRACE(testing::Message() << Start.X << ", " << Start.Y);
        // The path ends 2 pixels from the centre, inside the radius of 5, and starts about 10.2
        // away, so it crosses the boundary once.
        EXPECT_TRUE(
            Vantir::DoesLineSegmentIntersectCircle(Start, Start + Step, Start + FVector2D(2, -10), 5));
        // Both ends outside, passing through the rock's edge.
        EXPECT_TRUE(
            Vantir::DoesLineSegmentIntersectCircle(Start, Start + Step, Start + FVector2D(-9, -5), 9.5));
        // The circle's edge stays 20 - 12 = 8 pixels to the right of the path.
        EXPECT_FALSE(
            Vantir::DoesLineSegmentIntersectCircle(Start, Start + Step, Start + FVector2D(20, -5), 12));
    }
}

TEST(SegmentCircleTest, OnSegmentToleranceScalesWithTheSegment)
{
    const FVector2D P1(100, 200);
    const FVector2D P2(1700, 1000);
    // The midpoint and the end itself are on the segment. The third point lies on the extended
    // line but about 0.001 past the end, and the fourth is 0.01 off to the side; both must fail
    // despite a tolerance that grows with the length. A zero-length segment still contains its own
    // point.
    EXPECT_TRUE(Vantir::IsPointOnLineSegment(P1, P2, 900, 600));
    EXPECT_TRUE(Vantir::IsPointOnLineSegment(P1, P2, 1700, 1000));
    EXPECT_FALSE(Vantir::IsPointOnLineSegment(P1, P2, 1700.001, 1000.0005));
    EXPECT_FALSE(Vantir::IsPointOnLineSegment(P1, P2, 900, 600.01));
    EXPECT_TRUE(Vantir::IsPointOnLineSegment(P1, P1, 100, 200));
}

namespace
{
// Clockwise on the screen: nose, right rear corner, left rear corner.
const FVector2D Ship[3] = {{0, -10}, {8, 10}, {-8, 10}};

struct FSegmentTriangleCase
{
    const char* Name;
    FVector2D P1;
    FVector2D P2;
    bool bHit;
};
} // namespace

TEST(TriangleTest, SegmentAgainstTriangle)
{
    // Unlike with circles, a path wholly inside counts as a hit. The parallel case is the right
    // edge moved 5 pixels sideways: its bounding box still overlaps the ship's, so only a check
    // along the edge's normal can tell the two apart.
    const FSegmentTriangleCase Cases[] = {
        {"wholly inside", {0, 0}, {1, 2}, true},
        {"ends exactly at a vertex", {0, -30}, {0, -10}, true},
        {"parallel to an edge, outside", {5, -10}, {13, 10}, false},
        {"crosses", {-20, 0}, {20, 0}, true},
        {"far away", {30, 30}, {40, 40}, false},
        {"behind the rear edge", {-20, 11}, {20, 11}, false},
        {"a point inside", {1, 1}, {1, 1}, true},
    };
    for (const FSegmentTriangleCase& Case : Cases)
    {
        EXPECT_EQ(Vantir::DoesLineSegmentIntersectTriangle(Case.P1, Case.P2, Ship), Case.bHit) << Case.Name;
    }
}

TEST(TriangleTest, SegmentAgreesWithItsFlatTriangle)
{
    // The segment test must decide as the triangle test does on the flat triangle P1, P2, P2, down to the
    // touching, zero-length and non-finite paths.
    const double Inf = std::numeric_limits<double>::infinity();
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    // Each of the 19 points is paired with every one, itself included, which gives 361 paths. The
    // ship's three corners are among them to produce exact touches. For the infinite and NaN
    // points no particular answer is required, only the same one from both functions.
    const FVector2D Ends[] = {{0, 0},   {1, 2},    {0, -30},  {0, -10}, {5, -10},   {13, 10}, {-20, 0},
                              {20, 0},  {30, 30},  {-20, 11}, {20, 11}, {8, 10},    {-8, 10}, {4, 0},
                              {Inf, 0}, {0, -Inf}, {NaN, 1},  {1, NaN}, {-Inf, Inf}};
    for (const FVector2D& P1 : Ends)
    {
        for (const FVector2D& P2 : Ends)
        {
            // The first three points form one triangle and the last three the other; repeating P2
            // flattens the first into the segment.
            const FVector2D Points[6] = {P1, P2, P2, Ship[0], Ship[1], Ship[2]};
            EXPECT_EQ(Vantir::DoesLineSegmentIntersectTriangle(P1, P2, Ship),
                      Vantir::DoTrianglesIntersect(Points))
                << "(" << P1.X << ", " << P1.Y << ") to (" << P2.X << ", " << P2.Y << ")";
        }
    }
}

TEST(TriangleTest, TriangleAgainstTriangle)
{
    const auto Intersect = [](const FVector2D(&Other)[3])
    {
        const FVector2D Points[6] = {Ship[0], Ship[1], Ship[2], Other[0], Other[1], Other[2]};
        return Vantir::DoTrianglesIntersect(Points);
    };
    EXPECT_TRUE(Intersect(Ship));
    // Lies wholly inside the ship, so no edges cross and containment alone must count.
    EXPECT_TRUE(Intersect({{0, -1}, {1, 1}, {-1, 1}}));
    EXPECT_TRUE(Intersect({{0, 10}, {8, 30}, {-8, 30}})) << "touching at a corner";
    EXPECT_FALSE(Intersect({{0, 11}, {8, 31}, {-8, 31}}));
    // The ship's outline moved 20 pixels to the right, which leaves a gap of 4 between the rear
    // corners at 8 and 12.
    EXPECT_FALSE(Intersect({{20, -10}, {28, 10}, {12, 10}}));
}

TEST(FiringSolution, AimsWhereTheTargetWillBe)
{
    // A target at rest needs no lead: the aim is its offset divided by the distance, (30, 40) /
    // 50.
    ExpectNear(Vantir::ComputeFiringSolution({0, 0}, 100, {30, 40}, {0, 0}), FVector2D(0.6, 0.8), 1e-15);
    // Target crossing at half the projectile speed: the shot must lead by 30 degrees.
    ExpectNear(Vantir::ComputeFiringSolution({10, 10}, 100, {110, 10}, {0, 50}),
               FVector2D(std::sqrt(0.75), 0.5), 1e-12);
    // Fleeing faster than the shot: t is negative and the aim still comes out, without a draw.
    EXPECT_EQ(CountDraws(3,
                         [] {
                             // The check runs inside the counted lambda, so the zero draws show
                             // that this aim was computed and did not come from the random
                             // fallback.
                             ExpectNear(Vantir::ComputeFiringSolution({0, 0}, 100, {100, 0}, {200, 0}),
                                        FVector2D(-1, 0), 1e-15);
                         }),
              0);
}

TEST(FiringSolution, DegenerateCasesStayFinite)
{
    // As fast as the shot and moving away: the root's denominator is zero; aim straight at the target.
    const FVector2D Same = Vantir::ComputeFiringSolution({0, 0}, 100, {100, 0}, {100, 0});
    // The tolerance of 0 asks for exactly (1, 0).
    ExpectNear(Same, FVector2D(1, 0), 0);
    // The offset is (30, 40) and the velocity has the same direction with a length of 50, equal to
    // the shot's speed, so this is the same degenerate case away from the axes.
    const FVector2D Diagonal = Vantir::ComputeFiringSolution({5, 5}, 50, {35, 45}, {30, 40});
    EXPECT_TRUE(FMath::IsFinite(Diagonal.X) && FMath::IsFinite(Diagonal.Y));
    ExpectNear(Diagonal, FVector2D(0.6, 0.8), 1e-15);

    // No solution (the target sits on the launch point): a random unit vector.
    const int32 Draws =
        CountDraws(5,
                   []
                   {
                       const FVector2D Aim = Vantir::ComputeFiringSolution({7, 7}, 100, {7, 7}, {1, 0});
                       EXPECT_NEAR(Aim.Size(), 1.0, 1e-12);
                   });
    // The pattern of RandVector2D: whole pairs of draws, at least one pair.
    EXPECT_GE(Draws, 2);
    EXPECT_EQ(Draws % 2, 0);
}

TEST(RangePct, IsNotClamped)
{
    // (45000 - 30000) / (150000 - 30000) = 0.125. Values outside the range run on linearly, to
    // about -0.083 for 20000 and 1.083 for 160000, so a caller that needs 0 to 1 has to clamp.
    EXPECT_FLOAT_EQ(Vantir::GetRangePct(45000, 30000, 150000), 0.125f);
    EXPECT_LT(Vantir::GetRangePct(20000, 30000, 150000), 0.0f);
    EXPECT_GT(Vantir::GetRangePct(160000, 30000, 150000), 1.0f);
}
