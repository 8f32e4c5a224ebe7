#include "Geometry.h"
#include "WidgetTransform.h"

#include <gtest/gtest.h>

namespace
{
void ExpectMatrix(const FSlateRenderTransform& Transform, const float M00, const float M01, const float M10,
                  const float M11)
{
    float A, B, C, D;
    Transform.GetMatrix().GetMatrix(A, B, C, D);
    EXPECT_NEAR(A, M00, 1e-6f);
    EXPECT_NEAR(B, M01, 1e-6f);
    EXPECT_NEAR(C, M10, 1e-6f);
    EXPECT_NEAR(D, M11, 1e-6f);
}

void ExpectPoint(const FVector2f& Actual, const float X, const float Y)
{
    EXPECT_NEAR(Actual.X, X, 1e-4f);
    EXPECT_NEAR(Actual.Y, Y, 1e-4f);
}
} // namespace

TEST(WidgetTransform, ConvertsScaleShearRotationTranslation)
{
    struct FCase
    {
        FWidgetTransform Transform;
        float M00, M01, M10, M11;
    };
    const FCase Cases[] = {
        {FWidgetTransform(), 1.f, 0.f, 0.f, 1.f},
        {FWidgetTransform(FVector2D(0, 0), FVector2D(1, 1), FVector2D(0, 0), 90.f), 0.f, 1.f, -1.f, 0.f},
        {FWidgetTransform(FVector2D(0, 0), FVector2D(2, 3), FVector2D(0, 0), 0.f), 2.f, 0.f, 0.f, 3.f},
        {FWidgetTransform(FVector2D(0, 0), FVector2D(2, 3), FVector2D(0, 0), 180.f), -2.f, 0.f, 0.f, -3.f},
        // A 45 degree shear of X gives a factor of 1: y moves x by y.
        {FWidgetTransform(FVector2D(0, 0), FVector2D(1, 1), FVector2D(45, 0), 0.f), 1.f, 0.f, 1.f, 1.f},
        {FWidgetTransform(FVector2D(0, 0), FVector2D(1, 1), FVector2D(0, 45), 0.f), 1.f, 1.f, 0.f, 1.f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Transform.Angle);
        ExpectMatrix(Case.Transform.ToSlateRenderTransform(), Case.M00, Case.M01, Case.M10, Case.M11);
    }

    const FSlateRenderTransform Moved =
        FWidgetTransform(FVector2D(5.25, -3), FVector2D(1, 1), FVector2D(0, 0), 0.f).ToSlateRenderTransform();
    EXPECT_EQ(Moved.GetTranslation(), FVector2f(5.25f, -3.f));
}

TEST(SlateRenderTransform, ConcatenatesInOrderAndInverts)
{
    const FSlateRenderTransform Rotate =
        FWidgetTransform(FVector2D(0, 0), FVector2D(1, 1), FVector2D(0, 0), 90.f).ToSlateRenderTransform();
    const FSlateRenderTransform Move(FVector2f(10.f, 0.f));

    // Rotate (1, 0) to (0, 1), then move it.
    ExpectPoint(Rotate.Concatenate(Move).TransformPoint(FVector2f(1.f, 0.f)), 10.f, 1.f);
    // Move to (11, 0), then rotate to (0, 11).
    ExpectPoint(Move.Concatenate(Rotate).TransformPoint(FVector2f(1.f, 0.f)), 0.f, 11.f);

    const FSlateRenderTransform Both = Rotate.Concatenate(Move);
    ExpectPoint(Both.Inverse().TransformPoint(Both.TransformPoint(FVector2f(3.f, -7.f))), 3.f, -7.f);
}

TEST(Geometry, RenderTransformTurnsAboutThePivot)
{
    const FGeometry Parent =
        FGeometry::MakeRoot(FVector2D(1920, 1080)).MakeChild(FVector2D(100, 200), FVector2D(500, 500));
    const FSlateRenderTransform Quarter =
        FWidgetTransform(FVector2D(0, 0), FVector2D(1, 1), FVector2D(0, 0), 90.f).ToSlateRenderTransform();
    const FGeometry Child =
        Parent.MakeChild(FVector2D(40, 30), FVector2D(20, 10), Quarter, FVector2D(0.5, 0.5));

    const FSlateRenderTransform& ToWindow = Child.GetAccumulatedRenderTransform();
    const FVector2f Pivot(100.f + 40.f + 10.f, 200.f + 30.f + 5.f);
    // The pivot stays; one unit right of it lands one unit below it.
    ExpectPoint(ToWindow.TransformPoint(FVector2f(10.f, 5.f)), Pivot.X, Pivot.Y);
    ExpectPoint(ToWindow.TransformPoint(FVector2f(11.f, 5.f)), Pivot.X, Pivot.Y + 1.f);
    EXPECT_EQ(Child.GetLocalSize(), FVector2D(20, 10));

    // Without a transform the child is only placed; the absolute box follows the accumulated transform.
    const FGeometry Plain = Parent.MakeChild(FVector2D(40, 30), FVector2D(20, 10));
    EXPECT_EQ(Plain.GetAbsolutePosition(), FVector2D(140, 230));
    EXPECT_EQ(Plain.GetAbsoluteSize(), FVector2D(20, 10));
}
