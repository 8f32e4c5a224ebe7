/*
 * Checks text blocks, images and editable text boxes against a font measure with fixed sizes, so
 * that the expected positions can be worked out by hand. The fixture installs that measure before
 * each test and removes it afterwards, since the measure and the keyboard focus are shared by all
 * tests in the process. Editing tests send keys and characters through the application to the
 * focused box, and painting tests read the elements that Draw leaves in the fixture's list.
 */
#include "Object.h"
#include "SlateTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
// Ten pixels per code unit, twenty per line.
class FFixedMeasure : public FSlateFontMeasure
{
public:
    // The font is ignored, so "Score" measures 50 by 20 even in bold at size 32.
    FVector2D Measure(const FString& Text, const FSlateFontInfo&) const override
    {
        return FVector2D(Text.Len() * 10, 20);
    }
    float GetMaxCharacterHeight(const FSlateFontInfo&) const override { return 20.f; }
};

class FTextTest : public ::testing::Test
{
protected:
    void SetUp() override { FSlateFontMeasure::SetFontMeasure(MakeShared<FFixedMeasure>()); }
    // Runs even when an ASSERT has ended the test early, so neither the focus nor the measure
    // leaks into the next test.
    void TearDown() override
    {
        FSlateApplication::Get().ClearKeyboardFocus();
        FSlateFontMeasure::SetFontMeasure(nullptr);
    }

    FSlateWindowElementList List;
};
} // namespace

TEST_F(FTextTest, TextBlockMeasuresJustifiesAndTints)
{
    const TSharedRef<STextBlock> Text = SNew(STextBlock)
                                            .Text(FText::FromString(TEXT("Score")))
                                            .Font(FCoreStyle::GetDefaultFontStyle("Bold", 32))
                                            .ColorAndOpacity(FLinearColor(1, 0.5f, 0, 0.5f))
                                            .Justification(ETextJustify::Right)
                                            .RenderOpacity(0.5f);
    Draw(Text, List, FVector2D(200, 40));
    EXPECT_EQ(Text->GetDesiredSize(), FVector2D(50, 20));
    ASSERT_EQ(List.Num(), 1);
    const FSlateDrawElement& Element = List.GetElement(0);
    EXPECT_EQ(Element.GetElementType(), FSlateDrawElement::EElementType::ET_Text);
    EXPECT_EQ(Element.GetText(), FString(TEXT("Score")));
    EXPECT_TRUE(Element.GetFontInfo().IsBold());
    EXPECT_EQ(Element.GetFontInfo().Size, 32.f);
    // Right justification starts the text at 200 - 50 = 150.
    EXPECT_EQ(TopLeft(Element), FVector2f(150, 0));
    // The render opacity multiplies only the alpha: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(Element.GetTint(), FLinearColor(1, 0.5f, 0, 0.25f));

    Text->SetJustification(ETextJustify::Center);
    Text->SetText(FText::FromString(TEXT("1234567")));
    Draw(Text, List, FVector2D(200, 40));
    EXPECT_EQ(Text->GetDesiredSize(), FVector2D(70, 20));
    // Seven characters are 70 wide, and (200 - 70) / 2 = 65.
    EXPECT_EQ(TopLeft(List.GetElement(0)), FVector2f(65, 0));

    Text->SetText(FText());
    Draw(Text, List);
    // Empty text adds no element at all.
    EXPECT_EQ(List.Num(), 0);
}

TEST_F(FTextTest, BoundTextIsReadEachPrepassAndRemeasured)
{
    FString Readout(TEXT("1"));
    // The lambda holds a reference to Readout, which is declared first and therefore outlives the
    // widget.
    const TSharedRef<STextBlock> Text =
        SNew(STextBlock).Text_Lambda([&Readout] { return FText::FromString(Readout); });
    Draw(Text, List);
    EXPECT_EQ(Text->GetDesiredSize(), FVector2D(10, 20));
    // The widget is not told of this change; the next Draw has to call the lambda again and
    // measure the longer string.
    Readout = TEXT("1000");
    Draw(Text, List);
    EXPECT_EQ(Text->GetDesiredSize(), FVector2D(40, 20));
    EXPECT_EQ(List.GetElement(0).GetText(), Readout);

    // A newly installed measure is picked up without a text change.
    FSlateFontMeasure::SetFontMeasure(nullptr);
    Draw(Text, List);
    // Keeping the old 40 by 20 would mean that the size was cached without regard to the measure
    // that produced it.
    EXPECT_NE(Text->GetDesiredSize(), FVector2D(40, 20));
}

TEST_F(FTextTest, ImageDrawsItsBrushRegionTintedByStyleAndOpacity)
{
    UObject Texture;
    FSlateBrush Brush;
    Brush.ImageSize = FVector2D(24, 24);
    Brush.SetResourceObject(&Texture);
    Brush.SetUVRegion(FBox2f(FVector2f(0.5f, 0.f), FVector2f(1.f, 0.5f)));
    Brush.TintColor = FSlateColor(FLinearColor(1, 0.5f, 0.5f, 1));
    const TSharedRef<SImage> Image =
        SNew(SImage).Image(&Brush).ColorAndOpacity(FLinearColor(0.5f, 1, 1, 1)).RenderOpacity(0.5f);

    Draw(Image, List, FVector2D(24, 24));
    EXPECT_EQ(Image->GetDesiredSize(), FVector2D(24, 24));
    ASSERT_EQ(List.Num(), 1);
    const FSlateDrawElement& Box = List.GetElement(0);
    EXPECT_EQ(Box.GetResourceObject(), &Texture);
    EXPECT_EQ(Box.GetUVRegion(), FBox2f(FVector2f(0.5f, 0.f), FVector2f(1.f, 0.5f)));
    // The brush tint and the image colour are multiplied per channel, giving 1 * 0.5, 0.5 * 1 and
    // 0.5 * 1; the render opacity then halves the alpha.
    EXPECT_EQ(Box.GetTint(), FLinearColor(0.5f, 0.5f, 0.5f, 0.5f));

    // A texture flagged as garbage is not drawn; no brush at all gives no size.
    Texture.MarkAsGarbage();
    Draw(Image, List);
    EXPECT_EQ(List.Num(), 0);
    Image->SetImage(nullptr);
    Draw(Image, List);
    EXPECT_EQ(Image->GetDesiredSize(), FVector2D(0, 0));
}

TEST_F(FTextTest, EditableTextBoxEditsAtTheCursorAndCommitsOnEnter)
{
    TArray<FString> Changes;
    TArray<FString> Commits;
    // Declared before the widget is built, so that the commit handler can capture it by reference
    // and read it once SAssignNew has filled it.
    TSharedPtr<SEditableTextBox> Box;
    bool bRefocus = false;
    SAssignNew(Box, SEditableTextBox)
        .Text(FText::FromString(TEXT("ac")))
        .OnTextChanged([&Changes](const FText& Text) { Changes.Add(Text.ToString()); })
        .OnTextCommitted(
            [&](const FText& Text, const ETextCommit::Type Type)
            {
                EXPECT_EQ(Type, ETextCommit::OnEnter);
                EXPECT_FALSE(Box->HasKeyboardFocus());
                Commits.Add(Text.ToString());
                if (bRefocus)
                {
                    FSlateApplication::Get().SetKeyboardFocus(Box);
                }
            });
    FSlateApplication& App = FSlateApplication::Get();
    ASSERT_TRUE(App.SetKeyboardFocus(Box));
    // Taking the focus puts the cursor at the end of the text.
    EXPECT_EQ(Box->GetCursorPosition(), 2);

    const auto Key = [&App](const FKey& Pressed) { return App.ProcessKeyDown(Pressed); };
    // Moves the cursor from 2 to 1, so the next character lands between "a" and "c".
    EXPECT_TRUE(Key(EKeys::Left));
    EXPECT_TRUE(App.ProcessKeyChar(TEXT('b')));
    EXPECT_EQ(Box->GetTextString(), FString(TEXT("abc")));
    EXPECT_TRUE(Key(EKeys::Home));
    // With the cursor at 0, Delete removes the "a" after it and leaves "bc".
    EXPECT_TRUE(Key(EKeys::Delete));
    EXPECT_TRUE(Key(EKeys::End));
    EXPECT_TRUE(Key(EKeys::BackSpace));
    EXPECT_TRUE(Key(EKeys::BackSpace));
    // The text is already empty by now; the key is still reported as handled, as is Right at the
    // end of the text.
    EXPECT_TRUE(Key(EKeys::BackSpace));
    EXPECT_TRUE(Key(EKeys::Right));
    EXPECT_EQ(Box->GetTextString(), FString());
    // One entry for each real change: the third BackSpace and the cursor keys add none, and
    // neither does the initial text.
    EXPECT_EQ(Changes, (TArray<FString>{TEXT("abc"), TEXT("bc"), TEXT("b"), TEXT("")}));

    // Typing keys are taken (their characters follow); keys the game needs are not; control characters are
    // refused.
    EXPECT_TRUE(Key(EKeys::Q));
    EXPECT_TRUE(Key(EKeys::SpaceBar));
    EXPECT_FALSE(Key(EKeys::Escape));
    EXPECT_FALSE(Key(EKeys::Up));
    EXPECT_FALSE(Key(EKeys::Gamepad_FaceButton_Bottom));
    // Were this character accepted, it would show up in front of "Ze" in the commits below.
    EXPECT_FALSE(App.ProcessKeyChar(TEXT('\r')));
    App.ProcessKeyChar(TEXT('Z'));
    App.ProcessKeyChar(TEXT('e'));

    // Enter drops the focus before the commit, so that the handler can take it back.
    EXPECT_TRUE(Key(EKeys::Enter));
    EXPECT_FALSE(Box->HasKeyboardFocus());
    // From here on the handler takes the focus back, so the box must still have it after the
    // second Enter.
    bRefocus = true;
    ASSERT_TRUE(App.SetKeyboardFocus(Box));
    EXPECT_TRUE(Key(EKeys::Enter));
    EXPECT_TRUE(Box->HasKeyboardFocus());
    // The second Enter commits again although the text has not changed since the first.
    EXPECT_EQ(Commits, (TArray<FString>{TEXT("Ze"), TEXT("Ze")}));
    EXPECT_EQ(Box->GetText().ToString(), FString(TEXT("Ze")));
}

TEST_F(FTextTest, EditableTextBoxKeepsSurrogatePairsWhole)
{
    const TSharedRef<SEditableTextBox> Box = SNew(SEditableTextBox);
    FSlateApplication& App = FSlateApplication::Get();
    ASSERT_TRUE(App.SetKeyboardFocus(Box));
    // One letter followed by a surrogate pair: three code units but two characters.
    const FString Rocket(TEXT("a\xD83D\xDE80"));
    for (int32 Index = 0; Index < Rocket.Len(); ++Index)
    {
        // The two halves of the pair arrive as separate character events.
        App.ProcessKeyChar(Rocket[Index]);
    }
    App.ProcessKeyDown(EKeys::Left);
    // One step left goes from 3 to 1, over both halves; stopping at 2 would split the pair.
    EXPECT_EQ(Box->GetCursorPosition(), 1);
    // A single Delete must also remove both halves, or a lone surrogate would stay in the text.
    App.ProcessKeyDown(EKeys::Delete);
    EXPECT_EQ(Box->GetTextString(), FString(TEXT("a")));
}

TEST_F(FTextTest, EditableTextBoxPaintsTextHintAndCursor)
{
    const TSharedRef<SEditableTextBox> Box = SNew(SEditableTextBox)
                                                 .HintText(FText::FromString(TEXT("Name")))
                                                 .BackgroundColor(FLinearColor(0, 0, 0, 0.5f))
                                                 .Padding(FMargin(4, 2));
    const TSharedRef<SVerticalBox> Panel = SNew(SVerticalBox) + SVerticalBox::Slot().AutoHeight()[Box];
    Draw(Panel, List, FVector2D(300, 100));
    // Without text the box takes its size from the hint: four characters make 40, plus the padding
    // on both sides.
    EXPECT_EQ(Box->GetDesiredSize(), FVector2D(40 + 8, 20 + 4));
    // The background and the hint; an unfocused box paints no cursor.
    ASSERT_EQ(List.Num(), 2);
    EXPECT_EQ(List.GetElement(1).GetText(), FString(TEXT("Name")));
    // The hint is painted at half opacity.
    EXPECT_EQ(List.GetElement(1).GetTint().A, 0.5f);

    ASSERT_TRUE(FSlateApplication::Get().SetKeyboardFocus(Box));
    FSlateApplication::Get().ProcessKeyChar(TEXT('J'));
    FSlateApplication::Get().ProcessKeyChar(TEXT('o'));
    Draw(Panel, List, FVector2D(300, 100));
    // The background, the typed text in place of the hint, and the cursor. Two characters after a
    // left padding of 4 put the cursor at 4 + 20 = 24.
    ASSERT_EQ(List.Num(), 3);
    EXPECT_EQ(List.GetElement(1).GetText(), FString(TEXT("Jo")));
    EXPECT_EQ(TopLeft(List.GetElement(1)), FVector2f(4, 2));
    // The cursor sits after the text.
    EXPECT_EQ(TopLeft(List.GetElement(2)), FVector2f(24, 2));

    // Collapsing the panel takes the focus away.
    Panel->SetVisibility(EVisibility::Collapsed);
    EXPECT_FALSE(Box->HasKeyboardFocus());
    // A box inside a collapsed panel cannot take the focus either.
    EXPECT_FALSE(FSlateApplication::Get().SetKeyboardFocus(Box));
}
