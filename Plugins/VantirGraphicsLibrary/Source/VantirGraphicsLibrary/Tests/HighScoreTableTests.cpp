/*
 * Exercises Vantir::FHighScoreTable through Add, CanAdd and its public Entries array. MakeTable
 * adds scores in the order given and ExpectEntries compares the outcome position by position, so a
 * test reads as an input list and an expected list. Together the tests fix the ranking (score
 * first, then name, both descending), the trimming to MaxEntries and the treatment of scores that
 * do not qualify. They share no state.
 */
#include "HighScoreTable.h"

#include <gtest/gtest.h>

namespace
{
struct FEntry
{
    int32 Score;
    const TCHAR* Name;
};

Vantir::FHighScoreTable MakeTable(const int32 MaxEntries, std::initializer_list<FEntry> Entries)
{
    Vantir::FHighScoreTable Table(MaxEntries, 30);
    for (const FEntry& Entry : Entries)
    {
        Table.Add(Entry.Score, Entry.Name);
    }
    return Table;
}

void ExpectEntries(const Vantir::FHighScoreTable& Table, std::initializer_list<FEntry> Expected)
{
    // A size mismatch returns from this helper before the loop can index past Entries; the calling
    // test itself goes on.
    ASSERT_EQ(Table.Entries.Num(), int32(Expected.size()));
    int32 Index = 0;
    for (const FEntry& Entry : Expected)
    {
        EXPECT_EQ(Table.Entries[Index].Score, Entry.Score) << "entry " << Index;
        EXPECT_EQ(Table.Entries[Index].Name, FString(Entry.Name)) << "entry " << Index;
        ++Index;
    }
}
} // namespace

TEST(HighScoreTable, KeepsTheBestScoresBestFirst)
{
    Vantir::FHighScoreTable Table(10, 30);
    for (int32 Score = 100; Score <= 1000; Score += 100)
    {
        EXPECT_TRUE(Table.CanAdd(Score));
        Table.Add(Score, TEXT("p"));
    }
    ASSERT_EQ(Table.Entries.Num(), 10);
    EXPECT_EQ(Table.Entries[0].Score, 1000);
    EXPECT_EQ(Table.Entries[9].Score, 100);

    // 150 beats the lowest score, 100, and takes a place above it; the trim to 10 then drops 100,
    // so the tail reads 200, 150.
    Table.Add(150, TEXT("late"));
    ASSERT_EQ(Table.Entries.Num(), 10);
    EXPECT_EQ(Table.Entries[8].Score, 200);
    EXPECT_EQ(Table.Entries[9].Score, 150);
    EXPECT_EQ(Table.Entries[9].Name, FString(TEXT("late")));
}

TEST(HighScoreTable, AFullTableTakesOnlyScoresAboveItsLowest)
{
    Vantir::FHighScoreTable Table = MakeTable(3, {{900, TEXT("a")}, {700, TEXT("b")}, {500, TEXT("c")}});
    EXPECT_FALSE(Table.CanAdd(500));
    // By name "d" would rank above "c", so the unchanged table shows that Add refuses a tied score
    // by itself, without the caller asking CanAdd.
    Table.Add(500, TEXT("d"));
    ExpectEntries(Table, {{900, TEXT("a")}, {700, TEXT("b")}, {500, TEXT("c")}});
    EXPECT_TRUE(Table.CanAdd(501));
    Table.Add(-5, TEXT("e"));
    EXPECT_EQ(Table.Entries.Num(), 3);
}

TEST(HighScoreTable, EqualScoresOrderByDescendingCodeUnits)
{
    const Vantir::FHighScoreTable Table = MakeTable(10, {{100, TEXT("ab")},
                                                         {100, TEXT("")},
                                                         {100, TEXT("Bob")},
                                                         {100, TEXT("alice")},
                                                         {100, TEXT("abc")},
                                                         {100, TEXT("bob")},
                                                         {200, TEXT("")}});
    // Comparison is by character code: 'a' (97) is above 'B' (66), so "Bob" comes after the
    // lower-case names. A longer name precedes its own prefix ("abc", then "ab"), and the empty
    // name is last.
    ExpectEntries(Table, {{200, TEXT("")},
                          {100, TEXT("bob")},
                          {100, TEXT("alice")},
                          {100, TEXT("abc")},
                          {100, TEXT("ab")},
                          {100, TEXT("Bob")},
                          {100, TEXT("")}});
}

TEST(HighScoreTable, TheSmallestNameOfTheLowestScoreLeavesFirst)
{
    Vantir::FHighScoreTable Table = MakeTable(3, {{90, TEXT("x")}, {50, TEXT("zed")}, {50, TEXT("amy")}});
    // 60 ranks second, which leaves two entries of 50 for one place; "amy" sorts below "zed" and
    // is trimmed.
    Table.Add(60, TEXT("new"));
    ExpectEntries(Table, {{90, TEXT("x")}, {60, TEXT("new")}, {50, TEXT("zed")}});
}

TEST(HighScoreTable, StoresNamesUnchangedAndAllowsRepeats)
{
    const FString Long(TEXT("a name of forty characters, for example."));
    ASSERT_EQ(Long.Len(), 41 - 1);
    const Vantir::FHighScoreTable Table =
        MakeTable(10, {{10, TEXT("same")}, {10, TEXT("same")}, {20, TEXT("same")}, {5, *Long}});
    ExpectEntries(Table, {{20, TEXT("same")}, {10, TEXT("same")}, {10, TEXT("same")}, {5, *Long}});
}

TEST(HighScoreTable, WithoutRoomNothingEnters)
{
    for (const int32 MaxEntries : {0, -1})
    {
        Vantir::FHighScoreTable Table(MaxEntries, 30);
        EXPECT_FALSE(Table.CanAdd(100));
        Table.Add(100, TEXT("a"));
        EXPECT_EQ(Table.Entries.Num(), 0);

        // Entries the owner put in directly: a better score still qualifies, and the trim empties the table.
        Table.Entries.Add(Vantir::FHighScore{TEXT("old"), 50});
        Table.Add(100, TEXT("b"));
        EXPECT_EQ(Table.Entries.Num(), 0);
    }
}
