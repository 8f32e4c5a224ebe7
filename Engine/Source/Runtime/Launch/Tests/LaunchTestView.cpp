/*
 * Supplies the small scene that the launch tests play instead of a game: a view with a sprite, a
 * box, a line, a label and a text box at fixed places. FScopedLaunchTestStartup resets the static
 * switches and registers a start-up that creates the view, as well as a trace reporter. During the
 * run the view's bindings, reflected functions and tick write into the static Observed, which the
 * reporter and the tests read. Being static, it can still be read after RunProgram has returned.
 */
#include "LaunchTestView.h"

#include "SLeafWidget.h"

FLaunchTestObservations ULaunchTestView::Observed;
// 0 means that the view never asks to quit.
int32 ULaunchTestView::QuitAfterTicks = 0;
bool ULaunchTestView::bFocusNameBox = false;
// A plain function pointer, so a hook can be a lambda only if it captures nothing.
void (*ULaunchTestView::TickHook)(int32) = nullptr;

namespace
{
// A cyan line 300 long and 6 thick along the widget's top edge.
class STestLines : public SLeafWidget
{
public:
    SLATE_BEGIN_ARGS(STestLines) {}
    SLATE_END_ARGS()

    void Construct(const FArguments&) { Points = {FVector2D(0, 3), FVector2D(300, 3)}; }

    FVector2D ComputeDesiredSize(float) const override { return FVector2D(300, 6); }
    int32 OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&,
                  FSlateWindowElementList& OutDrawElements, const int32 LayerId, const FWidgetStyle&,
                  bool) const override
    {
        // Drawn at y = 3 with a thickness of 6, the line fills the widget's height from 0 to 6.
        // With the slot at y = 600 its middle lies at 603, where the screenshot test samples it.
        FSlateDrawElement::MakeLines(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), Points,
                                     ESlateDrawEffect::None, FLinearColor(0.f, 1.f, 1.f), true, 6.f);
        return LayerId;
    }

private:
    // Filled once in Construct, so that painting need not build an array each frame; the
    // steady-frame test allows no allocation there.
    TArray<FVector2D> Points;
};

class UTestLinesWidget : public UWidget
{
protected:
    TSharedRef<SWidget> RebuildWidget() override { return SNew(STestLines); }
};

// The names given as text are the ones input scripts use, as in "3 set RotationForce 0.5" or "2
// call OnStartButtonPressed". Changing one here breaks the scripts in the tests.
FCompiledInRegistrant GRegisterLaunchTestView(
    []
    {
        RegisterCompiledInInfo(
            TEXT("/Script/LaunchTests"),
            TClassRegistration<ULaunchTestView, UUserWidget>(TEXT("LaunchTestView"))
                .Property(TEXT("RotationForce"), &ULaunchTestView::RotationForce, CPF_Edit | CPF_ReadWrite)
                .Property(TEXT("bThrustActive"), &ULaunchTestView::bThrustActive, CPF_Edit | CPF_ReadWrite)
                .Function(TEXT("OnStartButtonPressed"), &ULaunchTestView::OnStartButtonPressed,
                          FUNC_Native | FUNC_BlueprintCallable)
                .Function(TEXT("OnAimPlayerShip"), &ULaunchTestView::OnAimPlayerShip,
                          FUNC_Native | FUNC_BlueprintCallable));
        RegisterCompiledInInfo(TEXT("/Script/LaunchTests"),
                               TClassRegistration<UTestLinesWidget, UWidget>(TEXT("TestLinesWidget")));
    });

UCanvasPanelSlot* Place(UCanvasPanel* Canvas, UWidget* Widget, const FVector2D& Position,
                        const FVector2D& Size)
{
    UCanvasPanelSlot* const Slot = Canvas->AddChildToCanvas(Widget);
    Slot->SetPosition(Position);
    Slot->SetSize(Size);
    return Slot;
}
} // namespace

// The screenshot test samples fixed pixels of this layout in a 1920 x 1080 picture, so moving,
// resizing or recolouring an element means changing its samples too.
void ULaunchTestView::BuildDesign()
{
    UCanvasPanel* const Canvas = WidgetTree->ConstructWidget<UCanvasPanel>(FName(TEXT("RootCanvas")));
    WidgetTree->RootWidget = Canvas;

    // An 8 x 8 texture: red on the top half, yellow on the bottom one.
    TArray<uint8> Pixels;
    for (int32 Row = 0; Row < 8; ++Row)
    {
        for (int32 Column = 0; Column < 8; ++Column)
        {
            // Rows 0 to 3 get green 0, giving red (255, 0, 0); rows 4 to 7 get 255, giving yellow
            // (255, 255, 0). The cast is needed because a braced list does not accept a narrowing
            // from int.
            Pixels.Append({255, static_cast<uint8>(Row < 4 ? 0 : 255), 0, 255});
        }
    }
    UTexture2D* const Texture = UTexture2D::CreateTransient(8, 8, this);
    Texture->SetPixels(8, 8, std::move(Pixels));
    UImage* const Sprite = WidgetTree->ConstructWidget<UImage>(FName(TEXT("Sprite")));
    Sprite->SetBrushFromTexture(Texture);
    // 200 x 100 at (400, 300), turned a quarter clockwise about its centre (500, 350): it stands 100 wide and
    // 200 tall, its top (red) half on the right.
    Sprite->SetRenderTransformAngle(90.f);
    Place(Canvas, Sprite, FVector2D(400, 300), FVector2D(200, 100));

    UImage* const Box = WidgetTree->ConstructWidget<UImage>(FName(TEXT("Box")));
    Box->SetColorAndOpacity(FLinearColor::Green);
    Place(Canvas, Box, FVector2D(1000, 100), FVector2D(100, 100));

    UTestLinesWidget* const Lines = WidgetTree->ConstructWidget<UTestLinesWidget>(FName(TEXT("Lines")));
    Place(Canvas, Lines, FVector2D(1200, 600), FVector2D(300, 6));

    // Kept in a member because OnStartButtonPressed changes its text later.
    Label = WidgetTree->ConstructWidget<UTextBlock>(FName(TEXT("Label")));
    Label->SetText(FText::FromString(FString(TEXT("HELLO"))));
    Label->SetFont(FSlateFontInfo(nullptr, 48.f));
    Label->SetColorAndOpacity(FSlateColor(FLinearColor::White));
    UCanvasPanelSlot* const LabelSlot = Canvas->AddChildToCanvas(Label);
    LabelSlot->SetPosition(FVector2D(100, 800));
    // The slot follows the size of the text, which is why Place with its fixed size is not used.
    LabelSlot->SetAutoSize(true);

    NameBox = WidgetTree->ConstructWidget<UEditableTextBox>(FName(TEXT("NameBox")));
    // Away from every point that the screenshot test samples.
    Place(Canvas, NameBox, FVector2D(1500, 900), FVector2D(300, 60));
}

void ULaunchTestView::NativeOnInitialized()
{
    UUserWidget::NativeOnInitialized();
    if (NameBox != nullptr)
    {
        // Stores the whole text on each change, so typing "Ada" and then BackSpace leaves "Ad".
        NameBox->OnTextChanged.AddLambda([](const FText& Text)
                                         { Observed.TypedText = Text.ToString().ToUTF8(); });
    }
    // The bindings live on the player's input component, so the view must have an owning player by
    // the time it is initialised.
    UInputComponent* const Input = GetOwningPlayer()->InputComponent;
    // Press and release are counted apart, so a test can tell that a scripted key gave one of
    // each.
    Input->BindKey(EKeys::Enter, IE_Pressed, [] { ++Observed.EnterPresses; });
    Input->BindKey(EKeys::Enter, IE_Released, [] { ++Observed.EnterReleases; });
    Input->BindKey(EKeys::Gamepad_FaceButton_Bottom, IE_Pressed, [] { ++Observed.FacePresses; });
    Input->BindKey(EKeys::Gamepad_FaceButton_Bottom, IE_Released, [] { ++Observed.FaceReleases; });
    Input->BindKey(EKeys::Gamepad_RightTrigger, IE_Pressed, [] { ++Observed.TriggerPresses; });
    Input->BindKey(EKeys::Gamepad_RightTrigger, IE_Released, [] { ++Observed.TriggerReleases; });
    Input->BindAxisKey(EKeys::Gamepad_LeftX, [](const float Value) { Observed.TurnAxis.push_back(Value); });
    Input->BindMouseMove([](const FVector2D& Position) { Observed.MousePositions.push_back(Position); });
}

void ULaunchTestView::OnStartButtonPressed()
{
    ++Observed.StartPresses;
    // Holds the number of finished ticks. A press in frame 2 that arrives before that frame's tick
    // records 1.
    Observed.StartPressTick = Observed.Ticks;
    Label->SetText(FText::FromString(FString(TEXT("STARTED"))));
}

void ULaunchTestView::OnAimPlayerShip(const FVector2D& Direction)
{
    Observed.Aims.push_back(Direction);
}

void ULaunchTestView::NativeTick(const FGeometry& MyGeometry, const float InDeltaTime)
{
    if (TickHook != nullptr)
    {
        // Called before anything else in the tick and with the count not yet raised, so the first
        // call gets 0.
        TickHook(Observed.Ticks);
    }
    UUserWidget::NativeTick(MyGeometry, InDeltaTime);
    // Only the first tick records these. The random number has to be the first one drawn after
    // seeding, and the folders must be read during the run because the command line's overrides
    // end with it.
    if (Observed.Ticks == 0)
    {
        Observed.FirstDraw = FMath::Rand();
        Observed.SavedDir = FPaths::ProjectSavedDir().ToUTF8();
        Observed.ContentDir = FPaths::ProjectContentDir().ToUTF8();
        if (bFocusNameBox)
        {
            // The focus is taken here, so scripted text can reach the box from frame 2 on.
            NameBox->SetFocus();
        }
    }
    ++Observed.Ticks;
    Observed.DeltaTimes.push_back(InDeltaTime);
    Observed.RotationForce = RotationForce;
    Observed.bThrustActive = bThrustActive;
    // The count was raised above, so 3 means the third tick. This copy keeps that tick's value,
    // while RotationForce in Observed is overwritten by each later tick.
    if (Observed.Ticks == 3)
    {
        Observed.RotationForceAtTick3 = RotationForce;
    }
    // With a limit of 4 the request is made at the end of the fourth tick, after that tick has
    // been recorded.
    if (QuitAfterTicks > 0 && Observed.Ticks >= QuitAfterTicks)
    {
        UKismetSystemLibrary::QuitGame(this, nullptr, EQuitPreference::Quit, false);
    }
}

FScopedLaunchTestStartup::FScopedLaunchTestStartup()
{
    ULaunchTestView::Observed = FLaunchTestObservations();
    ULaunchTestView::QuitAfterTicks = 0;
    ULaunchTestView::bFocusNameBox = false;
    ULaunchTestView::TickHook = nullptr;
    // Must follow the reset, which replaces the vector. The room for 4096 ticks keeps push_back
    // from allocating while the steady-frame test counts.
    ULaunchTestView::Observed.DeltaTimes.reserve(4096);
    FLevelStartup::ClearForTests();
    FLevelStartup::Register(
        [](UWorld& World)
        {
            World.SetGameMode(nullptr);
            CreateWidget<ULaunchTestView>(&World)->AddToViewport();
        });
    FGameTrace::SetReporter(
        []
        {
            // Reads Observed rather than the view, so it needs no pointer to it. Two decimals turn
            // a rotation of 0 into 0.00, as the trace test expects.
            return FString::Printf(TEXT("{\"ticks\":%d,\"rotation\":%.2f}"), ULaunchTestView::Observed.Ticks,
                                   ULaunchTestView::Observed.RotationForce);
        });
}

// Takes back the hook, the start-up and the reporter, which are global and would otherwise carry
// over into the next test. Observed is left alone, since the next constructor clears it.
FScopedLaunchTestStartup::~FScopedLaunchTestStartup()
{
    ULaunchTestView::TickHook = nullptr;
    FLevelStartup::ClearForTests();
    FGameTrace::SetReporter(nullptr);
}
