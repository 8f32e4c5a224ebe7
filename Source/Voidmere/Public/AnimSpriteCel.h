#pragma once

#include "CoreMinimal.h"
#include "ImagePlayObject2D.h"

class IArena;
struct FSlateBrush;

// A letter of the intro's title: it waits for its turn, then flies from StartRect into EndRect while it grows
// and fades in. The rectangles are Left, Top, Right, Bottom in field pixels.
class FAnimSpriteCel : public Vantir::ImagePlayObject2D
{
public:
    int32 StartRect[4] = {0, 0, 0, 0};
    int32 EndRect[4] = {0, 0, 0, 0};
    float FlightTime = 0.0f;
    float Delay = 0.0f;
    IArena* Arena = nullptr;
    bool bLaunched = false;

    // Set-up after installation: the slot places the image's top-left corner and gives its size.
    void Init(IArena& InArena, const FSlateBrush& InBrush, const FBox2D& TextureRegion,
              const int32 (&InStartRect)[4], const int32 (&InEndRect)[4], float InDelay, float InFlightTime);

    void Update(float DeltaTime) override;
};
