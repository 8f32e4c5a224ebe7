/*
 * Shows a run of text whose content and font are either fixed values or bound attributes. Fixed
 * values are stored by the setters, while bound ones are polled in UpdateText, which layout and
 * paint both call first. Text is measured again only when the text, the font or the font measure
 * generation has changed.
 */
#include "STextBlock.h"

#include "SlateFontMeasure.h"

void STextBlock::Construct(const FArguments& InArgs)
{
    SetText(InArgs._Text);
    SetFont(InArgs._Font.IsSet() ? InArgs._Font : TAttribute<FSlateFontInfo>(FSlateFontInfo()));
    ColorAndOpacity = InArgs._ColorAndOpacity;
    Justification = InArgs._Justification;
}

void STextBlock::SetText(const TAttribute<FText>& InText)
{
    if (InText.IsBound())
    {
        BoundText = InText;
    }
    else
    {
        BoundText = TAttribute<FText>();
        // Get returns an FText, so this picks the overload below and does not recurse.
        SetText(InText.Get());
    }
}

void STextBlock::SetText(const FText& InText)
{
    // A binding left in place would overwrite the fixed text at the next UpdateText.
    BoundText = TAttribute<FText>();
    if (!Text.IdenticalTo(InText))
    {
        Text = InText;
        bMeasureStale = true;
    }
}

void STextBlock::SetFont(const TAttribute<FSlateFontInfo>& InFont)
{
    if (InFont.IsBound())
    {
        // Font keeps its old value until UpdateText polls the binding and finds a difference.
        BoundFont = InFont;
        return;
    }
    BoundFont = TAttribute<FSlateFontInfo>();
    const FSlateFontInfo NewFont = InFont.Get();
    if (NewFont != Font)
    {
        Font = NewFont;
        bMeasureStale = true;
    }
}

// Const because layout and paint call it; it refreshes cached state only. Bound values are
// compared with the last ones seen, so polling an unchanged binding costs no measurement.
void STextBlock::UpdateText() const
{
    if (BoundText.IsBound())
    {
        const FText NewText = BoundText.Get();
        if (!Text.IdenticalTo(NewText))
        {
            Text = NewText;
            bMeasureStale = true;
        }
    }
    if (BoundFont.IsBound())
    {
        const FSlateFontInfo NewFont = BoundFont.Get();
        if (NewFont != Font)
        {
            Font = NewFont;
            bMeasureStale = true;
        }
    }
    if (bMeasureStale || MeasureGeneration != FSlateFontMeasure::GetGeneration())
    {
        MeasuredSize = FSlateFontMeasure::Get().Measure(Text.ToString(), Font);
        MeasureGeneration = FSlateFontMeasure::GetGeneration();
        bMeasureStale = false;
    }
}

FVector2D STextBlock::ComputeDesiredSize(float) const
{
    UpdateText();
    return MeasuredSize;
}

int32 STextBlock::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&,
                          FSlateWindowElementList& OutDrawElements, const int32 LayerId,
                          const FWidgetStyle& InWidgetStyle, bool) const
{
    // A binding may have changed since layout, so the text and its size are refreshed before use.
    UpdateText();
    if (Text.IsEmpty())
    {
        return LayerId;
    }
    // With 100 units of width and text 60 wide, Room is 40: centred text starts at 20,
    // right-aligned text at 40. Text wider than the widget makes Room negative, so at 120 wide
    // centred text starts at -10 and overhangs both sides equally.
    const double Room = AllottedGeometry.GetLocalSize().X - MeasuredSize.X;
    double X = 0.0;
    switch (Justification.Get())
    {
    case ETextJustify::Center:
        X = Room * 0.5;
        break;
    case ETextJustify::Right:
        X = Room;
        break;
    default:
        break;
    }
    FLinearColor Tint =
        InWidgetStyle.GetColorAndOpacityTint() * ColorAndOpacity.Get().GetColor(InWidgetStyle);
    Tint.A *= GetRenderOpacity();
    FSlateDrawElement::MakeText(OutDrawElements, LayerId,
                                AllottedGeometry.ToPaintGeometry(FVector2D(X, 0.0), MeasuredSize),
                                Text.ToString(), Font, ESlateDrawEffect::None, Tint);
    return LayerId;
}
