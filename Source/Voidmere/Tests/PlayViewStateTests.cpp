/*
 * Walks the play view through its screens by calling the same named input handlers the player's
 * buttons reach. In the main menu a choice does not change the state at once: it starts the outro
 * animation, input is switched off, and the state changes when the animation ends. The helpers
 * OpenMenu and Choose wrap that sequence, and the tests check the state, the visible widgets, the
 * sounds and the rocks behind the menu. The last test repeats the tour on a view that lacks
 * optional widgets and the outro.
 */
#include "Asteroid.h"
#include "PlayViewTest.h"
#include "PlayerShip.h"

namespace
{
class FPlayViewStates : public FPlayViewTest
{
protected:
    void SetUp() override
    {
        FPlayViewTest::SetUp();
        MakeView();
        Sounds().Reset();
    }

    // Must be called from the intro, where start leads to the menu. A failed ASSERT here leaves
    // only this helper, not the test that called it.
    void OpenMenu()
    {
        View->Tick(1.0f / 60.0f);
        View->Call(TEXT("OnStartButtonPressed"));
        ASSERT_EQ(View->GameState, EGameState::MainMenu);
        Sounds().Reset();
    }

    // Chooses a menu item and ticks until the outro has run out and committed it.
    void Choose(const uint8 Index)
    {
        // Going forward alone reaches each item because the index wraps after the fifth. Index
        // must be 0 to 4 and the view must be in the main menu, otherwise this loop never ends.
        while (View->MenuIndex != Index)
        {
            View->Call(TEXT("OnForwardButtonPressed"));
        }
        View->Call(TEXT("OnStartButtonPressed"));
        // Stops right after the tick that ends the outro, so a test sees the new state on its
        // first frame.
        while (View->IsAnimationPlaying(View->MenuOutro))
        {
            View->Tick(Step);
        }
    }

    static constexpr float Step = 1.0f / 64.0f;

    // Opacity is what marks the selection: 1.0 for the chosen item and 0.5 for the other four.
    TArray<float> MenuOpacities() const
    {
        TArray<float> Opacities;
        for (int32 Index = 0; Index < 5; ++Index)
        {
            Opacities.Add(View->MenuItem(Index)->GetColorAndOpacity().GetSpecifiedColor().A);
        }
        return Opacities;
    }
};

TEST_F(FPlayViewStates, StartInTheIntroOpensTheMainMenu)
{
    // Lets the title letters and the flashing prompt get going, so that their removal by the start
    // button can be seen.
    View->TickFor(0.5f);
    ASSERT_FALSE(View->TitleCels.IsEmpty());
    ASSERT_TRUE(View->IsAnimationPlaying(View->PressToStartFlash));
    Sounds().Reset();

    View->Call(TEXT("OnStartButtonPressed"));
    EXPECT_EQ(View->GameState, EGameState::MainMenu);
    EXPECT_EQ(Sounds().CountPlaysOf(View->ForwardSound), 1);
    EXPECT_FALSE(View->IsAnimationPlaying(View->PressToStartFlash));
    EXPECT_TRUE(View->TitleCels.IsEmpty());
    EXPECT_FALSE(IsShown(View->IntroContent));
    EXPECT_TRUE(IsShown(View->MenuContent));
    EXPECT_TRUE(IsShown(View->GameTitle));
    // The menu opens with its first item selected.
    EXPECT_EQ(MenuOpacities(), TArray<float>({1.0f, 0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(View->Asteroids.Items.Num(), 6);
}

TEST_F(FPlayViewStates, AbortInTheIntroOpensTheMenuWithoutASound)
{
    View->Call(TEXT("OnAbortButtonPressed"));
    EXPECT_EQ(View->GameState, EGameState::MainMenu);
    EXPECT_EQ(Sounds().CountPlaysOf(View->ForwardSound), 0);
}

TEST_F(FPlayViewStates, MenuNavigationWrapsAndClicks)
{
    View->Call(TEXT("OnForwardButtonPressed"));
    EXPECT_TRUE(Sounds().GetPlays().IsEmpty()) << "no navigation outside the main menu";
    OpenMenu();

    // Starting from item 0, back wraps to 4 and forward wraps to 0 again; the rest are plain steps
    // that end on item 1.
    const struct
    {
        const TCHAR* Function;
        uint8 Expected;
    } Steps[] = {{TEXT("OnBackButtonPressed"), 4},
                 {TEXT("OnForwardButtonPressed"), 0},
                 {TEXT("OnForwardButtonPressed"), 1},
                 {TEXT("OnForwardButtonPressed"), 2},
                 {TEXT("OnBackButtonPressed"), 1}};
    int32 Clicks = 0;
    // This Step is the table entry and hides the frame length of the same name inside the loop.
    for (const auto& Step : Steps)
    {
        View->Call(Step.Function);
        EXPECT_EQ(View->MenuIndex, Step.Expected) << Clicks;
        EXPECT_EQ(Sounds().CountPlaysOf(View->MenuItemSound), ++Clicks);
    }
    EXPECT_EQ(MenuOpacities(), TArray<float>({0.5f, 1.0f, 0.5f, 0.5f, 0.5f}));

    // Steps of any size wrap the same way, the largest ones included.
    View->NavigateMenu(INT32_MAX);
    // The sum is taken in 64 bits because it does not fit in 32. The 1000 is a multiple of five
    // and does not alter the result: 2147484648 % 5 = 3.
    EXPECT_EQ(View->MenuIndex, (1 + 1000 + static_cast<int64>(INT32_MAX)) % 5);
    View->MenuIndex = 0;
    View->NavigateMenu(INT32_MIN);
    // The remainder of a negative number is negative in C++: -2147482648 % 5 is -3, and adding 5
    // before the second remainder gives item 2.
    EXPECT_EQ(View->MenuIndex, ((1000 + static_cast<int64>(INT32_MIN)) % 5 + 5) % 5);
}

TEST_F(FPlayViewStates, TheOutroCommitsTheChoiceWithInputHeldUntilItEnds)
{
    OpenMenu();
    // Two steps forward select item 2, the credits.
    View->Call(TEXT("OnForwardButtonPressed"));
    View->Call(TEXT("OnForwardButtonPressed"));
    View->Call(TEXT("OnStartButtonPressed"));
    EXPECT_EQ(Sounds().CountPlaysOf(View->ForwardSound), 1);
    EXPECT_FALSE(IsInputEnabled());
    EXPECT_TRUE(View->IsAnimationPlaying(View->MenuOutro));

    // Stops 0.1 s before the end of the outro; the next 0.2 s goes 0.1 s past it. Input must stay
    // off for the whole span, or a second press could interfere with the choice.
    View->TickFor(View->MenuOutroLength - 0.1f);
    EXPECT_EQ(View->GameState, EGameState::MainMenu);
    EXPECT_FALSE(IsInputEnabled());

    View->TickFor(0.2f);
    EXPECT_EQ(View->GameState, EGameState::Credits);
    EXPECT_TRUE(IsInputEnabled());
    EXPECT_FALSE(IsShown(View->MenuContent));
    EXPECT_TRUE(IsShown(View->CreditsContent));
}

TEST_F(FPlayViewStates, EveryScreenOfTheMenuLeadsBackToIt)
{
    OpenMenu();
    const struct
    {
        uint8 Item;
        EGameState State;
        int32 RocksThere;
    } Screens[] = {{1, EGameState::HighScores, 6}, {2, EGameState::Credits, 6}, {3, EGameState::Help, 0}};
    // Each pass starts on the item the last one left selected. Help clears the rocks, so the
    // return from it also shows that the menu puts its six back.
    for (const auto& Screen : Screens)
    {
        Choose(Screen.Item);
        EXPECT_EQ(View->GameState, Screen.State);
        EXPECT_EQ(View->Asteroids.Items.Num(), Screen.RocksThere);

        View->Call(TEXT("OnStartButtonPressed"));
        EXPECT_EQ(View->GameState, EGameState::MainMenu);
        EXPECT_EQ(View->MenuIndex, Screen.Item) << "the menu comes back on the item chosen last";
        EXPECT_TRUE(IsShown(View->MenuContent));
        EXPECT_FALSE(IsShown(View->CreditsContent));
        EXPECT_FALSE(IsShown(View->HelpContent));
        EXPECT_FALSE(IsShown(View->HighScoresContent));
        EXPECT_EQ(View->Asteroids.Items.Num(), 6);
    }
}

TEST_F(FPlayViewStates, TheLastItemQuits)
{
    OpenMenu();
    Choose(4);
    EXPECT_TRUE(FApp::IsQuitRequested());
    // Quitting only sets a flag here, so the view lives on and must have given the input back.
    EXPECT_TRUE(IsInputEnabled());
}

TEST_F(FPlayViewStates, AGameStartsFromTheFirstItem)
{
    OpenMenu();
    Choose(0);
    ASSERT_EQ(View->GameState, EGameState::Playing);
    EXPECT_TRUE(IsShown(View->PlayerScoreReadout));
    EXPECT_TRUE(IsShown(View->PlayerShipsReadout));
    EXPECT_TRUE(IsShown(View->PowerupReadouts));
    EXPECT_EQ(View->NumPlayerShips, 3);
    EXPECT_EQ(View->PlayerShipsReadout->GetChildrenCount(), 3);
    EXPECT_EQ(View->Torpedoes.Num(), 30);
    EXPECT_TRUE(View->Asteroids.Items.IsEmpty());
    EXPECT_TRUE(View->IsPlayerShipPresent());
    // The frame that committed the choice already ran the first frame of play.
    EXPECT_EQ(View->NextWaveCountdown, 2.0f - Step);

    // Start does nothing during play; the first wave comes 2 s after the start.
    Sounds().Reset();
    View->Call(TEXT("OnStartButtonPressed"));
    EXPECT_TRUE(Sounds().GetPlays().IsEmpty());
    // One frame of the 128 in 2 s has already run. These 126 leave exactly one, so the wave must
    // start on the next tick and not before.
    View->TickFor(2.0f - 2.0f * Step, Step);
    EXPECT_EQ(View->WaveNumber, 0);
    View->Tick(Step);
    EXPECT_EQ(View->WaveNumber, 1);
    EXPECT_FALSE(View->Asteroids.Items.IsEmpty());
}

TEST_F(FPlayViewStates, AbortFromEveryStateReturnsToTheMainMenu)
{
    const EGameState States[] = {EGameState::Intro,          EGameState::Playing,    EGameState::GameOver,
                                 EGameState::Credits,        EGameState::HighScores, EGameState::Help,
                                 EGameState::EnterHighScore, EGameState::MainMenu};
    // The intro comes first because the new view is already in it; the others are entered by
    // TransitionTo. The main menu is in the list as well, where abort must leave the state as it
    // is.
    for (const EGameState State : States)
    {
        if (State != EGameState::Intro)
        {
            View->TransitionTo(State);
        }
        ASSERT_EQ(View->GameState, State);
        View->Call(TEXT("OnAbortButtonPressed"));
        EXPECT_EQ(View->GameState, EGameState::MainMenu) << static_cast<int32>(State);
        EXPECT_FALSE(View->PlayerShip.IsValid());
        EXPECT_TRUE(IsShown(View->MenuContent));
    }
}

TEST_F(FPlayViewStates, GameOverEndsInTheNameEntryWhenTheScoreQualifies)
{
    View->TransitionTo(EGameState::Playing);
    View->TransitionTo(EGameState::GameOver);
    EXPECT_FALSE(View->PlayerShip.IsValid());
    EXPECT_TRUE(IsShown(View->GameOverMessage));
    View->Call(TEXT("OnStartButtonPressed"));
    EXPECT_EQ(View->GameState, EGameState::GameOver) << "start only clicks during the display";

    // 0.1 is not exact in float, so the 5 s display is bracketed by 4.9 s and 5.1 s rather than
    // hit on the frame.
    View->TickFor(4.9f, 0.1f);
    EXPECT_EQ(View->GameState, EGameState::GameOver);
    View->TickFor(0.2f, 0.1f);
    EXPECT_EQ(View->GameState, EGameState::EnterHighScore);
    EXPECT_FALSE(IsShown(View->GameOverMessage));
    // Compared with Visible itself, since IsShown would also accept the states that let no clicks
    // through, and a name has to be entered here.
    EXPECT_EQ(View->HighScoreEntryContent->GetVisibility(), ESlateVisibility::Visible);
    EXPECT_TRUE(View->HighScoreNameEntry->HasKeyboardFocus());
}
using FPlayViewBareDesign = FPlayViewTest;

TEST_F(FPlayViewBareDesign, RunsEveryScreenWithoutTheWidgetsAndAssetsItLeavesOut)
{
    // Built by hand instead of through MakeView because bBareDesign has to be set before
    // Initialize runs. The world and the owning player also come first.
    View = NewObject<UTestPlayView>();
    View->bBareDesign = true;
    View->SetWorld(World);
    View->SetOwningPlayer(World->GetFirstPlayerController());
    View->Initialize();
    View->TakeWidget();
    ASSERT_TRUE(View->bInitialized);

    View->TickFor(1.5f);
    View->Call(TEXT("OnStartButtonPressed"));
    ASSERT_EQ(View->GameState, EGameState::MainMenu);
    // Without the outro a choice is committed at once and the input stays with the player.
    const EGameState Screens[] = {EGameState::Playing, EGameState::HighScores, EGameState::Credits,
                                  EGameState::Help};
    for (uint8 Item = 0; Item < 4; ++Item)
    {
        // One step forward and one back run the navigation code without its widgets; the item is
        // then set directly.
        View->Call(TEXT("OnForwardButtonPressed"));
        View->Call(TEXT("OnBackButtonPressed"));
        View->MenuIndex = Item;
        View->Call(TEXT("OnStartButtonPressed"));
        EXPECT_EQ(View->GameState, Screens[Item]);
        EXPECT_TRUE(IsInputEnabled());
        // Long enough for a started game to pass its first wave at 2 s.
        View->TickFor(3.0f);
        // 10000 points also bring in the bonus ship, so the score and ship readouts are both
        // exercised on each screen.
        View->IncreasePlayerScoreBy(10000);
        View->Call(TEXT("OnAbortButtonPressed"));
        ASSERT_EQ(View->GameState, EGameState::MainMenu);
    }
    View->TransitionTo(EGameState::GameOver);
    View->TickFor(5.5f);
    EXPECT_EQ(View->GameState, EGameState::EnterHighScore);
}
} // namespace
