// The screen of the widget design: one canvas over the 1920 x 1080 field holding every screen and readout,
// and the animations the play widget plays.

#include "VoidmerePlayView.h"

#include "CanvasPanel.h"
#include "CanvasPanelSlot.h"
#include "EditableTextBox.h"
#include "GridPanel.h"
#include "GridSlot.h"
#include "HorizontalBox.h"
#include "HorizontalBoxSlot.h"
#include "TextBlock.h"
#include "VerticalBox.h"
#include "VerticalBoxSlot.h"
#include "VoidmereControls.h"
#include "WidgetAnimation.h"
#include "WidgetTree.h"

namespace
{

// The look of the title sheet: cyan over magenta and amber on the black field.
constexpr FLinearColor Cyan(0.45f, 0.95f, 1.f);
// Magenta marks the moments a run ends on, the new high score heading and the game over message;
// the other screen headings are cyan.
constexpr FLinearColor Magenta(1.f, 0.4f, 0.85f);
constexpr FLinearColor Amber(1.f, 0.75f, 0.3f);
constexpr FLinearColor Text(0.92f, 0.94f, 1.f);
// Dim is for lines that only inform, such as key hints, the version and the save path, so that
// they stay behind the lines in Text.
constexpr FLinearColor Dim(0.6f, 0.64f, 0.75f);

// Readout colours follow the power-up sheets.
constexpr FLinearColor DoubleGunsColor(1.f, 0.3f, 0.25f);
constexpr FLinearColor ShieldColor(0.3f, 0.65f, 1.f);
constexpr FLinearColor InvincibilityColor(1.f, 0.9f, 0.25f);

// Screens and readouts draw above the play objects, which the game installs at z-order 0.
constexpr int32 ScreenZOrder = 10;

// No font object is given, so the typeface name alone chooses between bold and regular.
FSlateFontInfo Font(const float Size, const bool bBold)
{
    return FSlateFontInfo(nullptr, Size, FName(bBold ? TEXT("Bold") : TEXT("Regular")));
}

// Makes widgets through the widget tree and puts them into panels. It keeps only a reference to
// the tree, so a builder must not outlive it; BuildScreens holds one for the length of its call.
class FLayoutBuilder
{
public:
    explicit FLayoutBuilder(UWidgetTree& InTree) : Tree(InTree) {}

    // The block belongs to no panel yet: the caller has to place or stack it before it can show.
    // Pass NAME_None for a fixed line; a block that an animation track targets needs its name, as
    // the track refers to it by that.
    UTextBlock* MakeText(const FName Name, const TCHAR* Value, const float Size, const bool bBold,
                         const FLinearColor& Color,
                         const ETextJustify::Type Justify = ETextJustify::Center) const
    {
        UTextBlock* const Block = Tree.ConstructWidget<UTextBlock>(Name);
        // The characters are copied here, so Value need only last for the call. The save path
        // relies on this, as it passes the characters of a temporary string.
        Block->SetText(FText::FromString(FString(Value)));
        Block->SetFont(Font(Size, bBold));
        Block->SetColorAndOpacity(FSlateColor(Color));
        Block->SetJustification(Justify);
        return Block;
    }

    // Places a widget on the canvas at a point anchored to the field: Anchor and Alignment as fractions, the
    // offset in pixels from the anchor; the widget takes its desired size.
    static UCanvasPanelSlot* Place(UCanvasPanel& Canvas, UWidget* Widget, const FVector2D& Anchor,
                                   const FVector2D& Offset, const FVector2D& Alignment)
    {
        UCanvasPanelSlot* const Slot = Canvas.AddChildToCanvas(Widget);
        // The anchor is a single point, not a stretched area, so the position set below is a plain
        // pixel offset from that point.
        Slot->SetAnchors(FAnchors(static_cast<float>(Anchor.X), static_cast<float>(Anchor.Y)));
        // Alignment picks the point of the widget itself that lands on the offset anchor: (0, 0)
        // is its top left corner, (0.5, 0.5) its middle.
        Slot->SetAlignment(Alignment);
        Slot->SetPosition(Offset);
        // With automatic size the widget follows its content and grows away from its alignment
        // point, so a longer text needs no new offset.
        Slot->SetAutoSize(true);
        Slot->SetZOrder(ScreenZOrder);
        return Slot;
    }

    // Adds the widget below those already in the box, centred at its own width. The slot is
    // returned so that a caller can change the alignment afterwards, as the name entry does.
    static UVerticalBoxSlot* Stack(UVerticalBox& Box, UWidget* Widget, const FMargin& Padding = FMargin(0.f))
    {
        UVerticalBoxSlot* const Slot = Box.AddChildToVerticalBox(Widget);
        Slot->SetHorizontalAlignment(HAlign_Center);
        Slot->SetPadding(Padding);
        return Slot;
    }

    // A screen of centred lines in the middle of the field, hidden until its state shows it.
    UVerticalBox* MakeScreen(UCanvasPanel& Canvas, const FName Name, const TCHAR* Heading,
                             const FLinearColor& HeadingColor) const
    {
        UVerticalBox* const Screen = Tree.ConstructWidget<UVerticalBox>(Name);
        // The middle of the screen lands at (960, 580), 40 pixels below that of the field. Being
        // aligned by its middle, it stays centred there while the caller stacks more lines and
        // makes it taller.
        Place(Canvas, Screen, FVector2D(0.5, 0.5), FVector2D(0.0, 40.0), FVector2D(0.5, 0.5));
        // The heading goes in first because the box keeps the order of adding: whatever the caller
        // stacks later comes below it.
        Stack(*Screen, MakeText(NAME_None, Heading, 44.f, true, HeadingColor), FMargin(0.f, 0.f, 0.f, 36.f));
        // Collapsed takes the screen out of drawing and layout alike, so several screens can share
        // the same place on the canvas.
        Screen->SetVisibility(ESlateVisibility::Collapsed);
        return Screen;
    }

    // A two-column table of a heading (right-aligned, coloured) and its text.
    UGridPanel* MakeTable(const TArray<TPair<const TCHAR*, const TCHAR*>>& Rows,
                          const FLinearColor& LabelColor, const float Size) const
    {
        // Each pair becomes one grid row, its key in column 0 and its value in column 1, so the
        // values line up whatever the length of the labels. Without rows the grid stays empty.
        UGridPanel* const Grid = Tree.ConstructWidget<UGridPanel>();
        for (int32 Row = 0; Row < Rows.Num(); ++Row)
        {
            UGridSlot* const Label = Grid->AddChildToGrid(
                MakeText(NAME_None, Rows[Row].Key, Size, true, LabelColor, ETextJustify::Right), Row, 0);
            Label->SetHorizontalAlignment(HAlign_Right);
            // The margin runs left, top, right, bottom: 28 is the gap between the columns, and 6
            // below one row plus 6 above the next leave 12 between rows.
            Label->SetPadding(FMargin(0.f, 6.f, 28.f, 6.f));
            UGridSlot* const Value = Grid->AddChildToGrid(
                MakeText(NAME_None, Rows[Row].Value, Size, false, Text, ETextJustify::Left), Row, 1);
            Value->SetPadding(FMargin(0.f, 6.f, 0.f, 6.f));
        }
        return Grid;
    }

    UWidgetTree& Tree;
};

// A readout flash: the number jumps up in size and blinks, then settles (the game restores its state).
void AddReadoutFlash(UWidgetAnimation& Animation, const FName ReadoutName)
{
    // Render scale changes only the drawing, not the layout, so the label and the other rows stay
    // still while the number swells to 1.7 times its size. The last key is back at 1, the resting
    // size.
    Animation.AddTrack(ReadoutName, EWidgetAnimationProperty::RenderScale)
        .AddKey(0.f, FVector2D(1.0, 1.0))
        .AddKey(0.12f, FVector2D(1.7, 1.7))
        .AddKey(0.6f, FVector2D(1.0, 1.0));
    // Two dips to 0.3, at 0.1 and 0.3 seconds, make the blink. It ends at full opacity after 0.4
    // seconds, while the scale is still settling until 0.6.
    Animation.AddTrack(ReadoutName, EWidgetAnimationProperty::TextOpacity)
        .AddKey(0.f, 1.f)
        .AddKey(0.1f, 0.3f)
        .AddKey(0.2f, 1.f)
        .AddKey(0.3f, 0.3f)
        .AddKey(0.4f, 1.f);
}

} // namespace

void UVoidmerePlayView::BuildDesign()
{
    // The animation tracks built next refer by name to widgets built here, so a widget renamed in
    // one method must be renamed in the other.
    BuildScreens();
    BuildAnimations();
}

// Everything hangs on one canvas, and the states are told apart by visibility alone. The title,
// the intro and the heads-up readouts start visible; the menu, the four headed screens, the game
// over message and the save path start collapsed.
void UVoidmerePlayView::BuildScreens()
{
    const FLayoutBuilder Builder(*WidgetTree);
    using FBuilder = FLayoutBuilder;

    UCanvasPanel* const Canvas = WidgetTree->ConstructWidget<UCanvasPanel>(FName(TEXT("RootCanvas")));
    // Constructing a widget does not show it: only what hangs below the root widget is laid out
    // and drawn.
    WidgetTree->RootWidget = Canvas;

    UTextBlock* const Title =
        Builder.MakeText(FName(TEXT("GameTitle")), TEXT("STELLAR SHARDS"), 34.f, true, Cyan);
    FBuilder::Place(*Canvas, Title, FVector2D(0.5, 0.0), FVector2D(0.0, 26.0), FVector2D(0.5, 0.0));

    // The intro: the title letters assemble above (play objects of the game); the prompt flashes below them.
    UVerticalBox* const Intro = WidgetTree->ConstructWidget<UVerticalBox>(FName(TEXT("IntroContent")));
    // Aligned by its top edge, the intro starts at y = 660 and grows downwards, which keeps it
    // clear of the space above.
    FBuilder::Place(*Canvas, Intro, FVector2D(0.5, 0.0), FVector2D(0.0, 660.0), FVector2D(0.5, 0.0));
    FBuilder::Stack(*Intro,
                    Builder.MakeText(FName(TEXT("PressStartPrompt")), TEXT("PRESS START"), 44.f, true, Text));
    FBuilder::Stack(*Intro, Builder.MakeText(NAME_None, TEXT("ENTER  /  GAMEPAD START"), 22.f, false, Dim),
                    FMargin(0.f, 14.f, 0.f, 0.f));
    FBuilder::Stack(*Intro,
                    Builder.MakeText(FName(TEXT("VersionReadout")), TEXT("VERSION 1.0"), 20.f, false, Dim),
                    FMargin(0.f, 120.f, 0.f, 0.f));

    // The main menu: five text blocks in the order the game numbers its items.
    UVerticalBox* const Menu = WidgetTree->ConstructWidget<UVerticalBox>(FName(TEXT("MenuContent")));
    // The menu has no heading, so it repeats the placing and collapsing of MakeScreen instead of
    // calling it.
    FBuilder::Place(*Canvas, Menu, FVector2D(0.5, 0.5), FVector2D(0.0, 40.0), FVector2D(0.5, 0.5));
    // The items have no names, so only their position among the menu's children tells them apart.
    // A new item put before CREDITS would move it from child 2 to child 3, and the game's
    // numbering would have to follow.
    const TCHAR* const MenuItems[] = {TEXT("PLAY"), TEXT("HIGH SCORES"), TEXT("CREDITS"), TEXT("HELP"),
                                      TEXT("QUIT")};
    for (const TCHAR* const Item : MenuItems)
    {
        // The two-value margin is horizontal, then vertical: 12 above and 12 below each item leave
        // 24 between neighbours.
        FBuilder::Stack(*Menu, Builder.MakeText(NAME_None, Item, 50.f, true, Text), FMargin(0.f, 12.f));
    }
    Menu->SetVisibility(ESlateVisibility::Collapsed);

    UVerticalBox* const Help = Builder.MakeScreen(*Canvas, FName(TEXT("HelpContent")), TEXT("HELP"), Cyan);
    TArray<TPair<const TCHAR*, const TCHAR*>> ControlRows;
    // The help rows come from the control list in its own order, so a control added there appears
    // here too. The rows hold pointers, not copies, so the texts must last until MakeTable has
    // run.
    for (const FVoidmereControl& Control : GetVoidmereControls())
    {
        ControlRows.Add({Control.Action, Control.KeysText});
    }
    FBuilder::Stack(*Help, Builder.MakeTable(ControlRows, Amber, 28.f));
    FBuilder::Stack(*Help,
                    Builder.MakeText(NAME_None,
                                     TEXT("Shoot the rocks apart. Some hide power-ups: double guns, shield "
                                          "units and invincibility."),
                                     24.f, false, Text),
                    FMargin(0.f, 36.f, 0.f, 0.f));
    // The figure is fixed text and is not read from the tuning, so a change to the bonus ship rule
    // has to be repeated here.
    FBuilder::Stack(
        *Help, Builder.MakeText(NAME_None, TEXT("An extra ship every 10,000 points."), 24.f, false, Text),
        FMargin(0.f, 8.f, 0.f, 0.f));
    FBuilder::Stack(*Help, Builder.MakeText(NAME_None, TEXT("PRESS START TO RETURN"), 22.f, false, Dim),
                    FMargin(0.f, 40.f, 0.f, 0.f));

    UVerticalBox* const Credits =
        Builder.MakeScreen(*Canvas, FName(TEXT("CreditsContent")), TEXT("CREDITS"), Cyan);
    FBuilder::Stack(*Credits,
                    Builder.MakeTable({{TEXT("GAME"), TEXT("The Voidmere team")},
                                       {TEXT("GRAPHICS"), TEXT("The Vantir graphics library")},
                                       {TEXT("ART AND SOUND"), TEXT("Drawn and synthesised by the build")},
                                       {TEXT("TYPE"), TEXT("DejaVu Sans")}},
                                      Amber, 28.f));
    FBuilder::Stack(*Credits, Builder.MakeText(NAME_None, TEXT("PRESS START TO RETURN"), 22.f, false, Dim),
                    FMargin(0.f, 40.f, 0.f, 0.f));

    UVerticalBox* const Scores =
        Builder.MakeScreen(*Canvas, FName(TEXT("HighScoresContent")), TEXT("HIGH SCORES"), Cyan);
    // The grid gets its name but no rows here. The screen sizes itself to its content, so it grows
    // around its middle once rows are added.
    FBuilder::Stack(*Scores, WidgetTree->ConstructWidget<UGridPanel>(FName(TEXT("HighScoresReadout"))));
    FBuilder::Stack(*Scores, Builder.MakeText(NAME_None, TEXT("PRESS START TO RETURN"), 22.f, false, Dim),
                    FMargin(0.f, 40.f, 0.f, 0.f));

    UVerticalBox* const Entry =
        Builder.MakeScreen(*Canvas, FName(TEXT("HighScoreEntryContent")), TEXT("NEW HIGH SCORE"), Magenta);
    FBuilder::Stack(*Entry, Builder.MakeText(NAME_None, TEXT("ENTER YOUR NAME"), 28.f, false, Text));
    UEditableTextBox* const NameEntry =
        WidgetTree->ConstructWidget<UEditableTextBox>(FName(TEXT("HighScoreNameEntry")));
    NameEntry->SetFont(Font(34.f, true));
    NameEntry->SetHintText(FText::FromString(FString(TEXT("YOUR NAME"))));
    // Stack centres the box at its own width; switching the slot to fill makes it span the column,
    // so it does not shrink to a short name.
    FBuilder::Stack(*Entry, NameEntry, FMargin(0.f, 20.f, 0.f, 0.f))->SetHorizontalAlignment(HAlign_Fill);
    FBuilder::Stack(*Entry, Builder.MakeText(NAME_None, TEXT("PRESS ENTER WHEN DONE"), 22.f, false, Dim),
                    FMargin(0.f, 30.f, 0.f, 0.f));

    // The heads-up readouts: score and ship icons top left, the power-up counters top right.
    UTextBlock* const ScoreReadout =
        Builder.MakeText(FName(TEXT("PlayerScoreReadout")), TEXT("0"), 40.f, true, Text, ETextJustify::Left);
    FBuilder::Place(*Canvas, ScoreReadout, FVector2D(0.0, 0.0), FVector2D(40.0, 22.0), FVector2D(0.0, 0.0));
    UHorizontalBox* const Ships =
        WidgetTree->ConstructWidget<UHorizontalBox>(FName(TEXT("PlayerShipsReadout")));
    // The ship icons are placed on the canvas by themselves, 60 pixels below the top of the score,
    // not stacked under it. A larger score font would need a larger offset here. The box starts
    // empty.
    FBuilder::Place(*Canvas, Ships, FVector2D(0.0, 0.0), FVector2D(40.0, 82.0), FVector2D(0.0, 0.0));

    UVerticalBox* const Powerups = WidgetTree->ConstructWidget<UVerticalBox>(FName(TEXT("PowerupReadouts")));
    // Anchor and alignment are both the top right corner, so the negative offset moves the block
    // inwards: its right edge stays at 1920 - 40 = 1880 and it widens to the left.
    FBuilder::Place(*Canvas, Powerups, FVector2D(1.0, 0.0), FVector2D(-40.0, 22.0), FVector2D(1.0, 0.0));
    struct FReadoutRow
    {
        const TCHAR* Label;
        const TCHAR* ReadoutName;
        FLinearColor Color;
    };
    // Each readout name is used again in BuildAnimations as the target of that counter's flash, so
    // the two spellings must agree.
    const FReadoutRow Rows[] = {{TEXT("DOUBLE GUNS"), TEXT("DoubleGunReadout"), DoubleGunsColor},
                                {TEXT("SHIELD"), TEXT("PlayerShieldReadout"), ShieldColor},
                                {TEXT("INVINCIBILITY"), TEXT("InvincibilityReadout"), InvincibilityColor}};
    for (const FReadoutRow& Row : Rows)
    {
        UHorizontalBox* const Line = WidgetTree->ConstructWidget<UHorizontalBox>();
        UHorizontalBoxSlot* const Label =
            Line->AddChildToHorizontalBox(Builder.MakeText(NAME_None, Row.Label, 24.f, true, Row.Color));
        Label->SetPadding(FMargin(0.f, 0.f, 18.f, 0.f));
        // Label and number differ in font size, 24 against 28, so both are centred vertically to
        // sit level in the line.
        Label->SetVerticalAlignment(VAlign_Center);
        UHorizontalBoxSlot* const Value = Line->AddChildToHorizontalBox(
            Builder.MakeText(FName(Row.ReadoutName), TEXT("0"), 28.f, true, Text, ETextJustify::Right));
        Value->SetVerticalAlignment(VAlign_Center);
        UVerticalBoxSlot* const LineSlot = Powerups->AddChildToVerticalBox(Line);
        // Each line is as wide as its own content, so right alignment keeps the numbers flush at
        // the edge. When a counter goes from 9 to 10, its label moves left and the number's right
        // edge stays put.
        LineSlot->SetHorizontalAlignment(HAlign_Right);
        LineSlot->SetPadding(FMargin(0.f, 2.f));
    }

    UTextBlock* const GameOver =
        Builder.MakeText(FName(TEXT("GameOverMessage")), TEXT("GAME OVER"), 80.f, true, Magenta);
    FBuilder::Place(*Canvas, GameOver, FVector2D(0.5, 0.5), FVector2D(0.0, 0.0), FVector2D(0.5, 0.5));
    GameOver->SetVisibility(ESlateVisibility::Collapsed);

    // Where the high scores are kept, for a developer's eyes; the game leaves it hidden.
    UTextBlock* const SavePath = Builder.MakeText(FName(TEXT("DebugSavePath")), *FPaths::ProjectSavedDir(),
                                                  14.f, false, Dim, ETextJustify::Left);
    // Aligned by its bottom left corner, the line ends 8 pixels above the lower edge of the field,
    // at y = 1072.
    FBuilder::Place(*Canvas, SavePath, FVector2D(0.0, 1.0), FVector2D(12.0, -8.0), FVector2D(0.0, 1.0));
    SavePath->SetVisibility(ESlateVisibility::Collapsed);
}

// Tracks find their widgets by name, and key times are in seconds from the start of the animation.
void UVoidmerePlayView::BuildAnimations()
{
    // Looped endlessly by the intro: the prompt fades out and back in once a second.
    CreateAnimation(FName(TEXT("PressToStartFlash")))
        ->AddTrack(FName(TEXT("PressStartPrompt")), EWidgetAnimationProperty::TextOpacity)
        .AddKey(0.f, 1.f)
        .AddKey(0.5f, 0.15f)
        .AddKey(1.f, 1.f);

    // The menu fades and swells away before the chosen screen opens; its end commits the choice.
    UWidgetAnimation* const Outro = CreateAnimation(FName(TEXT("MenuOutro")));
    // The track targets the whole menu box, so all its items fade together. Both tracks of this
    // animation end at 0.35 seconds; keep them equal, or one effect would stop before the other.
    Outro->AddTrack(FName(TEXT("MenuContent")), EWidgetAnimationProperty::RenderOpacity)
        .AddKey(0.f, 1.f)
        .AddKey(0.35f, 0.f);
    // Unlike the readout flashes, this animation does not end on the resting values: its last keys
    // leave the menu transparent and at 1.12 times its size.
    Outro->AddTrack(FName(TEXT("MenuContent")), EWidgetAnimationProperty::RenderScale)
        .AddKey(0.f, FVector2D(1.0, 1.0))
        .AddKey(0.35f, FVector2D(1.12, 1.12));

    // Each counter has an animation of its own, so one flash can run while another is still
    // playing.
    AddReadoutFlash(*CreateAnimation(FName(TEXT("ShieldReadoutFlash"))), FName(TEXT("PlayerShieldReadout")));
    AddReadoutFlash(*CreateAnimation(FName(TEXT("DoubleGunReadoutFlash"))), FName(TEXT("DoubleGunReadout")));
    AddReadoutFlash(*CreateAnimation(FName(TEXT("InvincibilityReadoutFlash"))),
                    FName(TEXT("InvincibilityReadout")));
}
