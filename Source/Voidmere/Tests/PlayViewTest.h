#pragma once

#include "App.h"
#include "AudioDevice.h"
#include "Paths.h"
#include "PlayerController.h"
#include "TestPlayView.h"
#include "UnrealMathUtility.h"
#include "World.h"

class FPlayerShip;

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A seeded run of the play widget in a fresh world, with its own saved-data folder and a clean sound record.
class FPlayViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FMath::RandInit(7);
        FApp::ResetQuitRequest();
        SavedDir = std::filesystem::temp_directory_path() /
                   ("voidmere-game-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(SavedDir);
        std::filesystem::create_directories(SavedDir);
        FPaths::SetProjectSavedDirOverride(FString::FromUTF8((SavedDir.string() + "/").c_str()));
        World = UWorld::CreateGameWorld();
        Sounds().Reset();
    }

    void TearDown() override
    {
        FPaths::SetProjectSavedDirOverride(FString());
        std::filesystem::remove_all(SavedDir);
    }

    UTestPlayView* MakeView(const bool bWithRootCanvas = true, const float InitialDelay = 0.0f)
    {
        View = UTestPlayView::Create(World, bWithRootCanvas, InitialDelay);
        return View;
    }

    static FRecordingAudioDevice& Sounds() { return FAudioDevice::GetRecordingDevice(); }
    static FString TextOf(const UTextBlock* const Text) { return Text->GetText().ToString(); }
    bool IsShown(const UWidget* const Widget) const
    {
        return Widget->GetVisibility() != ESlateVisibility::Collapsed &&
               Widget->GetVisibility() != ESlateVisibility::Hidden;
    }
    bool IsInputEnabled() const { return World->GetFirstPlayerController()->IsInputEnabled(); }

    std::filesystem::path SavedDir;
    UWorld* World = nullptr;
    UTestPlayView* View = nullptr;
};

// Places a play object as if its last move had gone from From to To.
template <typename T> void SetPath(T& Object, const FVector2D& From, const FVector2D& To)
{
    Object.SetPosition(To);
    Object.OldPosition = From;
    Object.UnwrappedNewPosition = To;
}

// A game just started from the menu: the ship stands at the centre and the sound record is clean.
class FPlayingViewTest : public FPlayViewTest
{
protected:
    void SetUp() override
    {
        FPlayViewTest::SetUp();
        MakeView();
        View->TransitionTo(EGameState::Playing);
        Ship = View->PlayerShip.Get();
        Sounds().Reset();
    }

    FPlayerShip* Ship = nullptr;
};
