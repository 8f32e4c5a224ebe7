/*
 * Holds a string that the user edits in place. OnKeyDown handles deleting, moving and committing,
 * while OnKeyChar inserts typed characters; both work on EditText at CursorPosition, an index in
 * TCHARs from 0 to the text's length. Edits and cursor moves only mark the measures stale, and
 * ComputeDesiredSize and OnPaint call UpdateMeasures before they read a size. Edits from the
 * keyboard are reported through TextChanged, the Enter key through Commit.
 */
#include "SEditableTextBox.h"

#include "InputCoreTypes.h"
#include "SlateApplication.h"
#include "SlateFontMeasure.h"

namespace
{
// UTF-16 stores a character above U+FFFF as a high surrogate followed by a low one: U+1F600 is
// D83D DE00. The cursor code needs both tests to treat such a pair as one character.
bool IsHighSurrogate(const TCHAR Char)
{
    return Char >= 0xD800 && Char <= 0xDBFF;
}
bool IsLowSurrogate(const TCHAR Char)
{
    return Char >= 0xDC00 && Char <= 0xDFFF;
}

// Keys whose press arrives again as a typed character: the field takes them so that typing a name does not
// also reach the game's bindings.
bool IsTypingKey(const FKey& Key)
{
    // Built by the lambda on the first call and kept, so later key presses only search the list.
    static const TArray<FKey> TypingKeys = []
    {
        TArray<FKey> Keys = {
            EKeys::SpaceBar,     EKeys::Semicolon,  EKeys::Equals,     EKeys::Comma,       EKeys::Hyphen,
            EKeys::Period,       EKeys::Slash,      EKeys::Tilde,      EKeys::LeftBracket, EKeys::Backslash,
            EKeys::RightBracket, EKeys::Apostrophe, EKeys::Multiply,   EKeys::Add,         EKeys::Subtract,
            EKeys::Decimal,      EKeys::Divide,     EKeys::Zero,       EKeys::One,         EKeys::Two,
            EKeys::Three,        EKeys::Four,       EKeys::Five,       EKeys::Six,         EKeys::Seven,
            EKeys::Eight,        EKeys::Nine,       EKeys::NumPadZero, EKeys::NumPadOne,   EKeys::NumPadTwo,
            EKeys::NumPadThree,  EKeys::NumPadFour, EKeys::NumPadFive, EKeys::NumPadSix,   EKeys::NumPadSeven,
            EKeys::NumPadEight,  EKeys::NumPadNine};
        const FKey Letters[] = {EKeys::A, EKeys::B, EKeys::C, EKeys::D, EKeys::E, EKeys::F, EKeys::G,
                                EKeys::H, EKeys::I, EKeys::J, EKeys::K, EKeys::L, EKeys::M, EKeys::N,
                                EKeys::O, EKeys::P, EKeys::Q, EKeys::R, EKeys::S, EKeys::T, EKeys::U,
                                EKeys::V, EKeys::W, EKeys::X, EKeys::Y, EKeys::Z};
        for (const FKey& Letter : Letters)
        {
            Keys.Add(Letter);
        }
        return Keys;
    }();
    return TypingKeys.Contains(Key);
}

// A solid rectangle: a brush without a texture draws its tint.
const FSlateBrush& GetSolidBrush()
{
    static const FSlateBrush Brush;
    return Brush;
}
} // namespace

void SEditableTextBox::Construct(const FArguments& InArgs)
{
    // SetText also marks the measures stale, which covers the hint and font assigned directly
    // below: nothing is measured before the first layout or paint.
    SetText(InArgs._Text);
    HintText = InArgs._HintText.Get();
    Font = InArgs._Font.IsSet() ? InArgs._Font.Get() : FSlateFontInfo();
    BackgroundColor = InArgs._BackgroundColor;
    Padding = InArgs._Padding;
    bClearKeyboardFocusOnCommit = InArgs._ClearKeyboardFocusOnCommit;
    OnTextChanged = InArgs._OnTextChanged;
    OnTextCommitted = InArgs._OnTextCommitted;
}

void SEditableTextBox::SetText(const TAttribute<FText>& InText)
{
    // The attribute is read once, at this call, and its value becomes the editable string.
    // OnTextChanged is not called, so a handler may call SetText without triggering itself again.
    EditText = InText.Get().ToString();
    CursorPosition = EditText.Len();
    bMeasuresStale = true;
}

void SEditableTextBox::SetHintText(const TAttribute<FText>& InHintText)
{
    HintText = InHintText.Get();
    bMeasuresStale = true;
}

void SEditableTextBox::SetFont(const TAttribute<FSlateFontInfo>& InFont)
{
    Font = InFont.Get();
    bMeasuresStale = true;
}

// Clamps first, so a caller may pass a position outside the text.
void SEditableTextBox::MoveCursorTo(const int32 NewPosition)
{
    CursorPosition = FMath::Clamp(NewPosition, 0, EditText.Len());
    // Never inside a surrogate pair.
    if (CursorPosition > 0 && CursorPosition < EditText.Len() && IsLowSurrogate(EditText[CursorPosition]) &&
        IsHighSurrogate(EditText[CursorPosition - 1]))
    {
        // Rounds forward: with a pair at indices 0 and 1, position 1 becomes 2. A leftward move
        // must therefore step over both units at once, since a step from 2 to 1 would be pushed
        // back to 2.
        ++CursorPosition;
    }
    // CursorOffset is one of the cached measures, so a move without an edit still needs a new
    // measurement.
    bMeasuresStale = true;
}

// Call this after both EditText and CursorPosition have been updated: the handler receives the
// text as it stands now and may call back into this widget.
void SEditableTextBox::TextChanged()
{
    bMeasuresStale = true;
    if (OnTextChanged)
    {
        OnTextChanged(FText::FromString(EditText));
    }
}

void SEditableTextBox::Commit()
{
    // Focus is dropped before the handler runs, so a handler that focuses another widget does not
    // have that focus cleared afterwards.
    if (bClearKeyboardFocusOnCommit && HasKeyboardFocus())
    {
        FSlateApplication::Get().ClearKeyboardFocus();
    }
    if (OnTextCommitted)
    {
        OnTextCommitted(FText::FromString(EditText), ETextCommit::OnEnter);
    }
}

// Returns true when the field takes the key. Editing and movement keys are taken even when they
// have nothing to do, such as BackSpace at the start of the text.
bool SEditableTextBox::OnKeyDown(const FKey& Key)
{
    // The width of the character before or after the cursor: two code units for a surrogate pair.
    const auto UnitsBefore = [this]
    {
        // Needs a cursor above 0. The test for 2 keeps both reads inside the string; with a single
        // unit before the cursor the answer is 1.
        return CursorPosition >= 2 && IsLowSurrogate(EditText[CursorPosition - 1]) &&
                       IsHighSurrogate(EditText[CursorPosition - 2])
                   ? 2
                   : 1;
    };
    const auto UnitsAfter = [this]
    {
        // Needs a cursor before the end. The length test comes first, so the unit after the next
        // one is read only if it exists.
        return CursorPosition + 1 < EditText.Len() && IsHighSurrogate(EditText[CursorPosition]) &&
                       IsLowSurrogate(EditText[CursorPosition + 1])
                   ? 2
                   : 1;
    };

    if (Key == EKeys::BackSpace)
    {
        if (CursorPosition > 0)
        {
            // Counted before the removal, because the count reads the units about to go. With two
            // letters and a pair, the cursor at 4 gives 2: units 2 and 3 are removed and the
            // cursor lands on 2.
            const int32 Count = UnitsBefore();
            EditText.RemoveAt(CursorPosition - Count, Count);
            CursorPosition -= Count;
            TextChanged();
        }
        return true;
    }
    if (Key == EKeys::Delete)
    {
        if (CursorPosition < EditText.Len())
        {
            // The cursor keeps its index, as the text behind the removed character moves up to it.
            EditText.RemoveAt(CursorPosition, UnitsAfter());
            TextChanged();
        }
        return true;
    }
    if (Key == EKeys::Left)
    {
        if (CursorPosition > 0)
        {
            MoveCursorTo(CursorPosition - UnitsBefore());
        }
        return true;
    }
    if (Key == EKeys::Right)
    {
        if (CursorPosition < EditText.Len())
        {
            MoveCursorTo(CursorPosition + UnitsAfter());
        }
        return true;
    }
    if (Key == EKeys::Home)
    {
        MoveCursorTo(0);
        return true;
    }
    if (Key == EKeys::End)
    {
        MoveCursorTo(EditText.Len());
        return true;
    }
    if (Key == EKeys::Enter)
    {
        Commit();
        return true;
    }
    // Nothing is inserted here; the character comes through OnKeyChar. Keys outside the list, such
    // as function keys, return false and stay available to the caller.
    return IsTypingKey(Key);
}

bool SEditableTextBox::OnKeyChar(const TCHAR Character)
{
    // Control characters are refused. BackSpace (8) and Enter (13) fall in this range when they
    // arrive as characters, and OnKeyDown has already acted on the keys.
    if (Character < 0x20 || Character == 0x7F)
    {
        return false;
    }
    EditText.InsertAt(CursorPosition, FString::Chr(Character));
    // One TCHAR is added per call, so the cursor moves by one. A pair delivered in two calls ends
    // up in order, with the cursor behind both halves.
    ++CursorPosition;
    TextChanged();
    return true;
}

void SEditableTextBox::OnFocusReceived()
{
    // Each time focus arrives the cursor goes to the end, wherever it stood before.
    MoveCursorTo(EditText.Len());
}

// Refreshes the cached sizes from const layout and paint code. Whatever changes the text, hint,
// font or cursor must set bMeasuresStale, or the old sizes stay in use.
void SEditableTextBox::UpdateMeasures() const
{
    // The generation is compared as well, so sizes cached under an earlier font measure generation
    // are dropped even if no setter ran.
    if (!bMeasuresStale && MeasureGeneration == FSlateFontMeasure::GetGeneration())
    {
        return;
    }
    const FSlateFontMeasure& Measure = FSlateFontMeasure::Get();
    TextSize = Measure.Measure(EditText, Font);
    HintSize = Measure.Measure(HintText.ToString(), Font);
    LineHeight = Measure.GetMaxCharacterHeight(Font);
    // At the end of the text the full width is reused. Elsewhere the part before the cursor is
    // measured: in "abc" with the cursor at 1, the offset is the width of "a".
    CursorOffset = CursorPosition >= EditText.Len()
                       ? static_cast<float>(TextSize.X)
                       : static_cast<float>(Measure.Measure(EditText.Left(CursorPosition), Font).X);
    MeasureGeneration = FSlateFontMeasure::GetGeneration();
    bMeasuresStale = false;
}

FVector2D SEditableTextBox::ComputeDesiredSize(float) const
{
    UpdateMeasures();
    // The hint counts even while text is shown, so the field does not get narrower than its hint
    // once typing starts. LineHeight below does the same for height: an empty field without a hint
    // is still one line tall.
    const double Width = FMath::Max(TextSize.X, HintSize.X);
    const double Height = FMath::Max(static_cast<double>(LineHeight), FMath::Max(TextSize.Y, HintSize.Y));
    return FVector2D(Width, Height) + Padding.GetDesiredSize();
}

int32 SEditableTextBox::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&,
                                FSlateWindowElementList& OutDrawElements, const int32 LayerId,
                                const FWidgetStyle& InWidgetStyle, bool) const
{
    UpdateMeasures();
    const FLinearColor& StyleTint = InWidgetStyle.GetColorAndOpacityTint();
    const float Opacity = GetRenderOpacity();

    // Render opacity scales the alpha only. A background that ends up fully transparent adds no
    // draw element.
    FLinearColor Background = StyleTint * BackgroundColor.Get().GetColor(InWidgetStyle);
    Background.A *= Opacity;
    if (Background.A > 0.f)
    {
        FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(),
                                   &GetSolidBrush(), ESlateDrawEffect::None, Background);
    }

    // The text and the cursor are white under the style's tint.
    FLinearColor Foreground = StyleTint;
    Foreground.A *= Opacity;
    const FVector2D TextOrigin(Padding.Left, Padding.Top);
    if (!EditText.IsEmpty())
    {
        FSlateDrawElement::MakeText(OutDrawElements, LayerId,
                                    AllottedGeometry.ToPaintGeometry(TextOrigin, TextSize), EditText, Font,
                                    ESlateDrawEffect::None, Foreground);
    }
    else if (!HintText.IsEmpty())
    {
        // The hint shows only while the text is empty, at half the text's alpha: 0.8 becomes 0.4.
        FSlateDrawElement::MakeText(OutDrawElements, LayerId,
                                    AllottedGeometry.ToPaintGeometry(TextOrigin, HintSize),
                                    HintText.ToString(), Font, ESlateDrawEffect::None,
                                    Foreground.CopyWithNewOpacity(Foreground.A * 0.5f));
    }
    if (HasKeyboardFocus())
    {
        // The cursor is a bar 2 units wide and one line tall, placed at the width of the text
        // before it, so it also shows in an empty field.
        FSlateDrawElement::MakeBox(OutDrawElements, LayerId,
                                   AllottedGeometry.ToPaintGeometry(TextOrigin + FVector2D(CursorOffset, 0.0),
                                                                    FVector2D(2.0, LineHeight)),
                                   &GetSolidBrush(), ESlateDrawEffect::None, Foreground);
    }
    return LayerId;
}
