/*
 * Plays a looping flip-book from the cels of one atlas texture. SetAtlas stores a copy and
 * rewinds, Update turns the age into a cel index and then advances the age, and OnPaint narrows
 * the brush's UV region to that cel. The age is kept within one period, so it does not grow while
 * the animation loops.
 */
#include "SVantirSprite.h"

#include "Object.h"
#include "SlateDrawElement.h"

#include <cmath>

namespace
{
// Normal frames subtract the period once or twice. Past this many periods in one step (a stall, a tiny
// period) the remainder is taken at once, so the step always ends.
constexpr int32 MaxPeriodsSubtracted = 256;
} // namespace

SVantirSprite::~SVantirSprite() = default;

void SVantirSprite::Construct(const FArguments& InArgs)
{
    Size = InArgs._Size.Get();
}

void SVantirSprite::SetAtlas(const FVantirSpriteAtlas& InAtlas)
{
    Atlas = InAtlas;
    // Works on the stored copy, so it has to follow the assignment.
    Atlas.InitCache();
    CurrentAge = 0.0f;
    if (Atlas.NumCels >= 1)
    {
        CurrentCelIndex = 0;
    }
}

void SVantirSprite::SetCurrentCel(const int32 Cel)
{
    // An index out of range leaves the current cel. The age is not touched, so the next Update
    // picks the cel by age again.
    if (Cel >= 0 && Cel < Atlas.NumCels)
    {
        CurrentCelIndex = Cel;
    }
}

void SVantirSprite::Update(const float DeltaTime)
{
    const int32 NumCels = Atlas.NumCels;
    if (NumCels >= 1)
    {
        // Uses the age from before this step, so the first Update after SetAtlas shows cel 0.
        // Rounding goes to the nearest frame: with 8 cels at 10 per second, age 0.04 gives cel 0,
        // 0.06 gives cel 1, and 0.76 gives step 8, which wraps to cel 0.
        const int32 Step = FMath::RoundToInt(CurrentAge * Atlas.FrameRate);
        const int32 Cel = Step % NumCels;
        if (Cel >= 0 && Cel < NumCels)
        {
            CurrentCelIndex = Cel;
        }
    }

    CurrentAge += DeltaTime;

    // The age ends above 0 and at most one period: an age equal to the period stays.
    const float Period = float(NumCels) / Atlas.FrameRate;
    // Without cels or with a negative rate Period is not above zero, and wrapping is skipped.
    if (Period > 0.0f && CurrentAge > Period)
    {
        int32 Subtracted = 0;
        while (CurrentAge > Period)
        {
            const float Next = CurrentAge - Period;
            // The first test catches a period so small beside the age that subtracting it changes
            // nothing.
            if (Next == CurrentAge || ++Subtracted > MaxPeriodsSubtracted)
            {
                CurrentAge = std::fmod(CurrentAge, Period);
                // fmod gives 0 for an exact multiple, which stands for a full period here.
                if (!(CurrentAge > 0.0f))
                {
                    CurrentAge = Period;
                }
                break;
            }
            CurrentAge = Next;
        }
    }
}

FVector2D SVantirSprite::ComputeDesiredSize(const float LayoutScaleMultiplier) const
{
    (void)LayoutScaleMultiplier;
    return Size;
}

int32 SVantirSprite::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry,
                             const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
                             const int32 LayerId, const FWidgetStyle& InWidgetStyle,
                             const bool bParentEnabled) const
{
    (void)Args;
    (void)MyCullingRect;
    (void)bParentEnabled;
    // A non-const reference, because painting writes the current cel's region into the stored
    // brush.
    FSlateBrush& Brush = Atlas.AtlasBrush;
    if (!IsValid(Brush.GetResourceObject()))
    {
        return LayerId;
    }

    const FBox2D Region = Atlas.GetUVsForCel(CurrentCelIndex);
    // Has to precede MakeBox, which is handed this same brush.
    Brush.SetUVRegion(FBox2f(FVector2f(Region.Min), FVector2f(Region.Max)));

    const FLinearColor& Tint = Brush.TintColor.GetSpecifiedColor();
    const float Opacity = GetRenderOpacity();
    const float InheritedAlpha = InWidgetStyle.GetColorAndOpacityTint().A;
    const FLinearColor Color(Tint.R * Opacity * InheritedAlpha, Tint.G * Opacity * InheritedAlpha,
                             Tint.B * Opacity * InheritedAlpha, Tint.A * Opacity * InheritedAlpha);
    FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), &Brush,
                               ESlateDrawEffect::None, Color);
    return LayerId;
}
