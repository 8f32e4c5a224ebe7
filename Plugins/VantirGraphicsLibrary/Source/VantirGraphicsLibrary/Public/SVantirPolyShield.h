#pragma once

#include "CoreMinimal.h"
#include "RecyclingAllocator.h"
#include "SLeafWidget.h"

// A spinning regular polygon inscribed in the widget's ellipse whose sides each have a health, drawn as the
// opacity of a white line; a side without health is neither drawn nor hit. Angles: degrees, 0 up, clockwise;
// side i runs clockwise from the corner at rotation + i x step.
class SVantirPolyShield : public SLeafWidget
{
public:
    SLATE_BEGIN_ARGS(SVantirPolyShield)
        : _Size(FVector2D(16.0, 16.0)), _SpinSpeed(10.0f), _Thickness(2.0f), _NumSides(9)
    {
        _Clipping = EWidgetClipping::OnDemand;
    }
    SLATE_ATTRIBUTE(FVector2D, Size)
    SLATE_ATTRIBUTE(float, SpinSpeed)
    SLATE_ATTRIBUTE(float, Thickness)
    SLATE_ATTRIBUTE(int32, NumSides)
    SLATE_END_ARGS()

    ~SVantirPolyShield() override;

    // Every side starts at health 1; a negative side count makes a shield without sides.
    void Construct(const FArguments& InArgs);

    // Advances the spin; the age drops by 1000 once whenever it passes 1000.
    void Update(float DeltaTime);
    // The corners of a side relative to the widget's centre; (0, 0) for both on a shield without sides.
    void GetSideEndpoints(int32 Side, FVector2D& OutP1, FVector2D& OutP2) const;
    // 0 for a side that does not exist.
    float GetSideHealth(int32 Side) const;
    // Stored unclamped; ignored for a side that does not exist.
    void SetSideHealth(int32 Side, float Health);
    // The present side crossed by a movement from P1 to P2 (relative to the centre), chosen by the direction
    // of the movement's midpoint; -1 when the movement does not cross the circle of half the width.
    int32 GetHitSide(const FVector2D& P1, const FVector2D& P2) const;

    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    bool ComputeVolatility() const override { return true; }
    int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                  FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
                  bool bParentEnabled) const override;

    FVector2D Size = FVector2D(16.0, 16.0);
    // Degrees per second, clockwise when positive.
    float SpinSpeed = 10.0f;
    float Thickness = 2.0f;
    int32 NumSides = 0;
    // Recycled: every miniboss makes its shields afresh.
    TArray<float, TRecyclingAllocator<float>> SideHealth;
    // Seconds of spin.
    float Age = 0.0f;

private:
    // The corner at an angle, relative to the centre.
    FVector2D GetCorner(float Angle) const;
};
