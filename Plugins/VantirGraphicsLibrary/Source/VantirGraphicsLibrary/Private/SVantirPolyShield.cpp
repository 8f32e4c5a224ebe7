/*
 * Models and paints a spinning polygon whose sides each have their own health, and finds the side
 * that a line segment strikes. Age times SpinSpeed is the rotation in degrees, and
 * GetSideEndpoints, GetHitSide and OnPaint share it, so the side reported is the side drawn. A
 * side with health above zero is painted, with its health as alpha, and can be hit. Coordinates
 * are relative to the shield's centre until OnPaint adds half the widget's size.
 */
#include "SVantirPolyShield.h"

#include "SegmentPoints.h"
#include "SlateDrawElement.h"
#include "VantirMath.h"

#include <cmath>

namespace
{
constexpr float AgeWrap = 1000.0f;
constexpr float InvFullTurn = 0.0027777778f;
} // namespace

SVantirPolyShield::~SVantirPolyShield() = default;

void SVantirPolyShield::Construct(const FArguments& InArgs)
{
    Size = InArgs._Size.Get();
    SpinSpeed = InArgs._SpinSpeed.Get();
    Thickness = InArgs._Thickness.Get();
    // A negative count becomes 0, which the other methods treat as no shield at all.
    NumSides = FMath::Max(InArgs._NumSides.Get(), 0);
    SideHealth.Init(1.0f, NumSides);
    Age = 0.0f;
}

void SVantirPolyShield::Update(const float DeltaTime)
{
    Age += DeltaTime;
    if (Age > AgeWrap)
    {
        // Subtracting keeps the overshoot, 1000.25 becoming 0.25. The bound keeps Age small enough
        // for a frame's DeltaTime not to be lost in float rounding.
        Age -= AgeWrap;
    }
}

FVector2D SVantirPolyShield::GetCorner(const float Angle) const
{
    const FVector2D Direction = Vantir::AngleToVector2D(Angle);
    // Size holds full diameters, so corners lie on an ellipse when X and Y differ. With Size (100,
    // 60), angle 0 gives (0, -30) and angle 90 gives (50, 0).
    return FVector2D(Direction.X * Size.X / 2.0, Direction.Y * Size.Y / 2.0);
}

void SVantirPolyShield::GetSideEndpoints(const int32 Side, FVector2D& OutP1, FVector2D& OutP2) const
{
    if (NumSides <= 0)
    {
        OutP1 = OutP2 = FVector2D(0.0, 0.0);
        return;
    }
    const float Step = 360.0f / float(NumSides);
    // With six sides Step is 60, so at Age 0 side 2 runs from 120 to 180 degrees.
    const float A0 = Age * SpinSpeed + float(Side) * Step;
    const float A1 = Step + A0;
    OutP1 = GetCorner(A0);
    OutP2 = GetCorner(A1);
}

float SVantirPolyShield::GetSideHealth(const int32 Side) const
{
    // An index out of range reads as a destroyed side, so the -1 from GetHitSide can be passed in
    // directly.
    return SideHealth.IsValidIndex(Side) ? SideHealth[Side] : 0.0f;
}

void SVantirPolyShield::SetSideHealth(const int32 Side, const float Health)
{
    if (SideHealth.IsValidIndex(Side))
    {
        SideHealth[Side] = Health;
    }
}

int32 SVantirPolyShield::GetHitSide(const FVector2D& P1, const FVector2D& P2) const
{
    if (NumSides <= 0 || SideHealth.IsEmpty())
    {
        return -1;
    }
    // Tests the circle of diameter Size.X, not the straight sides. A segment with two distinct
    // ends that lies wholly inside the circle crosses nothing and is no hit.
    if (!Vantir::DoesLineSegmentIntersectCircle(P1, P2, FVector2D(0.0, 0.0), Size.X * 0.5))
    {
        return -1;
    }
    const FVector2D Midpoint((P1.X + P2.X) * 0.5, (P1.Y + P2.Y) * 0.5);
    // The side is chosen by the bearing of the segment's midpoint, not of the crossing point.
    // Taking off the rotation puts the start of side 0 at angle 0.
    float Angle = Vantir::VectorToAngle(Midpoint) - Age * SpinSpeed;
    if (!FMath::IsFinite(Angle))
    {
        return -1;
    }
    // A turn at a time, as long as a turn still changes the value; beyond that the remainder is exact.
    while (Angle < 0.0f)
    {
        const float Next = Angle + 360.0f;
        // Near -1e10 floats are 1024 apart, so adding 360 rounds back to the same value and the
        // loop would never end.
        if (Next == Angle)
        {
            Angle = std::fmod(Angle, 360.0f) + 360.0f;
            break;
        }
        Angle = Next;
    }
    while (Angle > 360.0f)
    {
        const float Next = Angle - 360.0f;
        if (Next == Angle)
        {
            Angle = std::fmod(Angle, 360.0f);
            break;
        }
        Angle = Next;
    }
    // With six sides, 130 degrees gives 6 * 130 / 360 = 2.17, side 2. Exactly 360 passes the loop
    // above and gives about 6, which is past the last side and wraps to 0.
    int32 Side = FMath::FloorToInt(float(NumSides) * Angle * InvFullTurn);
    if (Side >= NumSides || Side < 0)
    {
        Side = 0;
    }
    // A destroyed side lets the segment through.
    return (SideHealth.IsValidIndex(Side) && SideHealth[Side] > 0.0f) ? Side : -1;
}

FVector2D SVantirPolyShield::ComputeDesiredSize(const float LayoutScaleMultiplier) const
{
    (void)LayoutScaleMultiplier;
    return Size;
}

int32 SVantirPolyShield::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry,
                                 const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
                                 const int32 LayerId, const FWidgetStyle& InWidgetStyle,
                                 const bool bParentEnabled) const
{
    (void)Args;
    (void)MyCullingRect;
    (void)InWidgetStyle;
    (void)bParentEnabled;
    if (NumSides <= 0)
    {
        return LayerId;
    }
    const float Step = 360.0f / float(NumSides);
    const FVector2D Center = AllottedGeometry.GetLocalSize() * 0.5;
    const FPaintGeometry PaintGeometry = AllottedGeometry.ToPaintGeometry();
    float Angle = Age * SpinSpeed;
    const int32 NumDrawable = FMath::Min(NumSides, SideHealth.Num());
    for (int32 Side = 0; Side < NumDrawable; ++Side)
    {
        const float Health = SideHealth[Side];
        if (Health > 0.0f)
        {
            FSlateDrawElement::MakeLines(OutDrawElements, LayerId, PaintGeometry,
                                         Vantir::SegmentPoints(FVector2f(GetCorner(Angle) + Center),
                                                               FVector2f(GetCorner(Angle + Step) + Center)),
                                         ESlateDrawEffect::None, FLinearColor(1.0f, 1.0f, 1.0f, Health), true,
                                         Thickness);
        }
        // Advances for destroyed sides too, so the sides after a gap keep their places.
        Angle += Step;
    }
    return LayerId;
}
