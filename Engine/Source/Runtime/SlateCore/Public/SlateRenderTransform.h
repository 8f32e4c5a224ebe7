#pragma once

#include "CoreMinimal.h"

// A 2 x 2 matrix acting on row vectors: (x, y) * M = (x M00 + y M10, x M01 + y M11).
struct FMatrix2x2
{
    float M[2][2] = {{1.f, 0.f}, {0.f, 1.f}};

    constexpr FMatrix2x2() = default;
    constexpr FMatrix2x2(const float M00, const float M01, const float M10, const float M11)
        : M{{M00, M01}, {M10, M11}}
    {
    }
    static constexpr FMatrix2x2 Scale(const float Uniform) { return FMatrix2x2(Uniform, 0.f, 0.f, Uniform); }

    void GetMatrix(float& OutM00, float& OutM01, float& OutM10, float& OutM11) const
    {
        OutM00 = M[0][0];
        OutM01 = M[0][1];
        OutM10 = M[1][0];
        OutM11 = M[1][1];
    }

    FVector2f TransformPoint(const FVector2f& P) const
    {
        return FVector2f(P.X * M[0][0] + P.Y * M[1][0], P.X * M[0][1] + P.Y * M[1][1]);
    }
    // This matrix, then Then: the product this * Then. Inline, as every child placed with a render
    // transform takes a few of these.
    FMatrix2x2 Concatenate(const FMatrix2x2& Then) const
    {
        const auto& A = M;
        const auto& B = Then.M;
        return FMatrix2x2(A[0][0] * B[0][0] + A[0][1] * B[1][0], A[0][0] * B[0][1] + A[0][1] * B[1][1],
                          A[1][0] * B[0][0] + A[1][1] * B[1][0], A[1][0] * B[0][1] + A[1][1] * B[1][1]);
    }
    float Determinant() const { return M[0][0] * M[1][1] - M[0][1] * M[1][0]; }
    FMatrix2x2 Inverse() const;

    bool operator==(const FMatrix2x2& Other) const
    {
        return M[0][0] == Other.M[0][0] && M[0][1] == Other.M[0][1] && M[1][0] == Other.M[1][0] &&
               M[1][1] == Other.M[1][1];
    }
    bool operator!=(const FMatrix2x2& Other) const { return !(*this == Other); }
};

// A 2D affine transform in single precision: a point p maps to p * M + Translation.
class FSlateRenderTransform
{
public:
    FSlateRenderTransform() = default;
    explicit FSlateRenderTransform(const FVector2f& InTranslation) : Translation(InTranslation) {}
    explicit FSlateRenderTransform(const FMatrix2x2& InMatrix,
                                   const FVector2f& InTranslation = FVector2f(0.f, 0.f))
        : Matrix(InMatrix), Translation(InTranslation)
    {
    }
    FSlateRenderTransform(const float UniformScale, const FVector2f& InTranslation)
        : Matrix(FMatrix2x2::Scale(UniformScale)), Translation(InTranslation)
    {
    }

    FVector2f TransformPoint(const FVector2f& P) const { return Matrix.TransformPoint(P) + Translation; }
    FVector2f TransformVector(const FVector2f& V) const { return Matrix.TransformPoint(V); }
    // In double for callers that keep positions as FVector2D; the arithmetic is the single-precision one.
    FVector2D TransformPoint(const FVector2D& P) const { return FVector2D(TransformPoint(FVector2f(P))); }
    FVector2D TransformVector(const FVector2D& V) const { return FVector2D(TransformVector(FVector2f(V))); }

    // This transform, then Then.
    FSlateRenderTransform Concatenate(const FSlateRenderTransform& Then) const
    {
        return FSlateRenderTransform(Matrix.Concatenate(Then.Matrix), Then.TransformPoint(Translation));
    }
    FSlateRenderTransform Inverse() const;

    const FMatrix2x2& GetMatrix() const { return Matrix; }
    const FVector2f& GetTranslation() const { return Translation; }

    bool operator==(const FSlateRenderTransform& Other) const
    {
        return Matrix == Other.Matrix && Translation == Other.Translation;
    }
    bool operator!=(const FSlateRenderTransform& Other) const { return !(*this == Other); }

private:
    FMatrix2x2 Matrix;
    FVector2f Translation = FVector2f(0.f, 0.f);
};

// First, then Second.
inline FSlateRenderTransform Concatenate(const FSlateRenderTransform& First,
                                         const FSlateRenderTransform& Second)
{
    return First.Concatenate(Second);
}
