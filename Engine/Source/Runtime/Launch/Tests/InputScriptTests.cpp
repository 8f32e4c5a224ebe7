/*
 * Feeds short script texts to FInputScript and checks the command list it builds or the message it
 * leaves in Error. Accepted scripts are read back through GetCommands or ForEachCommandOfFrame.
 * Rejected ones are judged by Error, which for a bad line starts with the source name given to
 * Parse and a line number counted from 1. Each test makes its own script object, so no parsed
 * state passes from one test to the next.
 */
#include "InputScript.h"

#include <gtest/gtest.h>

TEST(InputScript, ParsesEveryActionInFrameOrder)
{
    FInputScript Script;
    std::string Error;
    ASSERT_TRUE(Script.Parse("# a comment line\n"
                             "300 call OnAimPlayerShip 1 0   # aim right\n"
                             "\n"
                             "  120 call OnStartButtonPressed\n"
                             "200 call OnEnterHighScore Ada  Lovelace\n"
                             "240 set RotationForce 1.0\r\n"
                             "120 key Enter\n"
                             "210 text Ada\n",
                             "script.txt", Error))
        << Error;
    const std::vector<FInputScriptCommand>& Commands = Script.GetCommands();
    ASSERT_EQ(Commands.size(), 6u);

    EXPECT_EQ(Commands[0].Frame, 120);
    EXPECT_EQ(Commands[0].Action, EInputScriptAction::Call);
    EXPECT_EQ(Commands[0].Name, "OnStartButtonPressed");
    EXPECT_TRUE(Commands[0].Arguments.empty());
    EXPECT_EQ(Commands[0].Line, 4);

    EXPECT_EQ(Commands[1].Frame, 120);
    EXPECT_EQ(Commands[1].Action, EInputScriptAction::Key);
    EXPECT_EQ(Commands[1].Name, "Enter");

    EXPECT_EQ(Commands[2].Name, "OnEnterHighScore");
    // ArgumentText keeps the two spaces between the words, which a list of split words would lose.
    EXPECT_EQ(Commands[2].ArgumentText, "Ada  Lovelace");

    EXPECT_EQ(Commands[3].Action, EInputScriptAction::Text);
    EXPECT_EQ(Commands[3].ArgumentText, "Ada");

    EXPECT_EQ(Commands[4].Action, EInputScriptAction::Set);
    EXPECT_EQ(Commands[4].Name, "RotationForce");
    // This line ends in "\r\n"; a carriage return left on would make the argument "1.0\r".
    EXPECT_EQ(Commands[4].Arguments, std::vector<std::string>{"1.0"});

    EXPECT_EQ(Commands[5].Frame, 300);
    EXPECT_EQ(Commands[5].Arguments, (std::vector<std::string>{"1", "0"}));
}

TEST(InputScript, WalksTheCommandsOfEachFrameOnce)
{
    FInputScript Script;
    std::string Error;
    ASSERT_TRUE(Script.Parse("2 call A\n2 call B\n5 call C\n", "s", Error));
    std::string Seen;
    // Frames 1, 3, 4 and 6 have no commands and must add nothing, while frame 2 yields both of its
    // own in file order.
    for (int64 Frame = 1; Frame <= 6; ++Frame)
    {
        Script.ForEachCommandOfFrame(Frame, [&](const FInputScriptCommand& Command)
                                     { Seen += std::to_string(Frame) + Command.Name; });
    }
    EXPECT_EQ(Seen, "2A2B5C");
}

TEST(InputScript, NamesFileAndLineOfAMalformedLine)
{
    const std::pair<const char*, const char*> Cases[] = {
        {"call OnFire\n", "s.txt:1:"},
        {"\n0 call OnFire\n", "s.txt:2:"},
        {"-4 call OnFire\n", "s.txt:1:"},
        {"10 jump OnFire\n", "s.txt:1: unknown action 'jump'"},
        {"10\n", "s.txt:1:"},
        {"10 call\n", "s.txt:1:"},
        {"10 set RotationForce\n", "s.txt:1:"},
        {"10 key Enter Escape\n", "s.txt:1:"},
        {"10 text   # nothing\n", "s.txt:1:"},
    };
    for (const auto& [Text, Expected] : Cases)
    {
        FInputScript Script;
        std::string Error;
        EXPECT_FALSE(Script.Parse(Text, "s.txt", Error)) << Text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(Error.rfind(Expected, 0), 0u) << Error;
    }
}

TEST(InputScript, QuotesALongWordOnlyInPartAndWholeCharactersOnly)
{
    FInputScript Script;
    std::string Error;
    // The word is 10 << 20, or 10485760, nines and an x, yet the message may quote only the first
    // 40 bytes.
    EXPECT_FALSE(Script.Parse(std::string(10 << 20, '9') + "x call OnFire\n", "s.txt", Error));
    EXPECT_EQ(Error, "s.txt:1: '" + std::string(40, '9') + "...' is not a frame number of at least 1");

    // A two-byte character straddling the cut is left out whole.
    EXPECT_EQ(QuoteScriptText(std::string(39, 'a') + "\xC3\xA9" + "b"), "'" + std::string(39, 'a') + "...'");
    // Exactly 40 bytes still fit, so nothing is cut and no dots are added.
    EXPECT_EQ(QuoteScriptText(std::string(40, 'a')), "'" + std::string(40, 'a') + "'");

    // A control byte would garble the one line of the message; a NUL would end a number early and cut it.
    EXPECT_FALSE(Script.Parse("1\x1b[2J call OnFire\n", "s.txt", Error));
    EXPECT_EQ(Error, "s.txt:1: '1\\x1b[2J' is not a frame number of at least 1");
    // The explicit length carries the text past the NUL, where a string built from the pointer
    // alone would end.
    EXPECT_FALSE(Script.Parse(std::string("1\0 call OnFire\n", 16), "s.txt", Error));
    EXPECT_EQ(Error, "s.txt:1: the line holds a NUL byte");
}

TEST(InputScript, AByteOrderMarkBeforeTheFirstLineIsSkipped)
{
    FInputScript Script;
    std::string Error;
    ASSERT_TRUE(Script.Parse("\xEF\xBB\xBF"
                             "10 call OnFire\n",
                             "s.txt", Error))
        << Error;
    ASSERT_EQ(Script.GetCommands().size(), 1u);
    EXPECT_EQ(Script.GetCommands()[0].Frame, 10);
    EXPECT_EQ(Script.GetCommands()[0].Name, "OnFire");
}

TEST(InputScript, AMissingFileIsNamed)
{
    FInputScript Script;
    std::string Error;
    EXPECT_FALSE(Script.LoadFile("/nonexistent/inputs.txt", Error));
    EXPECT_NE(Error.find("/nonexistent/inputs.txt"), std::string::npos);
}
