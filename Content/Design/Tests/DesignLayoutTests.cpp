/*
 * Checks the play widget's design from three sides: that the bound widgets, nesting and texts are
 * there, that the intro and the animations behave over time, and that a high-score table with
 * overlong names stays on the field. Each test makes the view through the fixture and then reads
 * the widget tree directly or through reflected properties. The last test also swaps the global
 * font measure and draws the window into an element list, so that it can check text positions
 * without real glyphs.
 */
#include "DesignTest.h"

#include "CanvasPanel.h"
#include "EditableTextBox.h"
#include "GridPanel.h"
#include "HorizontalBox.h"
#include "PanelWidget.h"
#include "SlateDrawer.h"
#include "SlateFontMeasure.h"
#include "SlateWindowElementList.h"
#include "TextBlock.h"
#include "VerticalBox.h"
#include "WidgetAnimation.h"
#include "WidgetTree.h"

#include <fstream>

namespace
{

// The walk starts at the parent, so a widget does not count as inside itself. A null Widget or a
// null Ancestor gives false, so a lookup that found nothing fails the expectation.
bool IsInside(const UWidget* Widget, const UWidget* Ancestor)
{
    for (const UWidget* Parent = Widget ? Widget->GetParent() : nullptr; Parent; Parent = Parent->GetParent())
    {
        if (Parent == Ancestor)
        {
            return true;
        }
    }
    return false;
}

// Looks at the widget's own visibility and ignores its ancestors: a visible child of a collapsed
// panel still counts as shown. Widget must not be null.
bool IsShown(const UWidget* Widget)
{
    return Widget->GetVisibility() != ESlateVisibility::Collapsed &&
           Widget->GetVisibility() != ESlateVisibility::Hidden;
}

} // namespace

TEST_F(FDesignTest, EveryBoundWidgetAndAnimationOfThePlayWidgetIsThere)
{
    MakeView();
    // The count backs up the loop: without it, a class that reflected no bound property would pass
    // with nothing checked.
    int32 NumBound = 0;
    for (const FProperty* const Property : View->GetClass()->GetAllProperties())
    {
        if (Property->HasAnyPropertyFlags(CPF_Bound))
        {
            ++NumBound;
            EXPECT_NE(Property->GetObjectValue(View), nullptr)
                << TCHAR_TO_UTF8(*Property->GetFName().ToString()) << " is not in the design";
        }
    }
    // 19 widgets, RootCanvas among them, and 5 animations.
    EXPECT_EQ(NumBound, 24);
    // SetUp cleared the request, so one found here would have been raised while the view was made.
    EXPECT_FALSE(FApp::IsQuitRequested());
}

TEST_F(FDesignTest, ScreensHoldTheWidgetsTheGameReachesThroughThem)
{
    MakeView();
    UCanvasPanel* const Canvas = Property<UCanvasPanel>(TEXT("RootCanvas"));
    EXPECT_EQ(View->WidgetTree->RootWidget, Canvas);

    // Each pair names a child and a panel that must be among its ancestors, at whatever depth.
    // Both names go through Property, which records a failure of its own when the view has no such
    // property.
    const struct
    {
        const TCHAR* Child;
        const TCHAR* Parent;
    } Nesting[] = {
        {TEXT("VersionReadout"), TEXT("IntroContent")},
        {TEXT("HighScoresReadout"), TEXT("HighScoresContent")},
        {TEXT("HighScoreNameEntry"), TEXT("HighScoreEntryContent")},
        {TEXT("PlayerShieldReadout"), TEXT("PowerupReadouts")},
        {TEXT("DoubleGunReadout"), TEXT("PowerupReadouts")},
        {TEXT("InvincibilityReadout"), TEXT("PowerupReadouts")},
    };
    for (const auto& Pair : Nesting)
    {
        EXPECT_TRUE(IsInside(Property<UWidget>(Pair.Child), Property<UWidget>(Pair.Parent)))
            << TCHAR_TO_UTF8(Pair.Child) << " is not inside " << TCHAR_TO_UTF8(Pair.Parent);
    }
    // The prompt is looked up in the tree by its widget name. If it is missing, FindWidget's null
    // makes IsInside false and this line fails.
    EXPECT_TRUE(IsInside(View->WidgetTree->FindWidget(FName(TEXT("PressStartPrompt"))),
                         Property<UWidget>(TEXT("IntroContent"))));

    // The menu's children are the five items, text blocks in the game's order.
    UVerticalBox* const Menu = Property<UVerticalBox>(TEXT("MenuContent"));
    // Fatal, because the loop below reads children 0 to 4 by index.
    ASSERT_EQ(Menu->GetChildrenCount(), 5);
    const TCHAR* const Items[] = {TEXT("PLAY"), TEXT("HIGH SCORES"), TEXT("CREDITS"), TEXT("HELP"),
                                  TEXT("QUIT")};
    for (int32 Index = 0; Index < 5; ++Index)
    {
        const UTextBlock* const Item = Cast<UTextBlock>(Menu->GetChildAt(Index));
        ASSERT_NE(Item, nullptr) << "menu child " << Index;
        EXPECT_EQ(Item->GetText().ToString(), FString(Items[Index]));
    }
    EXPECT_EQ(Property<UTextBlock>(TEXT("PlayerScoreReadout"))->GetText().ToString(), FString(TEXT("0")));
}

TEST_F(FDesignTest, OnlyTheIntroShowsAfterInitialisationAndItsPromptFlashes)
{
    MakeView();
    ASSERT_EQ(State(), EGameState::Intro);
    // Screens the intro does not hide itself start hidden in the design.
    for (const TCHAR* const Hidden :
         {TEXT("MenuContent"), TEXT("HelpContent"), TEXT("CreditsContent"), TEXT("HighScoresContent"),
          TEXT("HighScoreEntryContent"), TEXT("GameOverMessage"), TEXT("GameTitle"),
          TEXT("PlayerScoreReadout"), TEXT("PlayerShipsReadout"), TEXT("PowerupReadouts"),
          TEXT("DebugSavePath")})
    {
        EXPECT_FALSE(IsShown(Property<UWidget>(Hidden))) << TCHAR_TO_UTF8(Hidden);
    }
    UWidget* const Intro = Property<UWidget>(TEXT("IntroContent"));
    EXPECT_FALSE(IsShown(Intro)) << "hidden during the initial delay";
    // Six ticks of 0.1 s are 0.6 s in total, enough to get past the initial delay.
    Tick(0.1f, 6);
    EXPECT_TRUE(IsShown(Intro));

    const UTextBlock* const Prompt =
        Cast<UTextBlock>(View->WidgetTree->FindWidget(FName(TEXT("PressStartPrompt"))));
    ASSERT_NE(Prompt, nullptr);
    // The extremes start at the opposite ends of the range, so the first sampled alpha already
    // replaces them unless it lies at an end itself.
    float Lowest = 1.f;
    float Highest = 0.f;
    // Samples the prompt's alpha every 0.05 s for 1.5 s. A prompt that does not flash has one
    // constant alpha, which cannot be both below 0.4 and above 0.9.
    for (int32 Frame = 0; Frame < 30; ++Frame)
    {
        Tick(0.05f);
        const float Alpha = Prompt->GetColorAndOpacity().GetSpecifiedColor().A;
        Lowest = FMath::Min(Lowest, Alpha);
        Highest = FMath::Max(Highest, Alpha);
    }
    EXPECT_LT(Lowest, 0.4f);
    EXPECT_GT(Highest, 0.9f);
}

TEST_F(FDesignTest, AnimationsDriveWidgetsOfTheTreeAndTheMenuOutroEnds)
{
    MakeView();
    for (const TCHAR* const Name : {TEXT("PressToStartFlash"), TEXT("MenuOutro"), TEXT("ShieldReadoutFlash"),
                                    TEXT("DoubleGunReadoutFlash"), TEXT("InvincibilityReadoutFlash")})
    {
        const UWidgetAnimation* const Animation = Property<UWidgetAnimation>(Name);
        ASSERT_NE(Animation, nullptr) << TCHAR_TO_UTF8(Name);
        EXPECT_GT(Animation->GetEndTime(), 0.f) << TCHAR_TO_UTF8(Name);
        // Fatal, because the checks after the loop read track 0 of three of these animations.
        ASSERT_FALSE(Animation->GetTracks().IsEmpty()) << TCHAR_TO_UTF8(Name);
        for (const FWidgetAnimationTrack& Track : Animation->GetTracks())
        {
            // Tracks refer to their widgets by name alone, so a renamed widget would leave its
            // track without a target.
            EXPECT_NE(View->WidgetTree->FindWidget(Track.WidgetName), nullptr)
                << TCHAR_TO_UTF8(Name) << " drives a widget that is not in the tree";
        }
    }
    EXPECT_LE(Property<UWidgetAnimation>(TEXT("MenuOutro"))->GetEndTime(), 1.f) << "a short fade";
    EXPECT_EQ(Property<UWidgetAnimation>(TEXT("ShieldReadoutFlash"))->GetTracks()[0].WidgetName,
              FName(TEXT("PlayerShieldReadout")));
    EXPECT_EQ(Property<UWidgetAnimation>(TEXT("DoubleGunReadoutFlash"))->GetTracks()[0].WidgetName,
              FName(TEXT("DoubleGunReadout")));
    EXPECT_EQ(Property<UWidgetAnimation>(TEXT("InvincibilityReadoutFlash"))->GetTracks()[0].WidgetName,
              FName(TEXT("InvincibilityReadout")));
}

namespace
{

// Wider than the bold face's widest letter for plain characters, and twice an em for every other code unit,
// as full-width forms are drawn.
class FWideFontMeasure : public FSlateFontMeasure
{
public:
    // Adds up a width for each UTF-16 code unit, so a surrogate pair counts twice and takes four
    // ems. At size 24 an em is 24 * 4 / 3 = 32 pixels: a plain letter is 38.4 wide, a full-width W
    // 64 and an emoji 128. Forty-eight full-width letters would then need 3072 pixels, far more
    // than the 1920 of the field.
    FVector2D Measure(const FString& Text, const FSlateFontInfo& InFontInfo) const override
    {
        const double Em = InFontInfo.Size * 4.0 / 3.0;
        double Width = 0.0;
        for (int32 Index = 0; Index < Text.Len(); ++Index)
        {
            Width += (Text[Index] <= 0x7F ? 1.2 : 2.0) * Em;
        }
        return FVector2D(Width, GetMaxCharacterHeight(InFontInfo));
    }
};

// Installs a measure for the length of a scope. The destructor runs on the early return of a
// failed ASSERT too, so the replacement does not leak into the next test.
struct FScopedFontMeasure
{
    explicit FScopedFontMeasure(const TSharedPtr<FSlateFontMeasure>& Measure)
    {
        FSlateFontMeasure::SetFontMeasure(Measure);
    }
    ~FScopedFontMeasure() { FSlateFontMeasure::SetFontMeasure(nullptr); }
};

// Tells whether a text was cut through the middle of a surrogate pair. D83D DE80 is a whole pair
// and gives false; D83D alone, or DE80 without a high half before it, gives true.
bool HasLoneSurrogate(const FString& Text)
{
    for (int32 Index = 0; Index < Text.Len(); ++Index)
    {
        const TCHAR Unit = Text[Index];
        if (Unit >= 0xD800 && Unit <= 0xDBFF)
        {
            // The length is tested first, so a high half at the very end is reported without
            // reading past the text.
            if (Index + 1 >= Text.Len() || Text[Index + 1] < 0xDC00 || Text[Index + 1] > 0xDFFF)
            {
                return true;
            }
            // Steps over the low half just checked; otherwise the next round would take it for a
            // lone one.
            ++Index;
        }
        else if (Unit >= 0xDC00 && Unit <= 0xDFFF)
        {
            return true;
        }
    }
    return false;
}

} // namespace

// Feeds the table names of 48 characters in one, three and four UTF-8 bytes each, next to a short
// one and the two extreme 32-bit scores. It then checks the drawn positions, the shortened texts
// in the grid and the untouched names in the table.
TEST_F(FDesignTest, LongNamesFromTheFileKeepTheHighScoreTableOnTheField)
{
    const std::string Wide = []
    {
        std::string Text;
        for (int32 Index = 0; Index < 48; ++Index)
        {
            Text += "\xEF\xBC\xB7"; // U+FF37, a full-width W
        }
        return Text;
    }();
    const std::string Emoji = []
    {
        std::string Text;
        for (int32 Index = 0; Index < 48; ++Index)
        {
            Text += "\xF0\x9F\x9A\x80"; // U+1F680, a surrogate pair in UTF-16
        }
        return Text;
    }();
    const std::string Plain(48, 'w');
    const std::string Fits = "ada lovelace";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the view that reads it is made.
    std::ofstream(SavedDir / "highscores.txt", std::ios::binary)
        << "2147483647 " << Plain << "\n5230 " << Wide << "\n900 " << Emoji << "\n20 " << Fits
        << "\n-2147483648 x\n";

    // Installed before the view exists, so that the rows are laid out and drawn with the same
    // widths that the check below measures.
    const FScopedFontMeasure Measure(MakeShared<FWideFontMeasure>());
    MakeView();
    FDesignAccess::Transition(*View, EGameState::HighScores);

    FSlateWindowElementList Elements;
    FSlateDrawer::DrawWindow(View->TakeWidget(), FVector2D(1920.0, 1080.0), Elements);
    const UGridPanel* const Grid = Property<UGridPanel>(TEXT("HighScoresReadout"));
    // Five entries with two cells each, the score and then the name.
    ASSERT_EQ(Grid->GetChildrenCount(), 10);
    int32 NumRowTexts = 0;
    for (int32 Index = 0; Index < Elements.Num(); ++Index)
    {
        const FSlateDrawElement& Element = Elements.GetElement(Index);
        if (Element.GetElementType() != FSlateDrawElement::EElementType::ET_Text)
        {
            continue;
        }
        // The element's local origin mapped into the window is the left edge of the text; the
        // right edge adds the width from the installed measure.
        const double Left = Element.GetRenderTransform().TransformPoint(FVector2D(0.0, 0.0)).X;
        const double Right =
            Left + FSlateFontMeasure::Get().Measure(Element.GetText(), Element.GetFontInfo()).X;
        EXPECT_GE(Left, 0.0) << Element.GetText().ToUTF8();
        EXPECT_LE(Right, 1920.0) << Element.GetText().ToUTF8();
        EXPECT_FALSE(HasLoneSurrogate(Element.GetText())) << Element.GetText().ToUTF8();
        ++NumRowTexts;
    }
    // Counts every text drawn in the window, not just the ten cells, hence a lower bound. It keeps
    // the loop from passing on an empty element list.
    EXPECT_GE(NumRowTexts, 10) << "the rows were not drawn";

    // The names are only shown shorter: the table keeps them whole, and one that fits is shown whole.
    const TCHAR* const Expected[] = {TEXT("www"), TEXT("\xFF37"), TEXT("\xD83D\xDE80")};
    // The name of a row is its second cell, at 2 * Row + 1: children 1, 3 and 5 are the long
    // names, and child 7 below is the one that fits. The third prefix is a whole surrogate pair,
    // so a cut inside the first emoji fails.
    for (int32 Row = 0; Row < 3; ++Row)
    {
        const FString Shown = Cast<UTextBlock>(Grid->GetChildAt(2 * Row + 1))->GetText().ToString();
        EXPECT_TRUE(Shown.StartsWith(Expected[Row])) << Row;
        EXPECT_TRUE(Shown.EndsWith(TEXT("\x2026"))) << Row;
    }
    EXPECT_EQ(Cast<UTextBlock>(Grid->GetChildAt(7))->GetText().ToString(), FString::FromUTF8(Fits.c_str()));
    const TArray<Vantir::FHighScore>& Entries = FDesignAccess::HighScoresOf(*View).Entries;
    // Fatal, because the entries are read by index next. They stand in the order of the file,
    // which was written with falling scores.
    ASSERT_EQ(Entries.Num(), 5);
    EXPECT_EQ(Entries[0].Name, FString::FromUTF8(Plain.c_str()));
    EXPECT_EQ(Entries[1].Name, FString::FromUTF8(Wide.c_str()));
    EXPECT_EQ(Entries[2].Name, FString::FromUTF8(Emoji.c_str()));
}
