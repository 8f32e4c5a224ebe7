/*
 * Holds the text, font, color and justification of an STextBlock. Setters store the value first
 * and push it if the Slate widget exists; RebuildWidget makes a bare widget, which gets the stored
 * values from SynchronizeProperties.
 */
#include "TextBlock.h"

#include "STextBlock.h"

void UTextBlock::SetText(const FText& InText)
{
    Text = InText;
    if (MyTextBlock)
    {
        MyTextBlock->SetText(Text);
    }
}

void UTextBlock::SetColorAndOpacity(const FSlateColor& InColorAndOpacity)
{
    ColorAndOpacity = InColorAndOpacity;
    if (MyTextBlock)
    {
        MyTextBlock->SetColorAndOpacity(ColorAndOpacity);
    }
}

void UTextBlock::SetOpacity(const float InOpacity)
{
    // Only the alpha is replaced: (1, 0.5, 0, 1) with an opacity of 0.25 becomes (1, 0.5, 0,
    // 0.25). The value is not clamped here, and SetColorAndOpacity does the storing and the push.
    FLinearColor Color = ColorAndOpacity.GetSpecifiedColor();
    Color.A = InOpacity;
    SetColorAndOpacity(FSlateColor(Color));
}

void UTextBlock::SetFont(const FSlateFontInfo& InFontInfo)
{
    Font = InFontInfo;
    if (MyTextBlock)
    {
        MyTextBlock->SetFont(Font);
    }
}

void UTextBlock::SetJustification(const ETextJustify::Type InJustification)
{
    Justification = InJustification;
    if (MyTextBlock)
    {
        MyTextBlock->SetJustification(Justification);
    }
}

TSharedRef<SWidget> UTextBlock::RebuildWidget()
{
    MyTextBlock = SNew(STextBlock);
    return MyTextBlock.ToSharedRef();
}

void UTextBlock::SynchronizeProperties()
{
    UWidget::SynchronizeProperties();
    if (MyTextBlock)
    {
        MyTextBlock->SetText(Text);
        MyTextBlock->SetFont(Font);
        MyTextBlock->SetColorAndOpacity(ColorAndOpacity);
        MyTextBlock->SetJustification(Justification);
    }
}

void UTextBlock::ReleaseSlateResources(const bool bReleaseChildren)
{
    UWidget::ReleaseSlateResources(bReleaseChildren);
    MyTextBlock.Reset();
}
