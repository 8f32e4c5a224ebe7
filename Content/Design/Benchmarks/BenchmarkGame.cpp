/*
 * Sets up one game from code and exposes the pieces the benchmarks time. The constructor seeds the
 * random numbers, redirects saved files, creates the world and play widget, then presses through
 * the menus and ticks until rocks appear. After that the caller drives it: StirUp supplies a busy
 * frame's input, Tick advances the widgets and Paint refills the one reused element list. The
 * destructor drops the redirect and deletes the folder.
 */
#include "BenchmarkGame.h"

#include "App.h"
#include "GameViewportClient.h"
#include "Geometry.h"
#include "InputCoreTypes.h"
#include "Paths.h"
#include "PlayerController.h"
#include "Torpedo.h"
#include "UnrealMathUtility.h"
#include "UserWidget.h"
#include "VoidmerePlayView.h"
#include "World.h"

#include <unistd.h>

#include <cmath>
#include <string>

// Reaches what the play widget keeps to itself, as the benchmarks need to drive it.
struct FBenchmarkAccess : UVoidmerePlayView
{
    static void SetNumAsteroidsOverride(UVoidmerePlayView& View, const int32 Count)
    {
        // Naming the member through the derived struct passes protected access, while the member
        // pointer keeps the base class's type and so applies to a plain play widget. No
        // FBenchmarkAccess object is ever made.
        View.*(&FBenchmarkAccess::NumAsteroidsOverride) = Count;
    }
    static EGameState State(const UVoidmerePlayView& View) { return View.*(&FBenchmarkAccess::GameState); }
    static void FireTorpedo(UVoidmerePlayView& View) { (View.*(&FBenchmarkAccess::OnFireTorpedo))(); }
    static void Aim(UVoidmerePlayView& View, const FVector2D& Direction)
    {
        (View.*(&FBenchmarkAccess::OnAimPlayerShip))(Direction);
    }
    static void Collide(UVoidmerePlayView& View) { (View.*(&FBenchmarkAccess::CheckCollisions))(); }
    static const TArray<TSharedPtr<FTorpedo>>& TorpedoPool(const UVoidmerePlayView& View)
    {
        return View.*(&FBenchmarkAccess::Torpedoes);
    }
};

FBenchmarkGame::FBenchmarkGame(const int32 NumRocks)
{
    FMath::RandInit(7);
    FApp::ResetQuitRequest();
    // The process id keeps simultaneous runs apart, but two games in one process would share this
    // folder.
    SavedDir = std::filesystem::temp_directory_path() / ("voidmere-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(SavedDir);
    FPaths::SetProjectSavedDirOverride(FString::FromUTF8((SavedDir.string() + "/").c_str()));

    World = UWorld::CreateGameWorld();
    View = CreateWidget<UVoidmerePlayView>(World);
    View->AddToViewport();
    // The widget's SetTuning resets this override to 0 and god mode to false during
    // initialisation, so both must be set after it.
    FBenchmarkAccess::SetNumAsteroidsOverride(*View, NumRocks);
    View->bGodMode = true;

    // From the intro through the main menu's outro into the first wave.
    APlayerController& Controller = *World->GetFirstPlayerController();
    for (int32 Press = 0; Press < 2; ++Press)
    {
        Controller.InputKey(EKeys::Enter, IE_Pressed);
        Controller.InputKey(EKeys::Enter, IE_Released);
    }
    for (int32 Step = 0; Step < 10 && FBenchmarkAccess::State(*View) != EGameState::Playing; ++Step)
    {
        // Ten steps of 0.1 s give the menus at most one second to reach Playing.
        World->GetGameViewport()->TickViewportWidgets(FGeometry(), 0.1f);
    }
    // The wave comes after its countdown; painting once sizes the element list.
    for (int32 Step = 0; Step < 600 && GetNumRocks() == 0; ++Step)
    {
        // 600 steps of 1/60 s cap the wait at ten seconds of game time, so a wave that brings no
        // rocks cannot hang the constructor.
        Tick();
    }
    Paint();
}

FBenchmarkGame::~FBenchmarkGame()
{
    FPaths::SetProjectSavedDirOverride(FString());
    // The error_code overload reports a failed removal instead of throwing out of the destructor.
    std::error_code Ignored;
    std::filesystem::remove_all(SavedDir, Ignored);
}

void FBenchmarkGame::Tick() const
{
    World->GetGameViewport()->TickViewportWidgets(FGeometry(), FixedStep);
}

void FBenchmarkGame::Paint()
{
    World->GetGameViewport()->PaintViewportWidgets(Elements);
}

void FBenchmarkGame::StirUp()
{
    ++Frame;
    const double Turn = Frame * 0.37;
    FBenchmarkAccess::Aim(*View, FVector2D(std::cos(Turn), std::sin(Turn)));
    FBenchmarkAccess::FireTorpedo(*View);
    if (Frame % 4 == 0)
    {
        // The products wrap at the field's size: frame 4 gives (788, 452), frame 12 gives (444,
        // 276).
        const FVector2D Where((Frame * 197) % 1920, (Frame * 113) % 1080);
        View->GetExplosions().SpawnSmall(*View, Where, FVector2D(20.0, -10.0));
    }
}

void FBenchmarkGame::LaunchTorpedoes(const int32 Count) const
{
    const TArray<TSharedPtr<FTorpedo>>& Torpedoes = FBenchmarkAccess::TorpedoPool(*View);
    for (int32 Index = 0; Index < Count && Index < Torpedoes.Num(); ++Index)
    {
        FTorpedo& Torpedo = *Torpedoes[Index];
        // Six columns 300 apart, rows 200 apart: index 29 is column 5, row 4, at (1560, 890).
        const FVector2D From(60.0 + (Index % 6) * 300.0, 90.0 + (Index / 6) * 200.0);
        const FVector2D Step(8.0, 3.0);
        Torpedo.bFiredByPlayer = true;
        Torpedo.Spawn(From, Step * 60.0, 1.5f);
        // The collision benchmark does not tick the game, so one frame's movement is written by
        // hand: (8, 3) is the 1/60 s share of the (480, 180) velocity.
        Torpedo.OldPosition = From;
        Torpedo.UnwrappedNewPosition = From + Step;
    }
}

void FBenchmarkGame::CheckCollisions() const
{
    FBenchmarkAccess::Collide(*View);
}

int32 FBenchmarkGame::GetNumRocks() const
{
    return View->GetAsteroids().Items.Num();
}

int32 FBenchmarkGame::GetNumTorpedoesInFlight() const
{
    int32 Count = 0;
    for (const TSharedPtr<FTorpedo>& Torpedo : FBenchmarkAccess::TorpedoPool(*View))
    {
        // The pool also holds torpedoes that are not flying, so its size would overstate the
        // count.
        Count += Torpedo->IsAlive() ? 1 : 0;
    }
    return Count;
}

int32 FBenchmarkGame::GetNumExplosions() const
{
    return View->GetExplosions().Items.Num();
}
