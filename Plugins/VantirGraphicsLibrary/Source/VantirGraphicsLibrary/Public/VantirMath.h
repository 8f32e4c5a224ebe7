#pragma once

#include "CoreMinimal.h"

#include <algorithm>
#include <cmath>

// Angle, vector, random and intersection helpers shared by the library's widgets and the game.
//
// Angles are float degrees: 0 points up the screen, angles grow clockwise (Y grows downwards), so 90 points
// right. Every helper that draws random numbers uses the one FMath sequence, and the number and order of its
// draws are part of its behaviour.
namespace Vantir
{
// Unit vector of an angle: (cos(A - 90), sin(A - 90)), the radian value rounded to float first.
FVector2D AngleToVector2D(float Angle);

// Angle of a vector, from -90 to 270; the zero vector gives 90.
float VectorToAngle(const FVector2D& Vector);

// Remainder of Angle / 360 with the sign of Angle: the result lies in (-360, 360).
float NormalizeAngle(float Angle);

// Turns a vector clockwise on the screen by Angle degrees.
FVector2D Rotate(const FVector2D& Vector, float Angle);

// Turns a vector by a random angle between MinAngle and MaxAngle; one draw.
FVector2D RandomizeVector(const FVector2D& Vector, float MinAngle, float MaxAngle);

// Random unit vector, uniform in direction; two draws per try, X first.
FVector2D RandVector2D();

// Random point in a box; two draws, Y first. The box's validity flag is not consulted.
FVector2D RandomPointInBox(const FBox2D& Box);

// True when the circles overlap; circles that only touch do not.
bool DoCirclesIntersect(const FVector2D& Center1, float Radius1, const FVector2D& Center2, float Radius2);

// True when (X, Y) lies on the segment P1-P2, within a tolerance relative to the segment's scale.
bool IsPointOnLineSegment(const FVector2D& P1, const FVector2D& P2, double X, double Y);

// True when the segment crosses or touches the circle's boundary. A segment wholly inside the circle does not
// count, except a zero-length one, which counts when strictly inside.
bool DoesLineSegmentIntersectCircle(const FVector2D& P1, const FVector2D& P2, const FVector2D& Center,
                                    double Radius);

// True only when DoesLineSegmentIntersectCircle surely gives false: the centre lies outside the
// segment's bounding box by more than |Radius| and a margin, with no square root or division, for the loops
// that test one segment against every rock.
//
// Why it never rejects a pair the full test accepts. Let S be Scale (no coordinate's or the radius's magnitude
// is larger) and d the larger of the segment's coordinate differences. A zero-length segment is accepted when
// the centre's distance, computed within a few ulps, is below the radius; a centre farther from the point than
// |Radius| plus far more than those ulps along one axis is not. Otherwise d >= 2^-40 S, and the line's offset
// G = P2.X P1.Y - P1.X P2.Y, exactly at most 2 S d, is computed within 2^-51 S^2 <= 2^-11 S d. Every term of
// the quadratic's coefficients is then at most a small multiple of S d^2 (B) or S^2 d^2 (C), the leading
// coefficient lies between d^2 and 2 d^2, and with 2^-100 < S < 2^100 nothing overflows or underflows: each
// computed point is finite and within a few S of the origin, so the on-segment test's lengths stay finite. The
// quadratic is the line's squared distance to the centre, less R^2, times DX^2 (or DY^2); for the computed
// root its value is off by at most c 2^-52 S^2 d^2 with c in the hundreds, the near-tangent case included
// (there the root's error is the square root of the discriminant's). So an accepted point lies within
// |R| + sqrt(c 2^-52) S < |R| + 2^-20 S of the centre. It also passes the on-segment test, whose 1e-12
// relative excess length keeps it within 1.3e-6 of the segment's length (< 2^-17 S) of the segment, inside
// the box padded by that much. The margin below, 2^-12 S, covers both with the rounding of its own sums to
// spare. A NaN or infinite input, or one outside the bounds, fails the Scale test and is never rejected.
inline bool IsCircleSurelyClearOfLineSegment(const FVector2D& P1, const FVector2D& P2, const FVector2D& Center,
                                             const double Radius)
{
    const double Reach = std::fabs(Radius);
    const double Scale = std::fabs(P1.X) + std::fabs(P1.Y) + std::fabs(P2.X) + std::fabs(P2.Y) +
                         std::fabs(Center.X) + std::fabs(Center.Y) + Reach;
    if (!(Scale < 0x1p100 && Scale > 0x1p-100))
    {
        return false;
    }
    const double DX = std::fabs(P1.X - P2.X);
    const double DY = std::fabs(P1.Y - P2.Y);
    if (!(DX == 0.0 && DY == 0.0) && !(std::max(DX, DY) >= Scale * 0x1p-40))
    {
        return false;
    }
    const double Clearance = Reach + Scale * 0x1p-12;
    return Center.X + Clearance < std::min(P1.X, P2.X) || Center.X - Clearance > std::max(P1.X, P2.X) ||
           Center.Y + Clearance < std::min(P1.Y, P2.Y) || Center.Y - Clearance > std::max(P1.Y, P2.Y);
}

// The same answer as DoesLineSegmentIntersectCircle, screened first: for loops that test one segment or
// centre against every rock, where most pairs lie far apart. A zero-length segment costs more this way.
inline bool DoesLineSegmentIntersectCircleScreened(const FVector2D& P1, const FVector2D& P2,
                                                   const FVector2D& Center, const double Radius)
{
    return !IsCircleSurelyClearOfLineSegment(P1, P2, Center, Radius) &&
           DoesLineSegmentIntersectCircle(P1, P2, Center, Radius);
}

// Segment against a triangle given as three consecutive vertices. The triangle must be ordered so that
// (B - A) x (C - A) is positive (clockwise on the screen).
bool DoesLineSegmentIntersectTriangle(const FVector2D& P1, const FVector2D& P2, const FVector2D* Triangle);

// Separating-edge test of two triangles given as six consecutive vertices (the first triangle's three, then
// the second's), both ordered as for DoesLineSegmentIntersectTriangle. Touching triangles intersect.
bool DoTrianglesIntersect(const FVector2D* Triangles);

// Unit direction in which a projectile launched from LaunchPosition at ProjectileSpeed meets a target moving
// with TargetInertia. Always finite. Draws a random direction (as RandVector2D) only when there is no
// solution.
FVector2D ComputeFiringSolution(const FVector2D& LaunchPosition, float ProjectileSpeed,
                                const FVector2D& TargetPosition, const FVector2D& TargetInertia);

// (Value - Min) / (Max - Min), not clamped.
float GetRangePct(float Value, float Min, float Max);
} // namespace Vantir
