/*
 * Checks how the high-score table travels between the view and highscores.txt in the test's
 * saved-data folder. Some tests write raw bytes and load them, others add entries or submit a
 * name, which saves the table, and then read the bytes back. The file is plain text with one
 * "score name" line per entry, best first, and turns into UTF-16 as soon as a character needs it.
 * A file that cannot be read yields an empty table at load and is renamed, not overwritten, at the
 * next save.
 */
#include "FileHelper.h"
#include "GridPanel.h"
#include "LogMacros.h"
#include "PlayViewTest.h"
#include "TestWatchdog.h"

#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace
{
class FHighScoreFile : public FPlayViewTest
{
protected:
    void SetUp() override
    {
        FPlayViewTest::SetUp();
        MakeView();
    }

    std::filesystem::path FilePath() const { return SavedDir / "highscores.txt"; }

    // Binary mode keeps the line ends as given. The temporary stream closes at the end of the
    // statement, so the file is complete when the function returns.
    void WriteBytes(const std::string& Bytes) const { std::ofstream(FilePath(), std::ios::binary) << Bytes; }

    // A missing file gives an empty string, the same as an empty file.
    std::string ReadBytes() const
    {
        std::ifstream File(FilePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(File), {});
    }

    // The table as "score name" lines, for compact comparisons.
    std::vector<std::string> Table() const
    {
        // Rows keep the order of the entries, so comparing the result checks the sorting as well.
        std::vector<std::string> Rows;
        for (const Vantir::FHighScore& Entry : View->HighScores.Entries)
        {
            Rows.push_back(std::to_string(Entry.Score) + " " + Entry.Name.ToUTF8());
        }
        return Rows;
    }

    // Brings the view to the name entry with a score, as the end of a qualifying game does: the table is read
    // from the file just before.
    void EnterNameEntryWith(const int32 FinalScore)
    {
        View->LoadHighScores();
        View->TransitionTo(EGameState::EnterHighScore);
        View->Score.Set(FinalScore);
        // Reset last, so that later counts leave out sounds played on the way here.
        Sounds().Reset();
    }
};

TEST_F(FHighScoreFile, ReadingKeepsValidLinesAndNormalisesNames)
{
    // Six of the ten lines survive. "17" has no name, "word 5" does not start with a number, "1e3"
    // is not taken as a score, and the blank line is skipped. Line feeds, carriage returns and the
    // pair of both end a line. 12.9 is cut to 12, a lone minus sign counts as 0, and 99999999999
    // is held at the int32 maximum of 2147483647.
    WriteBytes("   42   Big    Al   \n"
               "17\n"
               "word 5\n"
               "1e3 x\n"
               "\n"
               "+7 plus\r\n"
               "12.9 point\r"
               "- sign\n"
               "99999999999 huge\n"
               "3\tTab\tName\n");
    View->LoadHighScores();
    EXPECT_EQ(Table(), (std::vector<std::string>{"2147483647 huge", "42 big al", "12 point", "7 plus",
                                                 "3 tab name", "0 sign"}));
}

TEST_F(FHighScoreFile, FifteenLinesKeepTheTenBest)
{
    std::string Text;
    // Scores rise from 10 to 150, so the best lines come last. A reader that stopped after ten
    // lines would keep 10 to 100 instead of 60 to 150.
    for (int32 Index = 1; Index <= 15; ++Index)
    {
        Text += std::to_string(Index * 10) + " p" + std::to_string(Index) + "\n";
    }
    WriteBytes(Text);
    View->LoadHighScores();
    ASSERT_EQ(View->HighScores.Entries.Num(), 10);
    EXPECT_EQ(View->HighScores.Entries[0].Score, 150);
    EXPECT_EQ(View->HighScores.Entries[9].Score, 60);
}

TEST_F(FHighScoreFile, MissingFileGivesAnEmptyTable)
{
    // Put in beforehand to show that loading replaces the table in memory and does not merge into
    // it.
    View->HighScores.Add(10, TEXT("old"));
    View->LoadHighScores();
    EXPECT_TRUE(View->HighScores.Entries.IsEmpty());
}

TEST_F(FHighScoreFile, AsciiTableIsWrittenOneBytePerCharacter)
{
    View->HighScores.Add(5230, TEXT("ace"));
    View->HighScores.Add(20, TEXT("bob"));
    View->SaveHighScores();
    // Comparing the whole content also shows that no byte order mark precedes the text.
    EXPECT_EQ(ReadBytes(), "5230 ace\n20 bob\n");
}

TEST_F(FHighScoreFile, NonAsciiNameMakesTheFileUtf16AndReadsBack)
{
    const FString Name = FString::FromUTF8("Zoë");
    View->HighScores.Add(99, Name);
    View->SaveHighScores();
    const std::string Bytes = ReadBytes();
    // Stops the test before the bytes are indexed if the file came out empty or too short.
    ASSERT_GE(Bytes.size(), 4u);
    // FF FE is the UTF-16 byte order mark for little-endian text.
    EXPECT_EQ(static_cast<uint8>(Bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<uint8>(Bytes[1]), 0xFE);
    // "99 Zoe\n" has as many characters as the real line, seven, whereas the accented name would
    // count one more in UTF-8. That makes 2 + 2 * 7 = 16 bytes.
    EXPECT_EQ(Bytes.size(), 2u + 2u * std::string("99 Zoe\n").size());

    View->LoadHighScores();
    EXPECT_EQ(Table(), (std::vector<std::string>{"99 " + FString::FromUTF8("zoë").ToUTF8()}));
}

TEST_F(FHighScoreFile, OtherEncodingsAreRead)
{
    struct FCase
    {
        const char* Label;
        std::string Bytes;
    };
    // The UTF-16 texts contain zero bytes, so their length must be given or the string would end
    // at the first one: a mark of 2 bytes and six characters of 2 bytes make 14. The literals are
    // split before the digit 5 because a hex escape would otherwise swallow it.
    const FCase Cases[] = {
        {"utf-8 with mark", "\xEF\xBB\xBF"
                            "5 \xC3\xA9t\xC3\xA9\n"},
        {"utf-16 big-endian", std::string("\xFE\xFF\x00"
                                          "5\x00 \x00\xE9\x00t\x00\xE9\x00\n",
                                          14)},
        {"utf-16 little-endian", std::string("\xFF\xFE"
                                             "5\x00 \x00\xE9\x00t\x00\xE9\x00\n\x00",
                                             14)},
    };
    for (const FCase& Case : Cases)
    {
        WriteBytes(Case.Bytes);
        View->LoadHighScores();
        EXPECT_EQ(Table(), (std::vector<std::string>{"5 \xC3\xA9t\xC3\xA9"})) << Case.Label;
    }
}

TEST_F(FHighScoreFile, NameChecks)
{
    struct FCase
    {
        const char* Label;
        FString Name;
        bool bAccepted;
    };
    // The limit of 30 applies after trimming, so the first name passes although it is 34
    // characters long with its spaces. A line break inside a name would split its entry into two
    // lines of the file; a tab does no such harm and is accepted.
    const FCase Cases[] = {
        {"thirty characters", FString(TEXT("  ")) + FString::ChrN(30, TEXT('a')) + TEXT("  "), true},
        {"thirty-one characters", FString::ChrN(31, TEXT('a')), false},
        {"empty", FString(), false},
        {"blank", FString(TEXT(" \t ")), false},
        {"line feed inside", FString(TEXT("ab\ncd")), false},
        {"carriage return inside", FString(TEXT("ab\rcd")), false},
        {"tab inside", FString(TEXT("ab\tcd")), true},
    };
    for (const FCase& Case : Cases)
    {
        // File and table are cleared for each case, so that the file's existence afterwards tells
        // of this case alone.
        std::filesystem::remove(FilePath());
        View->HighScores.Entries.Empty();
        EnterNameEntryWith(500);
        // Called by name through reflection, with the argument wrapped as a reflected value.
        View->Call(TEXT("OnEnterHighScore"), {FReflectedValue(Case.Name)});
        if (Case.bAccepted)
        {
            EXPECT_EQ(View->GameState, EGameState::HighScores) << Case.Label;
            EXPECT_EQ(View->MostRecentName, Case.Name.TrimStartAndEnd()) << Case.Label;
            EXPECT_EQ(Sounds().CountPlaysOf(View->ErrorSound), 0) << Case.Label;
            EXPECT_TRUE(std::filesystem::exists(FilePath())) << Case.Label;
        }
        else
        {
            // A refused name leaves the player at the entry field, with focus in it and one error
            // sound, and writes nothing.
            EXPECT_EQ(View->GameState, EGameState::EnterHighScore) << Case.Label;
            EXPECT_EQ(Sounds().CountPlaysOf(View->ErrorSound), 1) << Case.Label;
            EXPECT_TRUE(View->HighScoreNameEntry->HasKeyboardFocus()) << Case.Label;
            EXPECT_FALSE(std::filesystem::exists(FilePath())) << Case.Label;
        }
    }
}

TEST_F(FHighScoreFile, NameOutsideTheNameEntryIsIgnored)
{
    EnterNameEntryWith(500);
    View->Call(TEXT("OnEnterHighScore"), {FReflectedValue(TEXT("ada"))});
    ASSERT_EQ(View->GameState, EGameState::HighScores);
    // The state is already HighScores, so this second call must not add the score again.
    View->Call(TEXT("OnEnterHighScore"), {FReflectedValue(TEXT("ada"))});
    // Reloading makes the check cover the file too; a second save of the same score would show as
    // a second row.
    View->LoadHighScores();
    EXPECT_EQ(Table(), (std::vector<std::string>{"500 ada"}));
}

TEST_F(FHighScoreFile, AcceptedNameIsShownPulsingAndTheNextStartIsSwallowed)
{
    WriteBytes("900 zed\n100 amy\n");
    View->TransitionTo(EGameState::MainMenu);
    EnterNameEntryWith(500);
    // Spaces and capitals are there on purpose: the row must still be found and highlighted once
    // the name has become "ada".
    View->Call(TEXT("OnEnterHighScore"), {FReflectedValue(TEXT("  Ada  "))});

    ASSERT_EQ(View->GameState, EGameState::HighScores);
    EXPECT_EQ(Table(), (std::vector<std::string>{"900 zed", "500 ada", "100 amy"}));
    // Two text blocks per entry, score and name. The new entry is second in the table, so its
    // blocks are children 2 and 3.
    ASSERT_EQ(View->HighScoresReadout->GetChildrenCount(), 6);
    ASSERT_NE(View->HighlightedRow[0], nullptr);
    EXPECT_EQ(View->HighlightedRow[0], View->HighScoresReadout->GetChildAt(2));
    EXPECT_EQ(View->HighlightedRow[1], View->HighScoresReadout->GetChildAt(3));
    EXPECT_EQ(TextOf(View->HighlightedRow[0]), FString(TEXT("500")));
    EXPECT_EQ(TextOf(View->HighlightedRow[1]), FString(TEXT("ada")));
    const UTextBlock* const Other = Cast<UTextBlock>(View->HighScoresReadout->GetChildAt(0));
    EXPECT_FLOAT_EQ(Other->GetColorAndOpacity().GetSpecifiedColor().A, 0.5f);

    // The pulse: 0.25 sin(2 pi t) + 0.75 with the phase before the frame's step.
    View->HighScorePulseTime = 0.25f;
    // At 0.25 the sine is 1 and the opacity 0.25 + 0.75 = 1. Had the step been added first, the
    // phase of 0.35 would give about 0.95.
    View->Tick(0.1f);
    EXPECT_NEAR(View->HighlightedRow[0]->GetColorAndOpacity().GetSpecifiedColor().A, 1.0f, 1e-6f);
    EXPECT_NEAR(View->HighlightedRow[1]->GetColorAndOpacity().GetSpecifiedColor().A, 1.0f, 1e-6f);
    View->HighScorePulseTime = 9.95f;
    View->Tick(0.1f);
    // 9.95 + 0.1 passes 10 and wraps to 0.05. The pulse repeats once per second, so wrapping at a
    // whole number causes no jump.
    EXPECT_NEAR(View->HighScorePulseTime, 0.05f, 1e-5f);

    // The first press after a name was accepted only uses up the swallowed start; the second one
    // leaves for the menu.
    View->Call(TEXT("OnStartButtonPressed"));
    EXPECT_EQ(View->GameState, EGameState::HighScores);
    View->Call(TEXT("OnStartButtonPressed"));
    EXPECT_EQ(View->GameState, EGameState::MainMenu);
}

TEST_F(FHighScoreFile, TwoMatchingRowsAreBrightAndTheLaterPulses)
{
    WriteBytes("5230 ace\n");
    View->TransitionTo(EGameState::MainMenu);
    EnterNameEntryWith(5230);
    // Becomes "ace" and so equals the row loaded from the file in both score and name; the table
    // keeps both.
    View->Call(TEXT("OnEnterHighScore"), {FReflectedValue(TEXT("Ace"))});
    ASSERT_EQ(View->HighScoresReadout->GetChildrenCount(), 4);
    for (int32 Index = 0; Index < 4; ++Index)
    {
        const UTextBlock* const Text = Cast<UTextBlock>(View->HighScoresReadout->GetChildAt(Index));
        EXPECT_FLOAT_EQ(Text->GetColorAndOpacity().GetSpecifiedColor().A, 1.0f);
    }
    // Child 2 starts the second row, so of two equal rows the later one is the one that pulses.
    EXPECT_EQ(View->HighlightedRow[0], View->HighScoresReadout->GetChildAt(2));
}

TEST_F(FHighScoreFile, UnreadableFileIsKeptBesideTheNewOne)
{
    // Reading /proc/self/mem from its start fails even for root, so the link stands for a file that is there
    // but cannot be read.
    std::filesystem::create_symlink("/proc/self/mem", FilePath());
    View->LoadHighScores();
    EXPECT_TRUE(View->HighScores.Entries.IsEmpty());

    FLogCapture Log;
    View->HighScores.Add(10, TEXT("new"));
    View->SaveHighScores();
    // The link itself was renamed, not the file it points to; the new table then went into a fresh
    // file under the old name.
    EXPECT_TRUE(std::filesystem::is_symlink(SavedDir / "highscores.txt.unreadable"));
    EXPECT_EQ(ReadBytes(), "10 new\n");
    EXPECT_TRUE(Log.Contains(TEXT("highscores.txt.unreadable")));
}

TEST_F(FHighScoreFile, WhatIsNoTableIsRefusedAtOnceLoggedAndKeptAsideAtTheNextSave)
{
    using std::filesystem::file_type;
    struct FCase
    {
        const char* Label;
        // Returns void because ASSERT_EQ leaves its function with a plain return, which a function
        // with a result would not allow.
        std::function<void(const std::filesystem::path&)> Make;
        file_type Kind;
    };
    const FCase Cases[] = {
        {"named pipe", [](const std::filesystem::path& Path) { ASSERT_EQ(mkfifo(Path.c_str(), 0600), 0); },
         file_type::fifo},
        {"folder", [](const std::filesystem::path& Path) { std::filesystem::create_directory(Path); },
         file_type::directory},
        {"one byte over the size limit",
         [](const std::filesystem::path& Path)
         {
             // Starts with a valid line, so a loader that ignored the size would show a row and
             // the test would notice.
             std::string Text = "100 big\n";
             Text.resize(static_cast<size_t>(UPlayViewBase::MaxHighScoreFileBytes + 1), 'x');
             std::ofstream(Path, std::ios::binary) << Text;
         },
         file_type::regular},
    };
    for (const FCase& Case : Cases)
    {
        // Also clears what the case before left aside; otherwise the plain ".unreadable" name
        // would be taken and the checks below would look at the wrong entry.
        for (const auto& Entry : std::filesystem::directory_iterator(SavedDir))
        {
            std::filesystem::remove_all(Entry.path());
        }
        Case.Make(FilePath());
        // A read that waited on the pipe would hang the parent too: stop there.
        const int Result = FTestWatchdog::Run(10,
                                              [this]
                                              {
                                                  // This entry must vanish even though the load fails:
                                                  // the result is 0 for an empty table and 1 if a row
                                                  // is left.
                                                  View->HighScores.Add(1, TEXT("stale"));
                                                  View->LoadHighScores();
                                                  return View->HighScores.Entries.IsEmpty() ? 0 : 1;
                                              });
        ASSERT_EQ(Result, 0) << Case.Label << " (-1: blocked or crashed)";

        FLogCapture Log;
        // Loaded once more after the capture has started, to see the warning that names the file.
        View->LoadHighScores();
        EXPECT_TRUE(Log.Contains(FString(FilePath().string()), ELogVerbosity::Warning)) << Case.Label;
        View->HighScores.Add(10, TEXT("new"));
        View->SaveHighScores();
        // The entry keeps its kind, so it was moved as it is and not read and copied.
        EXPECT_EQ(std::filesystem::symlink_status(SavedDir / "highscores.txt.unreadable").type(), Case.Kind)
            << Case.Label;
        EXPECT_EQ(ReadBytes(), "10 new\n") << Case.Label;
    }
}

TEST_F(FHighScoreFile, AFileAtTheSizeLimitIsStillRead)
{
    std::string Text = "100 big\n";
    // Exactly the limit, one byte less than the refused file above. The tail of x characters forms
    // a line without a score and is dropped, which leaves the one row.
    Text.resize(static_cast<size_t>(UPlayViewBase::MaxHighScoreFileBytes), 'x');
    WriteBytes(Text);
    View->LoadHighScores();
    EXPECT_EQ(Table(), (std::vector<std::string>{"100 big"}));
}

TEST_F(FHighScoreFile, ATableThatWouldNotBeReadableIsNotSavedAndTheOldFileStays)
{
    const size_t Limit = static_cast<size_t>(UPlayViewBase::MaxHighScoreFileBytes);
    // Builds a single entry of exactly Size bytes, line feed included. The 30-character limit for
    // typed names does not apply to names read from a file.
    const auto OneLongName = [](const std::string& Start, const size_t Size)
    {
        std::string Text = Start;
        Text.resize(Size - 1, 'x');
        return Text + "\n";
    };
    // In the first case the row "10 new" adds 7 bytes to a file already at the limit. In the
    // second, 524,304 bytes of UTF-8 hold 524,303 characters; as UTF-16 with its mark they need
    // 1,048,608 bytes, over the limit of 1,048,576 even before the new row.
    const struct
    {
        const char* Label;
        std::string File;
    } Cases[] = {
        // A new entry beside a name that fills the file.
        {"ascii file at the limit", OneLongName("100 big", Limit)},
        // One character above U+007F makes the whole file UTF-16, two bytes for each character.
        {"utf-8 file past half the limit", OneLongName("100 \xc3\xa9", Limit / 2 + 16)},
    };
    for (const auto& Case : Cases)
    {
        WriteBytes(Case.File);
        EnterNameEntryWith(10);
        // Makes sure the old file was readable to begin with, or the test would prove nothing.
        ASSERT_EQ(View->HighScores.Entries.Num(), 1) << Case.Label;

        FLogCapture Log;
        View->OnEnterHighScore(TEXT("new"));
        // Compared inside EXPECT_TRUE so that a failure does not print up to a megabyte of text.
        EXPECT_TRUE(ReadBytes() == Case.File) << Case.Label << ": the old file was replaced";
        EXPECT_TRUE(Log.Contains(TEXT("more than the 1048576"), ELogVerbosity::Error)) << Case.Label;
        // Reading the file again drops the entry that could not be saved and leaves the long one.
        View->LoadHighScores();
        EXPECT_EQ(View->HighScores.Entries.Num(), 1) << Case.Label;
    }
}

TEST_F(FHighScoreFile, EveryUnreadableFileIsKeptUnderANameOfItsOwn)
{
    // Kept from an earlier run, or made by hand: a taken name is passed over, never replaced.
    std::ofstream(SavedDir / "highscores.txt.unreadable.2") << "taken";
    // The first pass finds the plain name free. The second finds it taken by the first and number
    // 2 taken by hand, and so ends up at number 3.
    for (const char* const Marker : {"first", "second"})
    {
        std::filesystem::create_directory(FilePath());
        // The marker file inside the folder shows later which pass each kept folder came from.
        std::ofstream(FilePath() / Marker) << Marker;
        View->HighScores.Entries.Empty();
        View->HighScores.Add(10, TEXT("new"));
        View->SaveHighScores();
        EXPECT_EQ(ReadBytes(), "10 new\n") << Marker;
        // Frees the name, so that the next pass can put a folder there again.
        std::filesystem::remove(FilePath());
    }
    EXPECT_TRUE(std::filesystem::exists(SavedDir / "highscores.txt.unreadable" / "first"));
    EXPECT_TRUE(std::filesystem::is_regular_file(SavedDir / "highscores.txt.unreadable.2"));
    EXPECT_TRUE(std::filesystem::exists(SavedDir / "highscores.txt.unreadable.3" / "second"));
}

TEST_F(FHighScoreFile, WhenEveryKeptAsideNameIsTakenTheSaveFailsSayingSo)
{
    std::filesystem::create_directory(FilePath());
    std::ofstream(SavedDir / "highscores.txt.unreadable") << "taken";
    // Numbering starts at 2 because the name without a number counts as the first.
    for (int32 Number = 2; Number <= 1000; ++Number)
    {
        std::ofstream(SavedDir / ("highscores.txt.unreadable." + std::to_string(Number))) << "taken";
    }
    FLogCapture Log;
    View->HighScores.Add(10, TEXT("new"));
    View->SaveHighScores();
    // With nowhere to move it, the old folder must stay in place rather than make way for the new
    // table.
    EXPECT_TRUE(std::filesystem::is_directory(FilePath()));
    EXPECT_TRUE(
        Log.Contains(TEXT("every name up to highscores.txt.unreadable.1000 is taken"), ELogVerbosity::Error));
    // The message must speak of the taken names and not claim that the last one tried could not be
    // read.
    EXPECT_FALSE(Log.Contains(TEXT(".1000: cannot read")));
}

TEST_F(FHighScoreFile, FailedSaveIsLoggedWithPathAndReason)
{
    // A saved-data folder that is a plain file cannot hold the table.
    const std::filesystem::path Blocker = SavedDir / "blocker";
    std::ofstream(Blocker) << "x";
    // The table's path now leads through a plain file as if it were a folder, so it can be neither
    // opened nor created.
    FPaths::SetProjectSavedDirOverride(FString::FromUTF8((Blocker.string() + "/").c_str()));

    FLogCapture Log;
    View->HighScores.Add(10, TEXT("lost"));
    View->SaveHighScores();
    EXPECT_TRUE(Log.Contains(TEXT("blocker"), ELogVerbosity::Error));
    EXPECT_TRUE(Log.CountAtLeast(ELogVerbosity::Error) >= 1);
}
} // namespace
