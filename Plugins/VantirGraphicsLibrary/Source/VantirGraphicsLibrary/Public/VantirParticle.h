#pragma once

#include "CoreMinimal.h"

// One square of a particle burst.
struct FVantirParticle
{
    // Relative to the burst's centre, in layout pixels.
    FVector2D P = FVector2D(0.0, 0.0);
    // Pixels per second.
    FVector2D Inertia = FVector2D(0.0, 0.0);
    // Edge length of the square.
    float Size = 0.0f;
    // Alive while above 0.
    float LifeRemaining = 0.0f;
    // The initial life, for the fade.
    float Lifetime = 0.0f;
};
