/*
 * Starts the level through its registered start-up and tests what that puts on screen, instead of
 * making a view with MakeView. Each test runs the start-up first, then stores the view found in
 * the viewport in the fixture's View, which the key, state and start helpers depend on. Two of the
 * tests go on to compare the text of the game's trace with the state they brought about.
 */
#include "DesignTest.h"

#include "GameModeBase.h"
#include "GameTrace.h"
#include "LevelStartup.h"
#include "PlayerShip.h"
#include "UObjectRegistry.h"
#include "VoidmereGameModeBase.h"

#include <limits>
#include <regex>
#include <string>

namespace
{

// The one play view the level's start-up put into the viewport.
UVoidmerePlayView* FindShownView(const UWorld& World)
{
    // Goes through the viewport's tickable owners and takes the first that casts to the play view;
    // null when there is none, which the callers check before using it.
    for (UObject* const Owner : World.GetGameViewport()->GetTickableOwners())
    {
        if (UVoidmerePlayView* const View = Cast<UVoidmerePlayView>(Owner))
        {
            return View;
        }
    }
    return nullptr;
}

} // namespace

TEST_F(FDesignTest, TheLevelShowsTheDesignUnderTheGamesModeWithGameOnlyInput)
{
    ASSERT_TRUE(FLevelStartup::IsRegistered());
    ASSERT_TRUE(FLevelStartup::Run(*World));
    EXPECT_NE(Cast<AVoidmereGameModeBase>(World->GetAuthGameMode()), nullptr);
    View = FindShownView(*World);
    ASSERT_NE(View, nullptr);
    EXPECT_TRUE(View->IsInViewport());
    EXPECT_EQ(View->GetOwningPlayer(), &Controller());
    EXPECT_EQ(Controller().GetInputMode(), EInputMode::GameOnly);
    EXPECT_EQ(State(), EGameState::Intro);
    // The design's class is reflected, so calls by name reach the play widget's functions.
    EXPECT_TRUE(FReflectionRegistry::CallFunctionByName(View, FName(TEXT("OnStartButtonPressed")), {}));
    EXPECT_EQ(State(), EGameState::MainMenu);
}

TEST_F(FDesignTest, TheTraceReportsThePlayWidgetsStateAsOneJsonObject)
{
    ASSERT_TRUE(FLevelStartup::Run(*World));
    View = FindShownView(*World);
    ASSERT_NE(View, nullptr);
    ASSERT_TRUE(FGameTrace::HasReporter());
    const std::string Intro = TCHAR_TO_UTF8(*FGameTrace::Report());
    // The number of live objects is not fixed, so it is read here and put into the expected text.
    // No object may be created or freed between the report and this line.
    const std::string LiveObjects = std::to_string(FUObjectRegistry::GetNumLiveObjects());
    EXPECT_EQ(Intro,
              "{\"state\":\"Intro\",\"menuIndex\":0,\"score\":0,\"shipsLeft\":0,\"wave\":0,\"rocks\":0,"
              "\"powerups\":0,\"torpedoes\":0,\"saucers\":0,\"minibosses\":0,\"scavengers\":0,"
              "\"liveObjects\":" +
                  LiveObjects + ",\"ship\":{\"present\":false}}");

    StartGame();
    // No tick follows the shot, so the report still finds the torpedo in flight.
    Tap(EKeys::SpaceBar);
    const std::string Playing = TCHAR_TO_UTF8(*FGameTrace::Report());
    EXPECT_NE(Playing.find("\"state\":\"Playing\""), std::string::npos) << Playing;
    EXPECT_NE(Playing.find("\"shipsLeft\":3"), std::string::npos) << Playing;
    EXPECT_NE(Playing.find("\"torpedoes\":1"), std::string::npos) << Playing;
    // The ship must be at 960, 540, the middle of a 1920 by 1080 field. The angle and velocity are
    // matched by form alone, and the end anchor makes the ship the last member of the object.
    EXPECT_TRUE(std::regex_search(
        Playing, std::regex("\"ship\":\\{\"present\":true,\"x\":960\\.00,\"y\":540\\.00,\"angle\":[-0-9.]+,"
                            "\"vx\":[-0-9.]+,\"vy\":[-0-9.]+\\}\\}$")))
        << Playing;
}

TEST_F(FDesignTest, TheTraceWritesAShipThatLeftTheNumbersAsNull)
{
    ASSERT_TRUE(FLevelStartup::Run(*World));
    View = FindShownView(*World);
    ASSERT_NE(View, nullptr);
    StartGame();
    // The values are set directly and reported without a tick in between, so no movement step can
    // change them first.
    View->GetPlayerShip()->SetPosition(FVector2D(std::numeric_limits<double>::quiet_NaN(), 540.0));
    View->GetPlayerShip()->Inertia = FVector2D(std::numeric_limits<double>::infinity(), 0.0);
    const std::string Trace = TCHAR_TO_UTF8(*FGameTrace::Report());
    EXPECT_NE(Trace.find("\"x\":null,\"y\":540.00"), std::string::npos) << Trace;
    EXPECT_NE(Trace.find("\"vx\":null,"), std::string::npos) << Trace;
    // JSON has no literal for either value. The search covers the whole trace, which works because
    // none of its keys contains these letters.
    EXPECT_EQ(Trace.find("nan"), std::string::npos) << Trace;
    EXPECT_EQ(Trace.find("inf"), std::string::npos) << Trace;
}
