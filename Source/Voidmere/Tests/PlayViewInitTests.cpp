/*
 * Follows a play view from bare construction through initialisation and the first seconds of the
 * intro to its destruction, then checks what the module registers for reflection. MakeView runs
 * the initialisation; a view made with NewObject alone shows the state before it. Initialisation
 * also points the library's shared RootCanvas and WidgetTree at the view, and destruction must
 * clear them again. The last test needs no view and pins down names, order and flags of the
 * reflected members.
 */
#include "ModuleManager.h"
#include "Paths.h"
#include "PlatformMisc.h"
#include "PlayViewTest.h"
#include "ReflectionRegistry.h"
#include "UObjectRegistry.h"
#include "VantirCanvas.h"
#include "VantirSpriteWidgetAtlas.h"

#include <cstdlib>
#include <string>

namespace
{
using FPlayViewInit = FPlayViewTest;

TEST_F(FPlayViewInit, ConstructionTouchesNothingButTheMembersOwnValues)
{
    // Made without MakeView, so the values below come from construction alone.
    const UTestPlayView* const Fresh = NewObject<UTestPlayView>();
    EXPECT_EQ(Fresh->GameState, EGameState::None);
    EXPECT_FALSE(Fresh->bInitialized);
    EXPECT_EQ(Fresh->Score.Value, 0);
    EXPECT_FALSE(static_cast<bool>(Fresh->Score.OnChanged));
    EXPECT_TRUE(Fresh->Asteroids.Items.IsEmpty());
    // The list is empty but already has room for at least 96 items, so the first ones are added
    // without reallocating.
    EXPECT_GE(Fresh->Asteroids.Items.Max(), 96);
    // Initialisation lowers this to 0.5 for both containers; 1 means that it has not run.
    EXPECT_EQ(Fresh->Explosions.InertiaScale, 1.0f);
    EXPECT_EQ(Fresh->ShieldExplosions.InertiaScale, 1.0f);
    EXPECT_EQ(Fresh->ThrustLoop.Sound, nullptr);
    EXPECT_EQ(Fresh->ThrustLoop.WorldContextObject, nullptr);
    EXPECT_EQ(Fresh->HighScores.MaxEntries, 10);
    EXPECT_EQ(Fresh->HighScores.MaxNameLength, 30);
    EXPECT_EQ(Fresh->TimeUntilNextScavenger, 0.0f);
    EXPECT_EQ(Fresh->MenuIndex, 0);
    EXPECT_EQ(Fresh->RootCanvas, nullptr);
    EXPECT_EQ(Fresh->ErrorSound, nullptr);
    EXPECT_TRUE(Sounds().GetPlays().IsEmpty());
}

TEST_F(FPlayViewInit, WarmsUpEverySoundOnceQuietlyInItsOrder)
{
    MakeView();
    // The order is part of the check: each play is compared with the entry at the same index.
    const TArray<USoundBase*> Expected = {View->ErrorSound,
                                          View->PlayerShipDestroyedSound,
                                          View->PlayerShipBonusSound,
                                          View->ThrustSound,
                                          View->TorpedoSound,
                                          View->DoubleTorpedoSound,
                                          View->GainDoubleGunPowerupSound,
                                          View->GainShieldPowerupSound,
                                          View->ShieldBonkSound,
                                          View->EnemyShipSmallSound,
                                          View->EnemyShipBigSound,
                                          View->MenuItemSound,
                                          View->ForwardSound,
                                          View->ExplosionSounds[0],
                                          View->ExplosionSounds[1],
                                          View->ExplosionSounds[2]};
    const TArray<FSoundPlay>& Plays = Sounds().GetPlays();
    // Equal counts mean that no sound is played twice or left out, and they keep the index within
    // Expected in the loop below.
    ASSERT_EQ(Plays.Num(), Expected.Num());
    for (int32 Index = 0; Index < Plays.Num(); ++Index)
    {
        EXPECT_EQ(Plays[Index].Sound, Expected[Index]) << Index;
        // A hundredth of full volume, so the warm-up is all but silent.
        EXPECT_EQ(Plays[Index].VolumeMultiplier, 0.01f);
        EXPECT_TRUE(Plays[Index].bIsUISound);
        EXPECT_EQ(Plays[Index].WorldContextObject, View);
    }
}

TEST_F(FPlayViewInit, PreparesTheGameForTheIntro)
{
    MakeView();
    EXPECT_TRUE(View->bInitialized);
    EXPECT_EQ(View->GameState, EGameState::Intro);
    EXPECT_EQ(TextOf(View->PlayerScoreReadout), TEXT("0"));
    // These two are globals of the library, not members of the view.
    EXPECT_EQ(Vantir::RootCanvas, View->RootCanvas);
    EXPECT_EQ(Vantir::WidgetTree, View->WidgetTree);
    EXPECT_EQ(View->TimeUntilNextScavenger, 5.0f);
    EXPECT_EQ(View->Explosions.InertiaScale, 0.5f);
    EXPECT_EQ(View->ShieldExplosions.InertiaScale, 0.5f);
    EXPECT_EQ(View->ThrustLoop.Sound, View->ThrustSound);
    EXPECT_EQ(View->ThrustLoop.WorldContextObject, View);

    // Every atlas the game builds sprites from has its cel sizes, except the minibosses', whose sprites
    // prepare their own.
    EXPECT_EQ(View->PlayerShipAtlas->Atlas.CelPixelSize, FVector2D(32.0, 32.0));
    EXPECT_EQ(View->LargeRockAtlas->Atlas.CelPixelSize, FVector2D(128.0, 128.0));
    EXPECT_EQ(View->TorpedoAtlas->Atlas.CelPixelSize, FVector2D(12.0, 12.0));
    EXPECT_EQ(View->ScavengerAtlas->Atlas.CelPixelSize, FVector2D(32.0, 32.0));
    // A size of zero shows that nothing has prepared this atlas yet.
    EXPECT_EQ(View->GetMiniboss1Atlas()->Atlas.CelPixelSize, FVector2D(0.0, 0.0));
    EXPECT_EQ(View->GetMiniboss2Atlas()->Atlas.CelPixelSize, FVector2D(0.0, 0.0));
}

TEST_F(FPlayViewInit, WithoutARootCanvasItAsksToQuitAndNeverRuns)
{
    // The argument leaves out the root canvas, without which the view must not start.
    MakeView(false);
    EXPECT_TRUE(FApp::IsQuitRequested());
    EXPECT_FALSE(View->bInitialized);
    EXPECT_TRUE(Sounds().GetPlays().IsEmpty());
    // Ticking a view that was not initialised must change nothing, so the state stays None and the
    // intro never begins.
    View->TickFor(1.0f);
    EXPECT_EQ(View->GameState, EGameState::None);
    EXPECT_EQ(View->InitialDelay, 0.0f);
}

TEST_F(FPlayViewInit, TheIntroContentWaitsForTheInitialDelay)
{
    // The second argument is the initial delay in seconds.
    MakeView(true, 0.5f);
    EXPECT_FALSE(IsShown(View->IntroContent));
    View->Tick(0.25f);
    EXPECT_FALSE(IsShown(View->IntroContent));
    // The title's time does not run while the delay lasts.
    EXPECT_EQ(View->TitleTimer, 5.0f);
    View->Tick(0.25f);
    EXPECT_TRUE(IsShown(View->IntroContent));
    // The tick that uses up the delay already counts in full for the title: 5 - 0.25 = 4.75.
    EXPECT_EQ(View->TitleTimer, 4.75f);

    // A design without a delay shows the content from the start.
    UTestPlayView* const Undelayed = MakeView();
    EXPECT_TRUE(IsShown(Undelayed->IntroContent));
    // The intro content appears at once, but the game title inside the intro is still to come.
    EXPECT_FALSE(IsShown(Undelayed->GameTitle));
}

TEST_F(FPlayViewInit, TheVersionReadoutFadesInOverTheTitlesLastSeconds)
{
    MakeView();
    View->Tick(1.0f);
    // With this much time left on the title timer, the fade formula would be below zero; the
    // opacity is held at 0.
    EXPECT_EQ(View->VersionReadout->GetColorAndOpacity().GetSpecifiedColor().A, 0.0f);
    View->TickFor(3.0f, 0.5f);
    // The opacity is 1 - 0.6 * t, where t is the title time left before the frame's step. After
    // the first second 4 remain, and the last of six half-second steps starts at 1.5, which gives
    // 0.1.
    EXPECT_FLOAT_EQ(View->VersionReadout->GetColorAndOpacity().GetSpecifiedColor().A, 1.0f - 0.6f * 1.5f);
}

TEST_F(FPlayViewInit, DestroyingTheWidgetDropsTheLibrarysReferencesToIt)
{
    MakeView();
    // The globals would otherwise keep pointing at a canvas and a tree whose widget is gone.
    FUObjectRegistry::DestroyObject(View);
    EXPECT_EQ(Vantir::RootCanvas, nullptr);
    EXPECT_EQ(Vantir::WidgetTree, nullptr);
}

TEST(VoidmereModule, RegistersTheGameAndItsReflectedPackage)
{
    EXPECT_TRUE(FModuleManager::Get().GetRegisteredModuleNames().Contains(FName(TEXT("Voidmere"))));
    EXPECT_EQ(FString(GInternalProjectName), TEXT("Voidmere"));

    // Players' high scores stay where earlier builds kept them.
    const char* const OldXdg = std::getenv("XDG_DATA_HOME");
    // Copied before setenv is called, since the pointer from getenv may no longer hold the old
    // text afterwards. Later the pointer only tells whether the variable was set at all, so an
    // empty value and an unset one are both restored correctly.
    const std::string SavedXdg = OldXdg ? OldXdg : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(FPaths::ProjectSavedDir(), TEXT("/data/home/Voidmere/Saved/"));
    if (OldXdg)
    {
        setenv("XDG_DATA_HOME", SavedXdg.c_str(), 1);
    }
    else
    {
        unsetenv("XDG_DATA_HOME");
    }

    const FReflectedPackage* const Package = FReflectionRegistry::Get().FindPackage(TEXT("/Script/Voidmere"));
    // An assertion, not an expectation, because the lines below dereference the pointer.
    ASSERT_NE(Package, nullptr);
    ASSERT_EQ(Package->Classes.Num(), 2);
    EXPECT_EQ(Package->Classes[0]->GetName(), TEXT("PlayViewBase"));
    EXPECT_EQ(Package->Classes[1]->GetName(), TEXT("VoidmereGameModeBase"));
    EXPECT_TRUE(Package->Structs.IsEmpty());

    const UClass* const PlayView = Package->Classes[0];
    TArray<FString> Functions;
    for (const auto& Function : PlayView->GetOwnFunctions())
    {
        Functions.Add(Function->GetName());
    }
    // Compared as a whole array, so a new, missing or reordered function fails the test.
    EXPECT_EQ(Functions,
              TArray<FString>({TEXT("OnAbortButtonPressed"), TEXT("OnAimPlayerShip"),
                               TEXT("OnBackButtonPressed"), TEXT("OnEnterHighScore"), TEXT("OnFireTorpedo"),
                               TEXT("OnForwardButtonPressed"), TEXT("OnStartButtonPressed")}));

    const auto& Properties = PlayView->GetOwnProperties();
    // Count, first name and last name together catch a property added or removed, or moved to
    // either end.
    ASSERT_EQ(Properties.Num(), 63);
    EXPECT_EQ(Properties[0]->GetName(), TEXT("ErrorSound"));
    EXPECT_EQ(Properties[62]->GetName(), TEXT("bShieldActive"));
    const FProperty* const Canvas = PlayView->FindPropertyByName(FName(TEXT("RootCanvas")));
    EXPECT_TRUE(Canvas->HasAllPropertyFlags(CPF_Bound | CPF_ReadWrite | CPF_Public));
    const FProperty* const Outro = PlayView->FindPropertyByName(FName(TEXT("MenuOutro")));
    EXPECT_TRUE(Outro->HasAllPropertyFlags(CPF_Bound | CPF_Transient | CPF_Protected));
    // Scripts and designs must not see this one, although it is bound like RootCanvas.
    EXPECT_FALSE(Outro->HasAnyPropertyFlags(CPF_BlueprintVisible));
    // A script may ask for at most 20,000 rocks or power-ups a wave; zero and below keep the game's counts.
    for (const TCHAR* const Name : {TEXT("NumAsteroidsOverride"), TEXT("NumPowerupsOverride")})
    {
        const FProperty* const Count = PlayView->FindPropertyByName(FName(Name));
        // 20000 is the last value allowed and 20001 the first refused; -1 stands for the values
        // that keep the game's own count.
        EXPECT_TRUE(Count->IsInScriptRange(20000) && Count->IsInScriptRange(-1)) << FString(Name).ToUTF8();
        EXPECT_FALSE(Count->IsInScriptRange(20001)) << FString(Name).ToUTF8();
    }
}
} // namespace
