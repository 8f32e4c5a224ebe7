#pragma once

#include "CoreMinimal.h"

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
