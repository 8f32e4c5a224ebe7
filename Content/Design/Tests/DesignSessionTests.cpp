#include "DesignTest.h"
#include "SlateApplication.h"

#include <fstream>

namespace
{
class FDesignSessionTest : public FDesignTest
{
protected:
    // Ticks at 60 frames a second until the state is one of the wanted ones, for at most Seconds.
    bool TickUntil(const std::initializer_list<EGameState> Wanted, const float Seconds)
    {
        const int32 Frames = static_cast<int32>(Seconds * 60.0f);
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            for (const EGameState State : Wanted)
            {
                if (FDesignTest::State() == State)
                {
                    return true;
                }
            }
            Tick(1.0f / 60.0f);
        }
        return false;
    }

    // Keys and characters reach the focused text box before the player controller, as the program routes
    // them.
    void Type(const char* const Text) const
    {
        for (const char* Character = Text; *Character != '\0'; ++Character)
        {
            FSlateApplication::Get().ProcessKeyChar(static_cast<TCHAR>(*Character));
        }
    }
    void TapRouted(const FKey& Key) const
    {
        if (!FSlateApplication::Get().ProcessKeyDown(Key))
        {
            Tap(Key);
        }
    }

    std::string SavedTable() const
    {
        std::ifstream File(SavedDir / "highscores.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(File), {});
    }
};

// Intro, main menu, a game flown until the last ship is lost, the name entry, the high-score screen and the
// quit from the menu, all through the design's own input.
TEST_F(FDesignSessionTest, AWholeSessionFromTheIntroToQuit)
{
    MakeView();
    Tick(1.0f / 60.0f, 60);
    StartGame();

    // Full thrust in a tight turn: the ship keeps crossing the rocks' paths until it has no ships left.
    Press(EKeys::Up);
    Press(EKeys::Right);
    ASSERT_TRUE(TickUntil({EGameState::GameOver}, 600.0f)) << "the game never ended";
    Release(EKeys::Up);
    Release(EKeys::Right);

    // An empty table takes any score, so the game over leads to the name entry.
    ASSERT_TRUE(TickUntil({EGameState::EnterHighScore, EGameState::MainMenu}, 10.0f));
    ASSERT_EQ(State(), EGameState::EnterHighScore);
    Type("Ada");
    TapRouted(EKeys::Enter);
    ASSERT_EQ(State(), EGameState::HighScores);
    const std::string Table = SavedTable();
    // The file keeps the name as typed; the screen shows it read back, lower-cased.
    EXPECT_EQ(Table.substr(Table.find(' ')), " Ada\n");

    TapRouted(EKeys::Enter);
    ASSERT_EQ(State(), EGameState::MainMenu);
    for (int32 Step = 0; Step < 4; ++Step)
    {
        TapRouted(EKeys::Down);
    }
    ASSERT_EQ(FDesignAccess::MenuIndexOf(*View), 4);
    TapRouted(EKeys::Enter);
    ASSERT_FALSE(FApp::IsQuitRequested()) << "the choice waits for the menu's outro";
    Tick(0.1f, 10);
    EXPECT_TRUE(FApp::IsQuitRequested());
}
} // namespace
