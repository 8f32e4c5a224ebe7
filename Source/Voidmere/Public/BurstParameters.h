#pragma once

#include "CoreMinimal.h"

// How a particle burst looks: the particles' size, speed and life ranges, how faded they end and how many
// there are. A burst's place and drift are given where it is spawned.
struct FBurstParameters
{
    float MinParticleSize = 0.0f;
    float MaxParticleSize = 0.0f;
    float MinParticleVelocity = 0.0f;
    float MaxParticleVelocity = 0.0f;
    float MinParticleLifetime = 0.0f;
    float MaxParticleLifetime = 0.0f;
    float FinalOpacity = 0.0f;
    int32 NumParticles = 0;
};
