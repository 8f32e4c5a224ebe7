#include "SlateRenderTransform.h"

FMatrix2x2 FMatrix2x2::Concatenate(const FMatrix2x2& Then) const
{
    const auto& A = M;
    const auto& B = Then.M;
    return FMatrix2x2(A[0][0] * B[0][0] + A[0][1] * B[1][0], A[0][0] * B[0][1] + A[0][1] * B[1][1],
                      A[1][0] * B[0][0] + A[1][1] * B[1][0], A[1][0] * B[0][1] + A[1][1] * B[1][1]);
}

FMatrix2x2 FMatrix2x2::Inverse() const
{
    const float Det = Determinant();
    if (Det == 0.f)
    {
        // A collapsed transform has no inverse; the identity keeps callers finite.
        return FMatrix2x2();
    }
    const float InvDet = 1.f / Det;
    return FMatrix2x2(M[1][1] * InvDet, -M[0][1] * InvDet, -M[1][0] * InvDet, M[0][0] * InvDet);
}

FSlateRenderTransform FSlateRenderTransform::Concatenate(const FSlateRenderTransform& Then) const
{
    return FSlateRenderTransform(Matrix.Concatenate(Then.Matrix), Then.TransformPoint(Translation));
}

FSlateRenderTransform FSlateRenderTransform::Inverse() const
{
    const FMatrix2x2 InverseMatrix = Matrix.Inverse();
    return FSlateRenderTransform(InverseMatrix, -InverseMatrix.TransformPoint(Translation));
}
