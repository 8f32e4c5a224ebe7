#include "AnimSpriteCel.h"

#include "Arena.h"

void FAnimSpriteCel::Init(IArena& InArena, const FSlateBrush& InBrush, const FBox2D& TextureRegion,
                          const int32 (&InStartRect)[4], const int32 (&InEndRect)[4], const float InDelay,
                          const float InFlightTime)
{
    SetRenderTransformPivot(FVector2D(0.0, 0.0));
    if (SConstraintCanvas::FSlot* const CanvasSlot = Slot.Get())
    {
        // Without auto size the slot's right and bottom are the drawn size, and alignment 0 puts the
        // offset at the top-left corner.
        CanvasSlot->SetAutoSize(false);
        CanvasSlot->SetAlignment(FVector2D(0.0, 0.0));
    }

    Brush = InBrush;
    SetImage(&Brush);
    if (IsInstalled())
    {
        SetWidgetSize(GetActualSize());
    }
    FBox2f Region(FVector2f(TextureRegion.Min), FVector2f(TextureRegion.Max));
    // An invalid region stands for the whole sheet; the two-corner constructor alone would mark it valid.
    Region.bIsValid = TextureRegion.bIsValid;
    Brush.SetUVRegion(Region);

    for (int32 Index = 0; Index < 4; ++Index)
    {
        StartRect[Index] = InStartRect[Index];
        EndRect[Index] = InEndRect[Index];
    }
    LifeRemaining = InFlightTime;
    FlightTime = InFlightTime;
    Delay = InDelay;
    Arena = &InArena;
}

void FAnimSpriteCel::Update(const float DeltaTime)
{
    Delay -= DeltaTime;
    if (Delay > 0.0f)
    {
        if (GetRenderOpacity() != 0.0f)
        {
            SetRenderOpacity(0.0f);
        }
        return;
    }

    if (!bLaunched)
    {
        if (Arena != nullptr)
        {
            Arena->PlaySound(Arena->GetTorpedoSound(), 1.0f);
        }
        bLaunched = true;
    }

    LifeRemaining = FMath::Max(LifeRemaining - DeltaTime, 0.0f);
    // A letter without flight time lands at once instead of dividing by zero.
    const float T = FlightTime > 0.0f ? 1.0f - LifeRemaining / FlightTime : 1.0f;
    if (GetRenderOpacity() != T)
    {
        SetRenderOpacity(T);
    }

    int32 Rect[4];
    for (int32 Index = 0; Index < 4; ++Index)
    {
        const float Start = static_cast<float>(StartRect[Index]);
        const float End = static_cast<float>(EndRect[Index]);
        Rect[Index] = static_cast<int32>(FMath::RoundHalfFromZero(Start + (End - Start) * T));
    }

    // SetPosition keeps the slot's right and bottom, so only the top-left corner moves here.
    SetPosition(FVector2D(Rect[0], Rect[1]));
    SetWidgetSize(FVector2D(Rect[2] - Rect[0], Rect[3] - Rect[1]));
}
