#include "SlateRenderTransform.h"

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

FSlateRenderTransform FSlateRenderTransform::Inverse() const
{
    const FMatrix2x2 InverseMatrix = Matrix.Inverse();
    return FSlateRenderTransform(InverseMatrix, -InverseMatrix.TransformPoint(Translation));
}
