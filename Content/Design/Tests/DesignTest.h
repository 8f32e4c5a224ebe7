/*
 * Supplies the fixture on which the design's tests are built, along with access to the play
 * widget's protected members. SetUp prepares the folder, the random seed and the world but no
 * view: a test calls MakeView or stores a view of its own in View before it uses State, Property
 * or StartGame. Keys then go in through the player controller and time through the viewport's
 * tick, so nothing moves on unless a test ticks.
 */
#pragma once

#include "App.h"
#include "AudioDevice.h"
#include "GameViewportClient.h"
#include "Geometry.h"
#include "Paths.h"
#include "PlayerController.h"
#include "ReflectionRegistry.h"
#include "UnrealMathUtility.h"
#include "UserWidget.h"
#include "VoidmerePlayView.h"
#include "World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Reads and calls what the play widget keeps to itself, as the tests need to see it.
struct FDesignAccess : UVoidmerePlayView
{
    // Naming the member through the derived class satisfies the access check, while the resulting
    // pointer still belongs to the base class. It can therefore be applied to any play view, and
    // no FDesignAccess object is ever needed. The other accessors work the same way.
    static EGameState State(const UVoidmerePlayView& View) { return View.*(&FDesignAccess::GameState); }
    static int32 MenuIndexOf(const UVoidmerePlayView& View) { return View.*(&FDesignAccess::MenuIndex); }
    static void Transition(UVoidmerePlayView& View, const EGameState State)
    {
        (View.*(&FDesignAccess::TransitionTo))(State);
    }
    static const FSlateFontInfo& HighScoreFont(const UVoidmerePlayView& View)
    {
        return View.*(&FDesignAccess::HighScoreReadoutFont);
    }
    static const Vantir::FHighScoreTable& HighScoresOf(const UVoidmerePlayView& View)
    {
        return View.*(&FDesignAccess::HighScores);
    }
    static float InitialDelayOf(const UVoidmerePlayView& View)
    {
        return View.*(&FDesignAccess::InitialDelay);
    }
    static int32 StartingScoreOf(const UVoidmerePlayView& View)
    {
        return View.*(&FDesignAccess::StartingScore);
    }
    static int32 AsteroidsOverrideOf(const UVoidmerePlayView& View)
    {
        return View.*(&FDesignAccess::NumAsteroidsOverride);
    }
    static int32 PowerupsOverrideOf(const UVoidmerePlayView& View)
    {
        return View.*(&FDesignAccess::NumPowerupsOverride);
    }
};

// The design shown in a fresh world as the level shows it, with its own saved-data folder and a clean sound
// record; the content comes from the build's content folder (VOIDMERE_CONTENT_DIR).
class FDesignTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed seed gives each test the same random sequence, whichever tests ran before it.
        FMath::RandInit(7);
        FApp::ResetQuitRequest();
        // The process id keeps test programs running side by side apart, and the test's name does
        // so for the tests within one process.
        SavedDir = std::filesystem::temp_directory_path() /
                   ("voidmere-design-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left a folder of the same name, and an old high-score
        // file in it would change the results.
        std::filesystem::remove_all(SavedDir);
        std::filesystem::create_directories(SavedDir);
        FPaths::SetProjectSavedDirOverride(FString::FromUTF8((SavedDir.string() + "/").c_str()));
        World = UWorld::CreateGameWorld();
        // The recording device is shared by the whole process and still holds the sounds of
        // earlier tests.
        Sounds().Reset();
    }

    void TearDown() override
    {
        FPaths::SetProjectSavedDirOverride(FString());
        // SetUp does not set this override; clearing it here keeps one set by a test from reaching
        // the next.
        FPaths::SetProjectContentDirOverride(FString());
        std::filesystem::remove_all(SavedDir);
    }

    UVoidmerePlayView* MakeView()
    {
        View = CreateWidget<UVoidmerePlayView>(World);
        View->AddToViewport();
        return View;
    }

    APlayerController& Controller() const { return *World->GetFirstPlayerController(); }
    void Press(const FKey& Key) const { Controller().InputKey(Key, IE_Pressed); }
    void Release(const FKey& Key) const { Controller().InputKey(Key, IE_Released); }
    void Tap(const FKey& Key) const
    {
        Press(Key);
        Release(Key);
    }
    void Tick(const float DeltaTime, const int32 Frames = 1) const
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            // Reaches the widgets in the viewport, which is why MakeView adds the view there.
            World->GetGameViewport()->TickViewportWidgets(FGeometry(), DeltaTime);
        }
    }
    EGameState State() const { return FDesignAccess::State(*View); }

    // From the intro through the main menu's outro into a game.
    void StartGame()
    {
        // The first Enter leaves the intro at once. The second starts the menu's outro, which the
        // ten ticks of 0.1 s, one second in all, play to its end. A failed ASSERT returns from
        // this helper alone, and the calling test carries on.
        Tap(EKeys::Enter);
        ASSERT_EQ(State(), EGameState::MainMenu);
        Tap(EKeys::Enter);
        Tick(0.1f, 10);
        ASSERT_EQ(State(), EGameState::Playing);
    }

    // A reflected object property of the view by name (a bound widget, an animation, an asset).
    template <typename T = UObject> T* Property(const TCHAR* Name) const
    {
        for (const FProperty* const Candidate : View->GetClass()->GetAllProperties())
        {
            if (Candidate->GetFName() == FName(Name))
            {
                // A property of another type gives null without a recorded failure; only an
                // unknown name reaches the failure below.
                return Cast<T>(Candidate->GetObjectValue(View));
            }
        }
        ADD_FAILURE() << "no reflected property " << TCHAR_TO_UTF8(Name);
        return nullptr;
    }

    static FRecordingAudioDevice& Sounds() { return FAudioDevice::GetRecordingDevice(); }

    std::filesystem::path SavedDir;
    UWorld* World = nullptr;
    // Null until MakeView or the test itself sets it; the helpers dereference it unchecked.
    UVoidmerePlayView* View = nullptr;
};
