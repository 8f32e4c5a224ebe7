#pragma once

#include "CoreMinimal.h"
#include "ImagePlayObject2D.h"

class IArena;
struct FSlateBrush;

// A letter of the intro's title: waits, then flies from StartRect into EndRect while fading in.
class FAnimSpriteCel : public Vantir::ImagePlayObject2D
{
public:
    int32 StartRect[4] = {0, 0, 0, 0};
    int32 EndRect[4] = {0, 0, 0, 0};
    float FlightTime = 0.0f;
    float Delay = 0.0f;
    IArena* Arena = nullptr;
    bool bLaunched = false;

    void Init(IArena& InArena, const FSlateBrush& Brush, const FBox2D& TextureRegion,
              const int32 (&InStartRect)[4], const int32 (&InEndRect)[4], float InDelay, float InFlightTime);
    void Update(float DeltaTime) override;
    void SetWidgetSize(const FVector2D& Size);
};
