#pragma once

#include "CoreMinimal.h"
#include "SLeafWidget.h"
#include "SlateColor.h"
#include "SlateDelegates.h"
#include "SlateFontInfo.h"

// A one-line text field. It takes keyboard focus (only while shown) and then: typed characters go in at the
// cursor; BackSpace and Delete remove the character before or after it; Left, Right, Home and End move it;
// Enter commits (the focus is dropped first when ClearKeyboardFocusOnCommit, so that the commit handler may
// give it back). Other keys are left to the rest of the program. Paints an optional background, the text (or
// the hint at half opacity while the text is empty) and, while focused, a cursor.
class SEditableTextBox : public SLeafWidget
{
public:
    SLATE_BEGIN_ARGS(SEditableTextBox)
        : _BackgroundColor(FSlateColor(FLinearColor::Transparent)), _Padding(FMargin(4.f, 2.f)),
          _ClearKeyboardFocusOnCommit(true)
    {
    }
    SLATE_ATTRIBUTE(FText, Text)
    SLATE_ATTRIBUTE(FText, HintText)
    SLATE_ATTRIBUTE(FSlateFontInfo, Font)
    SLATE_ATTRIBUTE(FSlateColor, BackgroundColor)
    SLATE_ARGUMENT(FMargin, Padding)
    SLATE_ARGUMENT(bool, ClearKeyboardFocusOnCommit)
    SLATE_EVENT(FOnTextChanged, OnTextChanged)
    SLATE_EVENT(FOnTextCommitted, OnTextCommitted)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs);

    // Replaces the text (attributes are read once, here) and puts the cursor at its end; no change event.
    void SetText(const TAttribute<FText>& InText);
    FText GetText() const { return FText::FromString(EditText); }
    const FString& GetTextString() const { return EditText; }
    void SetHintText(const TAttribute<FText>& InHintText);
    void SetFont(const TAttribute<FSlateFontInfo>& InFont);
    // In UTF-16 code units from the start of the text.
    int32 GetCursorPosition() const { return CursorPosition; }

    bool SupportsKeyboardFocus() const override { return true; }
    bool OnKeyDown(const FKey& Key) override;
    bool OnKeyChar(TCHAR Character) override;
    void OnFocusReceived() override;

    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                  FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
                  bool bParentEnabled) const override;

private:
    void MoveCursorTo(int32 NewPosition);
    void TextChanged();
    void Commit();
    // Remeasures the text, hint and cursor offset when they, the font or the installed measure changed.
    void UpdateMeasures() const;

    FString EditText;
    FText HintText;
    FSlateFontInfo Font;
    TAttribute<FSlateColor> BackgroundColor;
    FMargin Padding;
    bool bClearKeyboardFocusOnCommit = true;
    FOnTextChanged OnTextChanged;
    FOnTextCommitted OnTextCommitted;
    int32 CursorPosition = 0;

    mutable FVector2D TextSize = FVector2D(0.0, 0.0);
    mutable FVector2D HintSize = FVector2D(0.0, 0.0);
    mutable float LineHeight = 0.f;
    mutable float CursorOffset = 0.f;
    mutable bool bMeasuresStale = true;
    mutable uint32 MeasureGeneration = 0;
};
