#include "VantirMath.h"

#include <cmath>

namespace
{
// The same factors the rest of the arithmetic is tuned to: pi/180 in double and in single precision, and the
// reciprocal of the single-precision pi.
constexpr double DegreesToRadiansD = 0.017453292519943295;
constexpr float DegreesToRadiansF = 0.017453292f;
constexpr double InvPiOfFloatPi = 0.31830987732601135;

// Relative tolerance of the on-segment test: a few hundred ulps of the lengths involved, far below a pixel at
// any segment length on the field.
constexpr double OnSegmentRelativeTolerance = 1e-12;

FVector2D RandomUnitVector()
{
    for (;;)
    {
        const float X = 2.0f * FMath::FRand() - 1.0f;
        const float Y = 2.0f * FMath::FRand() - 1.0f;
        const double LengthSquared = double(X) * double(X) + double(Y) * double(Y);
        if (LengthSquared > 1.0 || LengthSquared < double(0.0001f))
        {
            continue;
        }
        const double Scale = 1.0 / std::sqrt(LengthSquared);
        return FVector2D(X * Scale, Y * Scale);
    }
}

// Unit vector along V, or (0, 0) when V is (nearly) the zero vector.
FVector2D SafeDirection(const FVector2D& V)
{
    const double LengthSquared = V.X * V.X + V.Y * V.Y;
    if (!(LengthSquared > double(1e-8f)) || !std::isfinite(LengthSquared))
    {
        return FVector2D(0.0, 0.0);
    }
    const double Scale = 1.0 / std::sqrt(LengthSquared);
    return FVector2D(V.X * Scale, V.Y * Scale);
}

double Distance(double X1, double Y1, double X2, double Y2)
{
    const double DX = X2 - X1;
    const double DY = Y2 - Y1;
    return std::sqrt(DX * DX + DY * DY);
}

// True when every one of the other shape's NumOther vertices lies strictly on the outer side of the edge A-B.
// A vertex on the edge or on its inner side rules the edge out at once.
bool IsSeparatingEdge(const FVector2D& A, const FVector2D& B, const FVector2D* Other,
                      const int32 NumOther = 3)
{
    for (int32 Index = 0; Index < NumOther; ++Index)
    {
        const FVector2D& P = Other[Index];
        const double S = (P.Y - A.Y) * (A.X - B.X) + (P.X - A.X) * (B.Y - A.Y);
        if (!(S > 0.0))
        {
            return false;
        }
    }
    return true;
}
} // namespace

namespace Vantir
{
FVector2D AngleToVector2D(const float Angle)
{
    const float Degrees = Angle - 90.0f;
    const float Radians = float(double(Degrees) * DegreesToRadiansD);
    return FVector2D(std::cos(double(Radians)), std::sin(double(Radians)));
}

float VectorToAngle(const FVector2D& Vector)
{
    const double Radians = (Vector.X == 0.0 && Vector.Y == 0.0) ? 0.0 : std::atan2(Vector.Y, Vector.X);
    return float(Radians * 180.0 * InvPiOfFloatPi + 90.0);
}

float NormalizeAngle(const float Angle)
{
    // fmod returns a value smaller in magnitude than 360 unchanged (zeros keep their sign), so the library
    // call is needed only when a turn crosses a full circle, or for a NaN or infinite angle.
    const double Degrees = double(Angle);
    return float(std::fabs(Degrees) < 360.0 ? Degrees : std::fmod(Degrees, 360.0));
}

FVector2D Rotate(const FVector2D& Vector, const float Angle)
{
    const float Radians = Angle * DegreesToRadiansF;
    const double S = std::sin(Radians);
    const double C = std::cos(Radians);
    return FVector2D(C * Vector.X - S * Vector.Y, C * Vector.Y + S * Vector.X);
}

FVector2D RandomizeVector(const FVector2D& Vector, const float MinAngle, const float MaxAngle)
{
    return Rotate(Vector, FMath::FRandRange(MinAngle, MaxAngle));
}

FVector2D RandVector2D()
{
    return RandomUnitVector();
}

FVector2D RandomPointInBox(const FBox2D& Box)
{
    const double Y = Box.Min.Y + (Box.Max.Y - Box.Min.Y) * double(FMath::FRand());
    const double X = Box.Min.X + (Box.Max.X - Box.Min.X) * double(FMath::FRand());
    return FVector2D(X, Y);
}

bool DoCirclesIntersect(const FVector2D& Center1, const float Radius1, const FVector2D& Center2,
                        const float Radius2)
{
    const float RadiusSum = Radius1 + Radius2;
    return double(RadiusSum) > Distance(Center1.X, Center1.Y, Center2.X, Center2.Y);
}

bool IsPointOnLineSegment(const FVector2D& P1, const FVector2D& P2, const double X, const double Y)
{
    const double SegmentLength = Distance(P1.X, P1.Y, P2.X, P2.Y);
    const double FromStart = Distance(P1.X, P1.Y, X, Y);
    const double ToEnd = Distance(X, Y, P2.X, P2.Y);
    // The rounding of the three lengths grows with them, so the tolerance does too.
    const double Tolerance = (SegmentLength + FromStart + ToEnd) * OnSegmentRelativeTolerance;
    return std::fabs(SegmentLength - FromStart - ToEnd) <= Tolerance;
}

bool DoesLineSegmentIntersectCircle(const FVector2D& P1, const FVector2D& P2, const FVector2D& Center,
                                    const double Radius)
{
    if (P1.X == P2.X && P1.Y == P2.Y)
    {
        return Radius > Distance(Center.X, Center.Y, P1.X, P1.Y);
    }

    // The line through P1 and P2 is DY x + DX y + G = 0.
    const double DX = P1.X - P2.X;
    const double DY = P2.Y - P1.Y;
    const double G = P2.X * P1.Y - P1.X * P2.Y;
    const double L = DX * DX + DY * DY;
    const double K = Radius * Radius - Center.X * Center.X - Center.Y * Center.Y;

    // Solve for the coordinate along which the line runs further: solving a near-vertical line for x (a
    // torpedo fired straight up) loses every digit of the crossing point.
    const bool bSolveForX = std::fabs(DX) >= std::fabs(DY);
    double B;
    double C;
    if (bSolveForX)
    {
        B = 2.0 * (DX * DY * Center.Y + G * DY - DX * DX * Center.X);
        C = 2.0 * DX * G * Center.Y + G * G - K * DX * DX;
    }
    else
    {
        B = 2.0 * (DX * DY * Center.X + G * DX - DY * DY * Center.Y);
        C = 2.0 * DY * G * Center.X + G * G - K * DY * DY;
    }
    const auto IsRootOnSegment = [&](const double U)
    {
        if (bSolveForX)
        {
            return IsPointOnLineSegment(P1, P2, U, -(DY * U + G) / DX);
        }
        return IsPointOnLineSegment(P1, P2, -(DX * U + G) / DY, U);
    };

    const double Discriminant = B * B - 4.0 * L * C;
    if (!(Discriminant >= 0.0))
    {
        return false;
    }
    if (Discriminant == 0.0)
    {
        return IsRootOnSegment((-0.5 / L) * B);
    }
    const double Root = std::sqrt(Discriminant);
    return IsRootOnSegment((Root - B) * (0.5 / L)) || IsRootOnSegment((-B - Root) * (0.5 / L));
}

bool DoesLineSegmentIntersectTriangle(const FVector2D& P1, const FVector2D& P2, const FVector2D* Triangle)
{
    // The triangle test on the flat triangle P1, P2, P2 without building it, as this runs once per rock and
    // frame. Its third edge, P2 to P2, never separates (every product with it is zero or NaN), and its
    // repeated vertex P2 decides the triangle's edges no differently the second time, so both are left out.
    if (IsSeparatingEdge(P2, P1, Triangle) || IsSeparatingEdge(P1, P2, Triangle))
    {
        return false;
    }
    const FVector2D Path[2] = {P1, P2};
    return !(IsSeparatingEdge(Triangle[2], Triangle[0], Path, 2) ||
             IsSeparatingEdge(Triangle[0], Triangle[1], Path, 2) ||
             IsSeparatingEdge(Triangle[1], Triangle[2], Path, 2));
}

bool DoTrianglesIntersect(const FVector2D* Triangles)
{
    const FVector2D* const First = Triangles;
    const FVector2D* const Second = Triangles + 3;
    for (const FVector2D* Edges : {First, Second})
    {
        const FVector2D* const Others = (Edges == First) ? Second : First;
        if (IsSeparatingEdge(Edges[2], Edges[0], Others) || IsSeparatingEdge(Edges[0], Edges[1], Others) ||
            IsSeparatingEdge(Edges[1], Edges[2], Others))
        {
            return false;
        }
    }
    return true;
}

FVector2D ComputeFiringSolution(const FVector2D& LaunchPosition, const float ProjectileSpeed,
                                const FVector2D& TargetPosition, const FVector2D& TargetInertia)
{
    const FVector2D D = TargetPosition - LaunchPosition;
    const FVector2D& V = TargetInertia;
    const double Speed = ProjectileSpeed;
    const double G = 2.0 * (D.X * V.X + D.Y * V.Y);
    const double H = D.X * D.X + D.Y * D.Y;
    const double Discriminant = G * G - 4.0 * (V.X * V.X + V.Y * V.Y - Speed * Speed) * H;
    if (!(Discriminant > 0.0))
    {
        return RandomUnitVector();
    }

    // t is the root (-G - sqrt(disc)) / (2 (|V|^2 - S^2)) written without the difference of speeds, which
    // vanishes when the target is as fast as the projectile.
    const double Denominator = std::sqrt(Discriminant) - G;
    const double T = 2.0 * H / Denominator;
    if (Denominator == 0.0 || !std::isfinite(T))
    {
        return SafeDirection(D);
    }
    const FVector2D Aim(D.X + V.X * T, D.Y + V.Y * T);
    if (!std::isfinite(Aim.X) || !std::isfinite(Aim.Y))
    {
        return SafeDirection(D);
    }
    return SafeDirection(Aim);
}

float GetRangePct(const float Value, const float Min, const float Max)
{
    return (Value - Min) / (Max - Min);
}
} // namespace Vantir
