#pragma once

#include "CoreMinimal.h"

// One flying segment of line debris.
struct FVantirLineParticle
{
    // Centre of the segment, relative to the widget's top-left corner.
    FVector2D P = FVector2D(0.0, 0.0);
    // Pixels per second; given by SetParticles.
    FVector2D Inertia = FVector2D(0.0, 0.0);
    float Length = 0.0f;
    // Orientation in degrees.
    float Angle = 0.0f;
    // Degrees per second.
    float Spin = 0.0f;
    // Its alpha is replaced by the fade when painted.
    FLinearColor Color = FLinearColor::White;
    // Alive while above 0; given by SetParticles.
    float LifeRemaining = 0.0f;
    float Lifetime = 0.0f;
};
