#pragma once

#include "SLeafWidget.h"
#include "SlateBrush.h"

// A leaf of a given size that paints one solid box tinted with its Id (in the red channel), so tests can find
// its element in a list.
class STestLeaf : public SLeafWidget
{
public:
    SLATE_BEGIN_ARGS(STestLeaf) : _Size(FVector2D(10, 10)), _Id(0) { _Clipping = EWidgetClipping::OnDemand; }
    SLATE_ATTRIBUTE(FVector2D, Size)
    SLATE_ARGUMENT(int32, Id)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs)
    {
        Size = InArgs._Size.Get();
        Id = InArgs._Id;
    }

    FVector2D ComputeDesiredSize(float) const override { return Size; }
    int32 OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&,
                  FSlateWindowElementList& OutDrawElements, const int32 LayerId,
                  const FWidgetStyle& InWidgetStyle, bool) const override
    {
        FSlateDrawElement::MakeBox(
            OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), &Brush, ESlateDrawEffect::None,
            FLinearColor(static_cast<float>(Id), 0.f, 0.f, InWidgetStyle.GetColorAndOpacityTint().A));
        return LayerId;
    }

    bool SupportsKeyboardFocus() const override { return bFocusable; }
    bool OnKeyDown(const FKey& Key) override
    {
        LastKey = Key;
        return Key == EKeys::SpaceBar;
    }
    void OnFocusLost() override { ++FocusLostCount; }

    FVector2D Size;
    int32 Id = 0;
    FSlateBrush Brush;
    bool bFocusable = false;
    FKey LastKey;
    int32 FocusLostCount = 0;
};

// The first element whose tint carries Id, or null.
inline const FSlateDrawElement* FindElement(const FSlateWindowElementList& List, const int32 Id)
{
    for (int32 Index = 0; Index < List.Num(); ++Index)
    {
        if (List.GetElement(Index).GetTint().R == static_cast<float>(Id))
        {
            return &List.GetElement(Index);
        }
    }
    return nullptr;
}
