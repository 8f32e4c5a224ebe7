#include "CoreMinimal.h"

#include <climits>
#include <gtest/gtest.h>

TEST(FStringTest, LengthsAndOrderAreInUtf16CodeUnits)
{
    const FString Emoji("\xF0\x9F\x98\x80"); // U+1F600, a surrogate pair
    EXPECT_EQ(Emoji.Len(), 2);
    EXPECT_EQ(Emoji[0], 0xD83D);
    EXPECT_EQ(Emoji.ToUTF8(), "\xF0\x9F\x98\x80");

    // By code points U+FB01 comes first; by UTF-16 code units the surrogate 0xD83D does.
    const FString Ligature(TEXT("\uFB01"));
    EXPECT_TRUE(Emoji < Ligature);
    EXPECT_TRUE(FString(TEXT("Bob")) < FString(TEXT("bob")));
    EXPECT_TRUE(FString(TEXT("ab")) < FString(TEXT("abc")));
    EXPECT_TRUE(FString() < FString(TEXT("a")));
    EXPECT_NE(FString(TEXT("Ace")), FString(TEXT("ace")));
    EXPECT_TRUE(FString(TEXT("Ace")).Equals(TEXT("ace"), ESearchCase::IgnoreCase));
    EXPECT_EQ(FCString::Stricmp(TEXT("Ace"), TEXT("aCE")), 0);
    EXPECT_LT(FCString::Stricmp(TEXT("ab"), TEXT("ABC")), 0);
}

TEST(FStringTest, ParseIntoArrayLinesTakesEachLineEnd)
{
    const FString Text(TEXT("a\r\nb\rc\n\nd\r\n"));
    TArray<FString> Lines;
    EXPECT_EQ(Text.ParseIntoArrayLines(Lines), 4);
    EXPECT_EQ(Lines, (TArray<FString>{TEXT("a"), TEXT("b"), TEXT("c"), TEXT("d")}));
    EXPECT_EQ(Text.ParseIntoArrayLines(Lines, false), 6);
    EXPECT_EQ(Lines, (TArray<FString>{TEXT("a"), TEXT("b"), TEXT("c"), TEXT(""), TEXT("d"), TEXT("")}));
    EXPECT_EQ(FString().ParseIntoArrayLines(Lines), 0);
}

TEST(FStringTest, ParseIntoArrayWSSplitsOnRunsOfWhiteSpace)
{
    TArray<FString> Tokens;
    FString(TEXT("  42 \t Big   Al \r\n")).ParseIntoArrayWS(Tokens);
    EXPECT_EQ(Tokens, (TArray<FString>{TEXT("42"), TEXT("Big"), TEXT("Al")}));
    FString(TEXT("a,b c")).ParseIntoArrayWS(Tokens, TEXT(","));
    EXPECT_EQ(Tokens, (TArray<FString>{TEXT("a"), TEXT("b"), TEXT("c")}));
    FString(TEXT("x;;y")).ParseIntoArray(Tokens, TEXT(";"), false);
    EXPECT_EQ(Tokens, (TArray<FString>{TEXT("x"), TEXT(""), TEXT("y")}));
}

TEST(FStringTest, IsNumeric)
{
    const struct
    {
        const TCHAR* Text;
        bool bNumeric;
    } Cases[] = {
        {TEXT("42"), true},   {TEXT("+7"), true},          {TEXT("-3.5"), true}, {TEXT("12.9"), true},
        {TEXT("+"), true},    {TEXT("-"), true},           {TEXT("."), true},    {TEXT(""), false},
        {TEXT("1e3"), false}, {TEXT("1.2.3"), false},      {TEXT(" 1"), false},  {TEXT("abc"), false},
        {TEXT("--1"), false}, {TEXT("99999999999"), true},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(FString(Case.Text).IsNumeric(), Case.bNumeric) << FString(Case.Text).ToUTF8();
    }
}

TEST(FStringTest, WtoiReadsLeadingDigitsAndSaturates)
{
    const struct
    {
        const TCHAR* Text;
        int32 Value;
    } Cases[] = {
        {TEXT("12.9"), 12},
        {TEXT("+7"), 7},
        {TEXT("-"), 0},
        {TEXT("."), 0},
        {TEXT("  -42x"), -42},
        {TEXT("\t\n15"), 15},
        {TEXT("2147483647"), INT_MAX},
        {TEXT("2147483648"), INT_MAX},
        {TEXT("99999999999"), INT_MAX},
        {TEXT("-2147483648"), INT_MIN},
        {TEXT("-99999999999999999999999"), INT_MIN},
        {TEXT("abc"), 0},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(_wtoi(Case.Text), Case.Value) << FString(Case.Text).ToUTF8();
        EXPECT_EQ(FCString::Atoi(Case.Text), Case.Value);
    }
}

TEST(FStringTest, FormatAndPrintf)
{
    EXPECT_EQ(FString::Format(TEXT("{0} {1}\n"), {5230, FString(TEXT("ace"))}), FString(TEXT("5230 ace\n")));
    EXPECT_EQ(FString::Format(TEXT("{0}"), {-12}), FString(TEXT("-12")));
    EXPECT_EQ(FString::Format(TEXT("`{0`} {1} {2}"), {1, 2}), FString(TEXT("{0} 2 {2}")));
    EXPECT_EQ(FString::Printf(TEXT("%d|%5.1f|%.2f|%-3d|%03d|%x|%c|%%|%s|%s"), 42, 2.25, 1.005f, 7, 5, 255,
                              u'Z', TEXT("wide"), "utf8"),
              FString(TEXT("42|  2.2|1.00|7  |005|ff|Z|%|wide|utf8")));
    EXPECT_EQ(FString::Printf(TEXT("%s!"), FString(TEXT("\u00E9t\u00E9"))), FString(TEXT("\u00E9t\u00E9!")));
    EXPECT_EQ(FString::Printf(TEXT("%i %u %lld"), -3, 4u, static_cast<long long>(1) << 40),
              FString(TEXT("-3 4 1099511627776")));
    EXPECT_EQ(FString::SanitizeFloat(2.0), FString(TEXT("2.0")));
    EXPECT_EQ(FString::SanitizeFloat(0.125), FString(TEXT("0.125")));
    EXPECT_EQ(FString::FromInt(-5), FString(TEXT("-5")));
    // Written digit by digit: the ends of the range and zero read as printf writes them.
    for (const int32 Value : {0, 7, -5, 9999990, 2147483647, -2147483647 - 1})
    {
        EXPECT_EQ(FString::FromInt(Value), FString::Printf(TEXT("%d"), Value)) << Value;
    }
    FString Readout(TEXT("x"));
    EXPECT_EQ(Readout.AppendInt(-120).AppendInt(0), FString(TEXT("x-1200")));
}

TEST(FStringTest, TrimCaseAndPieces)
{
    FString Name(TEXT(" \t Big Al \r\n"));
    Name.TrimStartAndEndInline();
    EXPECT_EQ(Name, FString(TEXT("Big Al")));
    EXPECT_EQ(FString(TEXT("x  ")).TrimEnd(), FString(TEXT("x")));
    EXPECT_EQ(FString(TEXT("  x")).TrimStart(), FString(TEXT("x")));

    FString Mixed(TEXT("\u00C4BC Def"));
    Mixed.ToLowerInline();
    EXPECT_EQ(Mixed, FString(TEXT("\u00C4bc def")));
    EXPECT_EQ(FString(TEXT("abc")).ToUpper(), FString(TEXT("ABC")));

    const FString Text(TEXT("Hello World"));
    EXPECT_EQ(Text.Left(5), FString(TEXT("Hello")));
    EXPECT_EQ(Text.Mid(6, 100), FString(TEXT("World")));
    EXPECT_EQ(Text.Right(3), FString(TEXT("rld")));
    EXPECT_EQ(Text.Left(-1), FString());
    EXPECT_EQ(Text.Find(TEXT("world")), 6);
    EXPECT_EQ(Text.Find(TEXT("world"), ESearchCase::CaseSensitive), INDEX_NONE);
    EXPECT_TRUE(Text.StartsWith(TEXT("hello")));
    EXPECT_EQ(Text.Replace(TEXT("o"), TEXT("0")), FString(TEXT("Hell0 W0rld")));

    FString Path(TEXT("/tmp/saved"));
    Path.PathAppend(TEXT("highscores.txt"), 14);
    EXPECT_EQ(Path, FString(TEXT("/tmp/saved/highscores.txt")));
    FString Slashed(TEXT("dir/"));
    Slashed.PathAppend(FString(TEXT("/file")));
    EXPECT_EQ(Slashed, FString(TEXT("dir/file")));
    FString Empty;
    Empty.PathAppend(FString(TEXT("file")));
    EXPECT_EQ(Empty, FString(TEXT("file")));
}

TEST(FNameTest, InternsIgnoringCase)
{
    const FName A(TEXT("PlayViewBase"));
    EXPECT_EQ(A, FName(TEXT("playviewbase")));
    EXPECT_EQ(FName(TEXT("playviewbase")).ToString(), FString(TEXT("PlayViewBase")));
    EXPECT_NE(A, FName(TEXT("Other")));
    EXPECT_TRUE(FName().IsNone());
    EXPECT_EQ(FName(TEXT("None")), NAME_None);
    EXPECT_EQ(FText::FromString(TEXT("x")).ToString(), FString(TEXT("x")));
    EXPECT_EQ(FText::AsNumber(1234).ToString(), FString(TEXT("1234")));
}

// A trailing number is kept beside the interned base; the spelling, equality and order stay those of the
// whole text.
TEST(FNameTest, NumberedNamesSpellCompareAndOrderAsTheirText)
{
    const FName Numbered(FName(TEXT("TextBlock")), 41);
    EXPECT_EQ(Numbered.ToString(), FString(TEXT("TextBlock_41")));
    // The numbered forms share the first spelling of their base.
    EXPECT_EQ(Numbered, FName(TEXT("textblock_41")));
    EXPECT_EQ(FName(TEXT("textblock_41")).ToString(), FString(TEXT("TextBlock_41")));
    EXPECT_EQ(FName(FName(TEXT("TextBlock")), 41).GetComparisonIndex(),
              FName(TEXT("TextBlock")).GetComparisonIndex());
    EXPECT_NE(FName(TEXT("TextBlock_41")), FName(TEXT("TextBlock")));
    EXPECT_NE(FName(TEXT("TextBlock_41")), FName(TEXT("TextBlock_4")));
    EXPECT_FALSE(FName(TEXT("None_0")).IsNone());
    // Spelled out whole: leading zeros, no base, a number past uint32, a base that has a number already.
    for (const TCHAR* const Text :
         {TEXT("Row_007"), TEXT("_5"), TEXT("Row_4294967295"), TEXT("Row_99999999999")})
    {
        EXPECT_EQ(FName(Text).ToString(), FString(Text)) << TCHAR_TO_UTF8(Text);
        EXPECT_EQ(FName(Text).GetNumber(), 0u) << TCHAR_TO_UTF8(Text);
    }
    EXPECT_EQ(FName(FName(TEXT("Row_1")), 2).ToString(), FString(TEXT("Row_1_2")));
    EXPECT_EQ(FName(FName(TEXT("Row_1")), 2), FName(TEXT("Row_1_2")));

    const FString Ordered[] = {TEXT("Row"),   TEXT("Row_1"),  TEXT("Row_10"),
                               TEXT("Row_2"), TEXT("ROW_2a"), TEXT("Rowan")};
    for (int32 I = 0; I < 6; ++I)
    {
        for (int32 J = 0; J < 6; ++J)
        {
            const int32 Expected = FCString::Stricmp(*Ordered[I], *Ordered[J]);
            const int32 Got = FName(Ordered[I]).Compare(FName(Ordered[J]));
            EXPECT_EQ((Got > 0) - (Got < 0), (Expected > 0) - (Expected < 0))
                << TCHAR_TO_UTF8(*Ordered[I]) << " vs " << TCHAR_TO_UTF8(*Ordered[J]);
        }
    }
}
