#pragma once

#include "UnrealMathUtility.h"

namespace Vantir
{
// The opacity of a particle or debris segment: full for the first part of its life, then fading linearly to
// FinalOpacity as its life runs out.
inline float ParticleFadeAlpha(const float LifeRemaining, const float Lifetime, const float FinalOpacity)
{
    return FMath::Min(1.0f, LifeRemaining / Lifetime * (1.5f - FinalOpacity) + FinalOpacity);
}
} // namespace Vantir
