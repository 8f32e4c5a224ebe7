/*
 * Builds a complete play view in code, in place of a designed widget, so that tests can run it
 * without any asset on disk. Create makes the view, applies the settings and initializes it;
 * BuildDesign then fills the widget tree, the animations, the sounds and the atlases that the base
 * class works with. Widgets and animations are tied together by name alone, while sounds and
 * atlases are assigned to their properties directly. After that, tests drive the view through
 * TickFor and Call.
 */
#include "TestPlayView.h"

#include "ReflectionRegistry.h"
#include "SoundWave.h"
#include "UObjectGlobals.h"
#include "UserWidget.h"
#include "VantirSpriteWidgetAtlas.h"
#include "WidgetTree.h"
#include "World.h"

namespace
{
// Nothing refers to this object again; it exists for the effect of its construction, which hands
// over the registration of the class during static initialization.
[[maybe_unused]] const FCompiledInRegistrant GRegisterTestPlayView(
    []
    {
        RegisterCompiledInInfo(TEXT("/Script/VoidmereTests"),
                               TClassRegistration<UTestPlayView, UPlayViewBase>(TEXT("TestPlayView")));
    });
} // namespace

UTestPlayView* UTestPlayView::Create(UWorld* const World, const bool bWithRootCanvas,
                                     const float InInitialDelay)
{
    // The order matters: BuildDesign reads the settings, so they are stored before Initialize, and
    // the world and player are in place by then too. Create offers no way to set bBareDesign or
    // MenuOutroLength; a test that needs other values has to carry out these steps itself. World
    // is dereferenced here and must not be null.
    UTestPlayView* const View = NewObject<UTestPlayView>();
    View->bWithRootCanvas = bWithRootCanvas;
    View->InitialDelay = InInitialDelay;
    View->SetWorld(World);
    View->SetOwningPlayer(World->GetFirstPlayerController());
    View->Initialize();
    View->TakeWidget();
    return View;
}

void UTestPlayView::TickFor(const float Seconds, const float Step)
{
    // Counted in steps, so that float sums of the step cannot add or drop one.
    const int32 Steps = FMath::CeilToInt(Seconds / Step - 1.0e-3f);
    for (int32 Index = 0; Index < Steps; ++Index)
    {
        Tick(Step);
    }
}

bool UTestPlayView::Call(const TCHAR* const FunctionName, const TArray<FReflectedValue>& Args)
{
    return FReflectionRegistry::CallFunctionByName(this, FName(FunctionName), Args);
}

TArray<USoundBase*> UTestPlayView::AllSounds() const
{
    // Thirteen single sounds, then the explosions, which makes 16 in the full design. The list is
    // read from the properties at the time of the call, so call it after the design has been
    // built.
    TArray<USoundBase*> Sounds = {ErrorSound,
                                  PlayerShipBonusSound,
                                  ThrustSound,
                                  DoubleTorpedoSound,
                                  PlayerShipDestroyedSound,
                                  EnemyShipSmallSound,
                                  EnemyShipBigSound,
                                  GainDoubleGunPowerupSound,
                                  GainShieldPowerupSound,
                                  MenuItemSound,
                                  ForwardSound,
                                  ShieldBonkSound,
                                  TorpedoSound};
    for (USoundBase* const Sound : ExplosionSounds)
    {
        Sounds.Add(Sound);
    }
    return Sounds;
}

USoundWave* UTestPlayView::MakeSound(const TCHAR* const Name)
{
    USoundWave* const Sound = NewObject<USoundWave>(this, FName(Name));
    TArray<uint8> Silence;
    // 4410 samples of two bytes each, which is a tenth of a second of mono 16-bit sound at 44100
    // Hz; zero bytes are silence in that format.
    Silence.SetNumZeroed(4410 * 2);
    Sound->SetPCMData(1, 44100, 16, Silence);
    return Sound;
}

UVantirSpriteWidgetAtlas* UTestPlayView::MakeAtlas(const TCHAR* const Name, const FVector2D SheetSize,
                                                   const int32 CelsAcross, const int32 CelsDown)
{
    UVantirSpriteWidgetAtlas* const Asset = NewObject<UVantirSpriteWidgetAtlas>(this, FName(Name));
    // With no texture, the sheet size stands in for the image, and the cel size follows from it:
    // 128 x 64 with 4 across and 2 down gives eight cels of 32 x 32.
    Asset->Atlas.AtlasBrush.ImageSize = SheetSize;
    Asset->Atlas.CelsAcross = CelsAcross;
    Asset->Atlas.CelsDown = CelsDown;
    Asset->Atlas.NumCels = CelsAcross * CelsDown;
    return Asset;
}

template <typename T> T* UTestPlayView::AddToCanvas(UCanvasPanel* const Canvas, const TCHAR* const Name)
{
    // The name is the widget's identity here: no widget property is assigned in BuildDesign, and
    // animation tracks find their target by the same name. A misspelt one still compiles.
    T* const Widget = WidgetTree->ConstructWidget<T>(FName(Name));
    Canvas->AddChildToCanvas(Widget);
    return Widget;
}

template <typename T> T* UTestPlayView::AddToBox(UVerticalBox* const Box, const TCHAR* const Name)
{
    T* const Widget = WidgetTree->ConstructWidget<T>(FName(Name));
    Box->AddChildToVerticalBox(Widget);
    return Widget;
}

void UTestPlayView::BuildDesign()
{
    // Without the root canvas setting the same panel is still the root widget, just under another
    // name, so a search for RootCanvas finds nothing.
    UCanvasPanel* const Canvas = WidgetTree->ConstructWidget<UCanvasPanel>(
        FName(bWithRootCanvas ? TEXT("RootCanvas") : TEXT("Screen")));
    WidgetTree->RootWidget = Canvas;
    // The root is already set at this point, so even a bare design has a valid widget tree.
    if (bBareDesign)
    {
        return;
    }

    AddToCanvas<UTextBlock>(Canvas, TEXT("VersionReadout"));
    AddToCanvas<UTextBlock>(Canvas, TEXT("GameTitle"));
    AddToCanvas<UTextBlock>(Canvas, TEXT("GameOverMessage"));
    AddToCanvas<UVerticalBox>(Canvas, TEXT("IntroContent"));
    UVerticalBox* const Menu = AddToCanvas<UVerticalBox>(Canvas, TEXT("MenuContent"));
    // The order fixes the indexes that MenuItem takes, from 0 for Play to 4 for Quit.
    for (const TCHAR* const Item :
         {TEXT("Play"), TEXT("Scores"), TEXT("Credits"), TEXT("Help"), TEXT("Quit")})
    {
        AddToBox<UTextBlock>(Menu, Item)->SetText(FText::FromString(Item));
    }
    AddToCanvas<UVerticalBox>(Canvas, TEXT("CreditsContent"));
    AddToCanvas<UVerticalBox>(Canvas, TEXT("HelpContent"));
    AddToCanvas<UTextBlock>(Canvas, TEXT("PlayerScoreReadout"));
    AddToCanvas<UHorizontalBox>(Canvas, TEXT("PlayerShipsReadout"));
    UVerticalBox* const Readouts = AddToCanvas<UVerticalBox>(Canvas, TEXT("PowerupReadouts"));
    AddToBox<UTextBlock>(Readouts, TEXT("PlayerShieldReadout"));
    AddToBox<UTextBlock>(Readouts, TEXT("DoubleGunReadout"));
    AddToBox<UTextBlock>(Readouts, TEXT("InvincibilityReadout"));
    UVerticalBox* const Scores = AddToCanvas<UVerticalBox>(Canvas, TEXT("HighScoresContent"));
    AddToBox<UGridPanel>(Scores, TEXT("HighScoresReadout"));
    UVerticalBox* const Entry = AddToCanvas<UVerticalBox>(Canvas, TEXT("HighScoreEntryContent"));
    AddToBox<UEditableTextBox>(Entry, TEXT("HighScoreNameEntry"));
    AddToCanvas<UTextBlock>(Canvas, TEXT("DebugSavePath"));

    // The last key repeats the first value, so the flash can loop without a jump.
    CreateAnimation(TEXT("PressToStartFlash"))
        ->AddTrack(FName(TEXT("IntroContent")), EWidgetAnimationProperty::RenderOpacity)
        .AddKey(0.0f, 1.0f)
        .AddKey(0.5f, 0.3f)
        .AddKey(1.0f, 1.0f);
    // Fades the whole menu to nothing; the last key sets the length, so MenuOutroLength decides
    // when the outro ends.
    CreateAnimation(TEXT("MenuOutro"))
        ->AddTrack(FName(TEXT("MenuContent")), EWidgetAnimationProperty::RenderOpacity)
        .AddKey(0.0f, 1.0f)
        .AddKey(MenuOutroLength, 0.0f);
    const TCHAR* const Flashes[][2] = {{TEXT("ShieldReadoutFlash"), TEXT("PlayerShieldReadout")},
                                       {TEXT("DoubleGunReadoutFlash"), TEXT("DoubleGunReadout")},
                                       {TEXT("InvincibilityReadoutFlash"), TEXT("InvincibilityReadout")}};
    for (const auto& Flash : Flashes)
    {
        // These tracks fade the text's own opacity, not the widget's render opacity as the two
        // above do. Each flash dips to 0.2 and is back at full after half a second.
        CreateAnimation(Flash[0])
            ->AddTrack(FName(Flash[1]), EWidgetAnimationProperty::TextOpacity)
            .AddKey(0.0f, 1.0f)
            .AddKey(0.25f, 0.2f)
            .AddKey(0.5f, 1.0f);
    }

    ErrorSound = MakeSound(TEXT("Error"));
    PlayerShipBonusSound = MakeSound(TEXT("PlayerShipBonus"));
    ThrustSound = MakeSound(TEXT("Thrust"));
    // Ordered from large to small, so an index into the array selects the size.
    ExplosionSounds = {MakeSound(TEXT("ExplosionLarge")), MakeSound(TEXT("ExplosionMedium")),
                       MakeSound(TEXT("ExplosionSmall"))};
    DoubleTorpedoSound = MakeSound(TEXT("DoubleTorpedo"));
    PlayerShipDestroyedSound = MakeSound(TEXT("PlayerShipDestroyed"));
    EnemyShipSmallSound = MakeSound(TEXT("EnemyShipSmall"));
    EnemyShipBigSound = MakeSound(TEXT("EnemyShipBig"));
    GainDoubleGunPowerupSound = MakeSound(TEXT("GainDoubleGunPowerup"));
    GainShieldPowerupSound = MakeSound(TEXT("GainShieldPowerup"));
    MenuItemSound = MakeSound(TEXT("MenuItem"));
    ForwardSound = MakeSound(TEXT("Forward"));
    ShieldBonkSound = MakeSound(TEXT("ShieldBonk"));
    TorpedoSound = MakeSound(TEXT("Torpedo"));

    // Tests depend on these sizes: the large rock's 2 x 2 sheet of 256 pixels gives the 128-pixel
    // rocks and four cels that the wave tests expect.
    SmallRockAtlas = MakeAtlas(TEXT("SmallRock"), FVector2D(64.0, 64.0), 2, 2);
    MediumRockAtlas = MakeAtlas(TEXT("MediumRock"), FVector2D(128.0, 128.0), 2, 2);
    LargeRockAtlas = MakeAtlas(TEXT("LargeRock"), FVector2D(256.0, 256.0), 2, 2);
    DefensesAtlas = MakeAtlas(TEXT("Defenses"), FVector2D(96.0, 48.0), 2, 1);
    BigEnemyAtlas = MakeAtlas(TEXT("BigEnemy"), FVector2D(256.0, 32.0), 4, 1);
    SmallEnemyAtlas = MakeAtlas(TEXT("SmallEnemy"), FVector2D(160.0, 20.0), 4, 1);
    ScavengerAtlas = MakeAtlas(TEXT("Scavenger"), FVector2D(128.0, 64.0), 4, 2);
    Miniboss1Atlas = MakeAtlas(TEXT("Miniboss1"), FVector2D(128.0, 64.0), 4, 2);
    Miniboss2Atlas = MakeAtlas(TEXT("Miniboss2"), FVector2D(128.0, 64.0), 4, 2);
    PlayerShipAtlas = MakeAtlas(TEXT("PlayerShip"), FVector2D(64.0, 32.0), 2, 1);
    TorpedoAtlas = MakeAtlas(TEXT("Torpedo"), FVector2D(12.0, 12.0), 1, 1);
    DoubleGunsPowerupAtlas = MakeAtlas(TEXT("DoubleGunsPowerup"), FVector2D(128.0, 64.0), 4, 2);
    ShieldPowerupAtlas = MakeAtlas(TEXT("ShieldPowerup"), FVector2D(128.0, 64.0), 4, 2);
    InvincibilityPowerupAtlas = MakeAtlas(TEXT("InvincibilityPowerup"), FVector2D(128.0, 64.0), 4, 2);
    TorpedoBrush.ImageSize = FVector2D(16.0, 16.0);
    // The title tests divide by this size to get texture coordinates, so changing it changes their
    // expected values.
    TitleSheet.ImageSize = FVector2D(600.0, 200.0);
}
