#include "DesignTest.h"
#include "GridPanel.h"
#include "HorizontalBox.h"
#include "UObjectGlobals.h"
#include "WeakObjectPtrTemplates.h"

#include <fstream>

namespace
{
class FDesignReclaimTest : public FDesignTest
{
protected:
    // Frames as the program runs them: the widgets' tick, then the collection at the frame's end.
    void Frames(const int32 Count) const
    {
        for (int32 Frame = 0; Frame < Count; ++Frame)
        {
            Tick(1.0f / 60.0f);
            CollectGarbage();
        }
    }

    void WriteTenEntryTable() const
    {
        std::ofstream File(SavedDir / "highscores.txt", std::ios::binary);
        for (int32 Entry = 10; Entry >= 1; --Entry)
        {
            File << Entry * 1000 << " pilot" << Entry << "\n";
        }
    }

    // From the main menu, through the menu's outro, into the chosen item.
    void Choose(const int32 MenuIndex) const
    {
        ASSERT_EQ(State(), EGameState::MainMenu);
        while (FDesignAccess::MenuIndexOf(*View) < MenuIndex)
        {
            Tap(EKeys::Down);
        }
        while (FDesignAccess::MenuIndexOf(*View) > MenuIndex)
        {
            Tap(EKeys::Up);
        }
        Tap(EKeys::Enter);
        Frames(60);
    }

    void VisitHighScores() const
    {
        Choose(1);
        ASSERT_EQ(State(), EGameState::HighScores);
        Tap(EKeys::Enter);
        Frames(2);
        ASSERT_EQ(State(), EGameState::MainMenu);
    }

    void StartAndAbortGame() const
    {
        Choose(0);
        ASSERT_EQ(State(), EGameState::Playing);
        Tap(EKeys::Escape);
        Frames(2);
        ASSERT_EQ(State(), EGameState::MainMenu);
    }

    void OpenMainMenu()
    {
        MakeView();
        Frames(60);
        Tap(EKeys::Enter);
        ASSERT_EQ(State(), EGameState::MainMenu);
    }
};

// Each visit builds the table's rows anew; the rows of the visit before are reclaimed once the frame ends.
TEST_F(FDesignReclaimTest, HighScoreVisitsKeepTheLiveObjectCountFlat)
{
    WriteTenEntryTable();
    OpenMainMenu();
    VisitHighScores();
    const UGridPanel* const Readout = Property<UGridPanel>(TEXT("HighScoresReadout"));
    ASSERT_NE(Readout, nullptr);
    ASSERT_EQ(Readout->GetChildrenCount(), 20);
    const TWeakObjectPtr<UWidget> FirstVisitRow = Readout->GetChildAt(0);
    const int32 LiveAfterFirstVisit = FUObjectRegistry::GetNumLiveObjects();

    for (int32 Visit = 0; Visit < 300; ++Visit)
    {
        VisitHighScores();
    }

    EXPECT_EQ(FUObjectRegistry::GetNumLiveObjects(), LiveAfterFirstVisit);
    EXPECT_FALSE(FirstVisitRow.IsValid());
    ASSERT_EQ(Readout->GetChildrenCount(), 20);
    for (int32 Index = 0; Index < Readout->GetChildrenCount(); ++Index)
    {
        EXPECT_TRUE(IsValid(Readout->GetChildAt(Index))) << "row widget " << Index;
    }
}

// Every start rebuilds the ship icons; the aborted game's icons do not stay behind.
TEST_F(FDesignReclaimTest, StartedAndAbortedGamesKeepTheLiveObjectCountFlat)
{
    OpenMainMenu();
    StartAndAbortGame();
    const UHorizontalBox* const Ships = Property<UHorizontalBox>(TEXT("PlayerShipsReadout"));
    ASSERT_NE(Ships, nullptr);
    const int32 LiveAfterFirstGame = FUObjectRegistry::GetNumLiveObjects();

    for (int32 Game = 0; Game < 200; ++Game)
    {
        StartAndAbortGame();
    }

    EXPECT_EQ(FUObjectRegistry::GetNumLiveObjects(), LiveAfterFirstGame);
    EXPECT_EQ(Ships->GetChildrenCount(), 3);
}
} // namespace
