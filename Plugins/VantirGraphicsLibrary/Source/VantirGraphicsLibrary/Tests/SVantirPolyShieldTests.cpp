/*
 * Exercises a spinning polygon shield: which side a movement hits, how side health affects hits
 * and drawing, and where the side lines land. Movements are given as a start and an end relative
 * to the shield's centre. Rotation is the spin speed times the age that Update accumulates, so a
 * test sets an angle by choosing a speed and advancing the time. Sides are numbered clockwise from
 * straight up, and both GetHitSide and the painted lines use that numbering.
 */
#include "PaintTestUtils.h"
#include "SVantirPolyShield.h"

#include <gtest/gtest.h>

namespace
{
TSharedRef<SVantirPolyShield> MakeShield(const int32 NumSides = 9, const float SpinSpeed = 0.0f,
                                         const FVector2D& Size = FVector2D(100, 100))
{
    return SNew(SVantirPolyShield).Size(Size).NumSides(NumSides).SpinSpeed(SpinSpeed).Thickness(3.0f);
}

// A movement from inside to outside the hit circle of radius 50 along Direction.
int32 HitAlong(const SVantirPolyShield& Shield, const FVector2D& Direction)
{
    // Direction must have unit length. The two points then lie at 40 and 60 from the centre, on
    // either side of the 50 that MakeShield's default width gives, with their midpoint along
    // Direction.
    return Shield.GetHitSide(Direction * 40.0, Direction * 60.0);
}

struct FSideCase
{
    const char* Name;
    // Degrees, passed as the spin speed and reached after one second.
    float Rotation;
    FVector2D Direction;
    int32 Side;
};
} // namespace

TEST(PolyShield, MidpointDirectionPicksTheSideAndABoundaryBelongsToTheNextSide)
{
    // Pointing right is exactly 90 degrees, so the rotation sets the normalised angle exactly.
    const FVector2D Right(1, 0);
    // Nine sides span 40 degrees each, and the side is the wrapped difference of direction and
    // rotation divided by 40, rounded down. Right at rotation 50 gives 90 - 50 = 40 and side 1; at
    // rotation 100 it gives -10, which wraps to 350 and side 8.
    const FSideCase Cases[] = {
        {"straight up", 0.0f, FVector2D(0, -1), 0},
        {"45", 45.0f, Right, 1},
        {"exactly 40", 50.0f, Right, 1},
        {"just below 40", 50.0001f, Right, 0},
        {"359.9", -269.9f, Right, 8},
        {"exactly 360", -270.0f, Right, 0},
        {"negative angle wraps", 100.0f, Right, 8},
        {"a turn of rotation changes nothing", 360.0f + 45.0f, Right, 1},
        {"several turns", -3.0f * 360.0f + 45.0f, Right, 1},
    };
    for (const FSideCase& Case : Cases)
    {
        const TSharedRef<SVantirPolyShield> Shield = MakeShield(9, Case.Rotation);
        Shield->Update(1.0f);
        EXPECT_EQ(HitAlong(*Shield, Case.Direction), Case.Side) << Case.Name;
    }
}

TEST(PolyShield, OnlyMovementsCrossingTheCircleOfHalfTheWidthHit)
{
    const TSharedRef<SVantirPolyShield> Shield = MakeShield();
    EXPECT_EQ(Shield->GetHitSide({0, -10}, {0, -40}), -1) << "inside";
    // The path stays 60 above the centre and so never comes within the radius of 50.
    EXPECT_EQ(Shield->GetHitSide({-80, -60}, {80, -60}), -1) << "passing by";
    EXPECT_EQ(Shield->GetHitSide({0, -70}, {0, -45}), 0) << "coming in";

    // The circle uses half the width, reaching above a flat ellipse.
    const TSharedRef<SVantirPolyShield> Flat = MakeShield(9, 0.0f, FVector2D(100, 40));
    EXPECT_EQ(Flat->GetHitSide({0, -45}, {0, -55}), 0);
    // This crosses the drawn outline, whose top is at y = -20, but both ends lie inside the circle
    // of radius 50.
    EXPECT_EQ(Flat->GetHitSide({0, -15}, {0, -25}), -1);
}

TEST(PolyShield, SideHealthHidesAndFadesSides)
{
    const TSharedRef<SVantirPolyShield> Shield = MakeShield();
    Shield->SetSideHealth(0, 0.0f);
    Shield->SetSideHealth(3, 0.5f);
    // Indices outside 0 to 8 are ignored when set and read back as 0; the eight lines painted
    // below show that no other side was hidden.
    Shield->SetSideHealth(-1, 0.0f);
    Shield->SetSideHealth(9, 0.0f);
    // A side without health lets the movement through and is also left out of the painting.
    EXPECT_EQ(HitAlong(*Shield, FVector2D(0, -1)), -1);
    EXPECT_EQ(Shield->GetSideHealth(-1), 0.0f);
    EXPECT_EQ(Shield->GetSideHealth(9), 0.0f);
    EXPECT_EQ(Shield->GetSideHealth(3), 0.5f);

    FSlateWindowElementList List;
    PaintWidget(*Shield, List, FVector2D(100, 100));
    ASSERT_EQ(List.Num(), 8);
    // Side 0 is skipped, so elements 0, 1 and 2 are sides 1, 2 and 3. The health of 0.5 becomes
    // the alpha.
    EXPECT_EQ(List.GetElement(2).GetTint(), FLinearColor(1, 1, 1, 0.5f)) << "side 3, the third drawn";
    EXPECT_EQ(List.GetElement(0).GetTint(), FLinearColor(1, 1, 1, 1));
}

TEST(PolyShield, PaintsOneWhiteLinePerSideCentredInItsBox)
{
    const TSharedRef<SVantirPolyShield> Shield = MakeShield(4, 0.0f, FVector2D(100, 60));
    Shield->SetRenderOpacity(0.25f);
    FSlateWindowElementList List;
    // Painted in a box larger than its size, at (200, 100), on layer 7.
    PaintWidget(*Shield, List, FVector2D(120, 80), FVector2D(200, 100), 7);
    ASSERT_EQ(List.Num(), 4);
    // The box position plus half the box: 200 + 60 and 100 + 40.
    const FVector2D Center(260, 140);
    // Corners lie at half of the shield's own size, 50 by 30, and not of the larger box. They run
    // clockwise from the top.
    const FVector2D Corners[] = {{0, -30}, {50, 0}, {0, 30}, {-50, 0}};
    for (int32 Side = 0; Side < 4; ++Side)
    {
        SCOPED_TRACE(Side);
        const FSlateDrawElement& Element = List.GetElement(Side);
        EXPECT_EQ(Element.GetElementType(), FSlateDrawElement::EElementType::ET_Line);
        EXPECT_EQ(Element.GetLayer(), 7);
        EXPECT_EQ(Element.GetThickness(), 3.0f);
        EXPECT_TRUE(Element.IsAntialiased());
        EXPECT_EQ(Element.GetTint(), FLinearColor(1, 1, 1, 1)) << "render opacity is not applied";
        const TArray<FVector2D> Points = WindowPoints(Element);
        ASSERT_EQ(Points.Num(), 2);
        EXPECT_NEAR(Points[0].X, Center.X + Corners[Side].X, 1e-4);
        EXPECT_NEAR(Points[0].Y, Center.Y + Corners[Side].Y, 1e-4);
        // The last side closes the polygon by ending at corner 0.
        EXPECT_NEAR(Points[1].X, Center.X + Corners[(Side + 1) % 4].X, 1e-4);
        EXPECT_NEAR(Points[1].Y, Center.Y + Corners[(Side + 1) % 4].Y, 1e-4);
    }
}

TEST(PolyShield, SideEndpointsFollowTheRotation)
{
    const TSharedRef<SVantirPolyShield> Shield = MakeShield(9, 10.0f);
    FVector2D P1;
    FVector2D P2;
    Shield->GetSideEndpoints(0, P1, P2);
    EXPECT_NEAR(P1.X, 0.0, 1e-5);
    EXPECT_NEAR(P1.Y, -50.0, 1e-5);
    // The second corner is 40 degrees clockwise from the top: 50 * sin 40 = 32.14 and -50 * cos 40
    // = -38.30.
    EXPECT_NEAR(P2.X, 32.14, 0.005);
    EXPECT_NEAR(P2.Y, -38.30, 0.005);

    // Four seconds at 10 degrees per second turn the shield by 40 degrees, exactly one side, so
    // straight up now falls on side 8.
    Shield->Update(4.0f);
    FVector2D Q1;
    FVector2D Q2;
    Shield->GetSideEndpoints(0, Q1, Q2);
    EXPECT_NEAR(Q1.X, P2.X, 1e-4) << "one step of spin: side 0 starts where it ended";
    EXPECT_NEAR(Q1.Y, P2.Y, 1e-4);
    EXPECT_EQ(HitAlong(*Shield, FVector2D(0, -1)), 8);
}

TEST(PolyShield, AgeWrapsOnceAtAThousandSeconds)
{
    const TSharedRef<SVantirPolyShield> Shield = MakeShield();
    Shield->Age = 999.8f;
    Shield->Update(0.5f);
    // 999.8 + 0.5 passes 1000 and leaves 0.3. Floats near 1000 are spaced about 0.00006 apart,
    // hence the tolerance.
    EXPECT_NEAR(Shield->Age, 0.3f, 1e-4f);
    Shield->Age = 0.0f;
    Shield->Update(2500.0f);
    // At most one thousand is subtracted per Update, so a single long step can leave the age above
    // the limit.
    EXPECT_EQ(Shield->Age, 1500.0f);
    Shield->Age = 0.0f;
    Shield->Update(1000.0f);
    EXPECT_EQ(Shield->Age, 1000.0f) << "wraps only past 1000";
}

TEST(PolyShield, AShieldWithoutSidesDrawsNothingAndIsNeverHit)
{
    for (const int32 NumSides : {0, -3})
    {
        SCOPED_TRACE(NumSides);
        const TSharedRef<SVantirPolyShield> Shield = MakeShield(NumSides);
        // A negative count is stored as 0, which also leaves the health array empty.
        EXPECT_EQ(Shield->NumSides, 0);
        EXPECT_TRUE(Shield->SideHealth.IsEmpty());
        EXPECT_EQ(Shield->GetHitSide({0, -70}, {0, -45}), -1);
        // Starting from (1, 1) shows that the endpoints are written as zero rather than left
        // untouched.
        FVector2D P1(1, 1);
        FVector2D P2(1, 1);
        Shield->GetSideEndpoints(0, P1, P2);
        EXPECT_EQ(P1, FVector2D(0, 0));
        EXPECT_EQ(P2, FVector2D(0, 0));
        FSlateWindowElementList List;
        PaintWidget(*Shield, List, FVector2D(100, 100));
        EXPECT_EQ(List.Num(), 0);
    }
}

TEST(PolyShield, ConstructionDefaults)
{
    const TSharedRef<SVantirPolyShield> Shield = SNew(SVantirPolyShield);
    EXPECT_EQ(Shield->Size, FVector2D(16, 16));
    EXPECT_EQ(Shield->SpinSpeed, 10.0f);
    EXPECT_EQ(Shield->Thickness, 2.0f);
    EXPECT_EQ(Shield->NumSides, 9);
    EXPECT_EQ(Shield->SideHealth.Num(), 9);
    EXPECT_EQ(Shield->GetClipping(), EWidgetClipping::OnDemand);
    EXPECT_TRUE(Shield->IsVolatile());
    EXPECT_EQ(Shield->ComputeDesiredSize(2.0f), FVector2D(16, 16));
}
