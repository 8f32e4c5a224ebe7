#pragma once

#include "CoreMinimal.h"
#include "SlateColor.h"
#include "SlateEnums.h"
#include "SlateFontInfo.h"
#include "Widget.h"

class STextBlock;

// One line of text (STextBlock). Its opacity is the alpha of its colour.
UCLASS()
class UTextBlock : public UWidget
{
    GENERATED_BODY()

public:
    void SetText(const FText& InText);
    const FText& GetText() const { return Text; }
    void SetColorAndOpacity(const FSlateColor& InColorAndOpacity);
    const FSlateColor& GetColorAndOpacity() const { return ColorAndOpacity; }
    // Sets the alpha of the colour, keeping red, green and blue.
    void SetOpacity(float InOpacity);
    void SetFont(const FSlateFontInfo& InFontInfo);
    void SetJustification(ETextJustify::Type InJustification);

    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
    TSharedRef<SWidget> RebuildWidget() override;

    FText Text;
    FSlateColor ColorAndOpacity = FSlateColor(FLinearColor::White);
    FSlateFontInfo Font;
    ETextJustify::Type Justification = ETextJustify::Left;

private:
    TSharedPtr<STextBlock> MyTextBlock;
};
