/*
 * Draws one brush over the widget's whole area and asks for the brush's own image size in layout.
 * Brush and colour are attributes read again on each pass.
 */
#include "SImage.h"

#include "Object.h"

void SImage::Construct(const FArguments& InArgs)
{
    Image = InArgs._Image;
    ColorAndOpacity = InArgs._ColorAndOpacity;
}

FVector2D SImage::ComputeDesiredSize(float) const
{
    const FSlateBrush* Brush = Image.Get();
    // Without a brush the widget asks for no space.
    return Brush ? Brush->ImageSize : FVector2D(0.0, 0.0);
}

int32 SImage::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&,
                      FSlateWindowElementList& OutDrawElements, const int32 LayerId,
                      const FWidgetStyle& InWidgetStyle, bool) const
{
    const FSlateBrush* Brush = Image.Get();
    // A brush with no resource object is still drawn; one whose object is no longer valid is
    // skipped.
    if (!Brush || (Brush->ResourceObject && !IsValid(Brush->ResourceObject)))
    {
        return LayerId;
    }
    // The three tints multiply per channel, so a zero alpha in one of them hides the image.
    FLinearColor Tint = InWidgetStyle.GetColorAndOpacityTint() *
                        ColorAndOpacity.Get().GetColor(InWidgetStyle) * Brush->GetTint(InWidgetStyle);
    Tint.A *= GetRenderOpacity();
    FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), Brush,
                               ESlateDrawEffect::None, Tint);
    return LayerId;
}
