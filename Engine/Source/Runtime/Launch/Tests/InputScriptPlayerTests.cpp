/*
 * Runs small text scripts against reflected objects and checks the calls, property writes, keys
 * and typed text that result. A script is parsed, then prepared against a list of targets, then
 * played frame by frame. Unknown names and unfit values are reported by Prepare, before a frame is
 * played. Calls and writes land on the target objects, while keys and text go to callbacks passed
 * to PlayFrame. Each test that makes targets destroys them itself through the object registry.
 */
#include "InputScriptPlayer.h"

#include <gtest/gtest.h>

namespace
{
// Stands in for a design widget: reflected functions and controls of each simple type.
class UScriptTarget : public UObject
{
public:
    void OnStart() { ++Starts; }
    void OnAim(const FVector2D& Direction) { Aims.Add(Direction); }
    void OnName(const FString& Name) { Names.Add(Name); }
    void OnMixed(const int32 Count, const bool bFlag, const float Amount)
    {
        // Three different types in one call show that the values arrive in the order of the
        // parameters.
        MixedCount = Count;
        bMixedFlag = bFlag;
        MixedAmount = Amount;
    }

    float RotationForce = 0.f;
    bool bThrustActive = false;
    int32 Lives = 3;
    FString Label;
    // An object pointer is registered like the other properties but is of a type that a script
    // cannot write; the rejection test relies on that.
    UObject* NotSettable = nullptr;

    int32 Starts = 0;
    TArray<FVector2D> Aims;
    TArray<FString> Names;
    int32 MixedCount = 0;
    bool bMixedFlag = false;
    float MixedAmount = 0.f;
};

class UOtherTarget : public UObject
{
public:
    void OnOther() { ++Calls; }
    int32 Calls = 0;
};

// Registers both classes through a global object, so the tests can create them without a setup
// step. The range given after Lives limits what a script may set it to. OnOther is registered
// without FUNC_BlueprintCallable, and a script is still expected to reach it.
FCompiledInRegistrant GRegisterScriptTargets(
    []
    {
        RegisterCompiledInInfo(
            TEXT("/Script/LaunchTests"),
            TClassRegistration<UScriptTarget, UObject>(TEXT("ScriptTarget"))
                .Property(TEXT("RotationForce"), &UScriptTarget::RotationForce, CPF_Edit | CPF_ReadWrite)
                .Property(TEXT("bThrustActive"), &UScriptTarget::bThrustActive, CPF_Edit | CPF_ReadWrite)
                .Property(TEXT("Lives"), &UScriptTarget::Lives, CPF_Edit | CPF_ReadWrite)
                .ScriptRange(-10, 100)
                .Property(TEXT("Label"), &UScriptTarget::Label, CPF_Edit | CPF_ReadWrite)
                .Property(TEXT("NotSettable"), &UScriptTarget::NotSettable, CPF_Edit | CPF_ReadWrite)
                .Function(TEXT("OnStart"), &UScriptTarget::OnStart, FUNC_Native | FUNC_BlueprintCallable)
                .Function(TEXT("OnAim"), &UScriptTarget::OnAim, FUNC_Native | FUNC_BlueprintCallable)
                .Function(TEXT("OnName"), &UScriptTarget::OnName, FUNC_Native | FUNC_BlueprintCallable)
                .Function(TEXT("OnMixed"), &UScriptTarget::OnMixed, FUNC_Native | FUNC_BlueprintCallable));
        RegisterCompiledInInfo(TEXT("/Script/LaunchTests"),
                               TClassRegistration<UOtherTarget, UObject>(TEXT("OtherTarget"))
                                   .Function(TEXT("OnOther"), &UOtherTarget::OnOther, FUNC_Native));
    });

// Collects what the callbacks receive. Text from separate commands is joined without a separator.
struct FPlayed
{
    TArray<FKey> Keys;
    FString Text;
};

// Starts from frame 1 on each call, even if the player has already played some frames; the tests
// count on commands that have run not running again. Stops at the first frame that fails and
// leaves the reason in Error.
bool PlayAll(FInputScriptPlayer& Player, const int64 LastFrame, FPlayed& Played, std::string& Error)
{
    for (int64 Frame = 1; Frame <= LastFrame; ++Frame)
    {
        if (!Player.PlayFrame(
                Frame, [&](const FKey& Key) { Played.Keys.Add(Key); },
                [&](const FString& Text) { Played.Text += Text; }, Error))
        {
            return false;
        }
    }
    return true;
}
} // namespace

TEST(InputScriptPlayer, DrivesReflectedFunctionsAndControlsAtTheirFrames)
{
    UScriptTarget* const Target = NewObject<UScriptTarget>();
    UOtherTarget* const Other = NewObject<UOtherTarget>();
    FInputScript Script;
    std::string Error;
    // Several commands may share a frame and run in the order written, as the two OnAim calls
    // show. The double space in the name must survive up to the target.
    ASSERT_TRUE(Script.Parse("1 call OnStart\n"
                             "2 call OnAim 1 0\n"
                             "2 call OnAim -0.5 2.25\n"
                             "3 call OnName Ada  Lovelace\n"
                             "3 call OnOther\n"
                             "4 set RotationForce -1\n"
                             "4 set bThrustActive true\n"
                             "4 set Lives 7\n"
                             "4 set Label two words\n"
                             "5 call OnMixed 12 1 0.25\n"
                             "6 key Enter\n"
                             "6 text Ada\n",
                             "inputs.txt", Error));
    FInputScriptPlayer Player;
    // OnOther exists only on the second target, so the name has to be looked up through the whole
    // list.
    ASSERT_TRUE(Player.Prepare(Script, {Target, Other}, Error)) << Error;

    FPlayed Played;
    // Plays the first frame alone, to show that the commands of frame 2 wait their turn.
    ASSERT_TRUE(Player.PlayFrame(
        1, [&](const FKey& Key) { Played.Keys.Add(Key); }, [&](const FString& Text) { Played.Text += Text; },
        Error));
    EXPECT_EQ(Target->Starts, 1);
    EXPECT_EQ(Target->Aims.Num(), 0);

    ASSERT_TRUE(PlayAll(Player, 6, Played, Error)) << Error;
    // Still 1 although PlayAll passed frame 1 a second time.
    EXPECT_EQ(Target->Starts, 1);
    ASSERT_EQ(Target->Aims.Num(), 2);
    EXPECT_EQ(Target->Aims[0], FVector2D(1, 0));
    EXPECT_EQ(Target->Aims[1], FVector2D(-0.5, 2.25));
    ASSERT_EQ(Target->Names.Num(), 1);
    EXPECT_EQ(Target->Names[0], FString(TEXT("Ada  Lovelace")));
    EXPECT_EQ(Other->Calls, 1);
    EXPECT_FLOAT_EQ(Target->RotationForce, -1.f);
    EXPECT_TRUE(Target->bThrustActive);
    EXPECT_EQ(Target->Lives, 7);
    EXPECT_EQ(Target->Label, FString(TEXT("two words")));
    EXPECT_EQ(Target->MixedCount, 12);
    // The script gave this flag as 1, while bThrustActive was given as true; both spellings are
    // accepted.
    EXPECT_TRUE(Target->bMixedFlag);
    EXPECT_FLOAT_EQ(Target->MixedAmount, 0.25f);
    ASSERT_EQ(Played.Keys.Num(), 1);
    EXPECT_EQ(Played.Keys[0], EKeys::Enter);
    EXPECT_EQ(Played.Text, FString(TEXT("Ada")));

    FUObjectRegistry::DestroyObject(Target);
    FUObjectRegistry::DestroyObject(Other);
}

TEST(InputScriptPlayer, RejectsWhatTheTargetsCannotTake)
{
    UScriptTarget* const Target = NewObject<UScriptTarget>();
    // Each script is paired with the start of the message it must give. 2147483648 is one more
    // than an int32 holds, so it fails as a type, whereas 101 is a valid int32 and fails against
    // the range of Lives. 1000000.1 lies just beyond the 1e6 that the next test accepts.
    const std::pair<const char*, const char*> Cases[] = {
        {"1 call OnMissing\n", "s.txt:1: no reflected function 'OnMissing'"},
        {"1 set Missing 1\n", "s.txt:1: no reflected property 'Missing'"},
        {"1 call OnStart now\n", "s.txt:1: 'OnStart' takes (): too many values"},
        {"1 call OnAim 1\n", "s.txt:1: 'OnAim' takes (FVector2D): too few values"},
        {"1 call OnAim 1 up\n", "s.txt:1: 'OnAim' takes (FVector2D): '1 up' is not"},
        {"1 call OnName\n", "s.txt:1: 'OnName' takes (FString): too few values"},
        {"1 call OnMixed 1.5 true 0\n", "s.txt:1: 'OnMixed' takes (int32, bool, float): '1.5' is not"},
        {"1 set bThrustActive maybe\n", "s.txt:1: 'bThrustActive' takes (bool): 'maybe' is not"},
        {"1 set RotationForce nan\n", "s.txt:1: 'RotationForce' takes (float): 'nan' is not"},
        {"1 set NotSettable 1\n", "s.txt:1: property 'NotSettable' is a"},
        {"1 key Enterr\n", "s.txt:1: unknown key 'Enterr'"},
        // Finite doubles whose float is infinite, or whose products in single precision would be.
        {"1 set RotationForce 1e39\n",
         "s.txt:1: 'RotationForce' takes (float): '1e39' is not a float with parts"},
        {"1 set RotationForce -3.4e38\n", "s.txt:1: 'RotationForce' takes (float): '-3.4e38' is not"},
        {"1 set RotationForce 1000000.1\n", "s.txt:1: 'RotationForce' takes (float): '1000000.1' is not"},
        {"1 call OnAim 1e300 0\n", "s.txt:1: 'OnAim' takes (FVector2D): '1e300 0' is not"},
        {"1 call OnMixed 1 true inf\n", "s.txt:1: 'OnMixed' takes (int32, bool, float): 'inf' is not"},
        {"1 set Lives 101\n", "s.txt:1: 'Lives' takes -10 to 100, not '101'"},
        {"1 set Lives -11\n", "s.txt:1: 'Lives' takes -10 to 100, not '-11'"},
        {"1 set Lives 2147483648\n", "s.txt:1: 'Lives' takes (int32): '2147483648' is not"},
    };
    for (const auto& [Text, Expected] : Cases)
    {
        FInputScript Script;
        std::string Error;
        // Parsing must succeed, as these scripts are well formed and go wrong only when matched
        // with the target.
        ASSERT_TRUE(Script.Parse(Text, "s.txt", Error)) << Error;
        FInputScriptPlayer Player;
        EXPECT_FALSE(Player.Prepare(Script, {Target}, Error)) << Text;
        // Searching backwards from position 0 can match only at the start, which makes this a test
        // for a prefix.
        EXPECT_EQ(Error.rfind(Expected, 0), 0u) << Error;
    }
    FUObjectRegistry::DestroyObject(Target);
}

TEST(InputScriptPlayer, TakesNumbersAtTheEndsOfTheirRanges)
{
    UScriptTarget* const Target = NewObject<UScriptTarget>();
    FInputScript Script;
    std::string Error;
    // Numbers below the smallest normal double are within the range too: they read as subnormals or zero.
    ASSERT_TRUE(
        Script.Parse("1 set RotationForce -1e6\n1 set Lives 100\n2 set Lives -10\n"
                     "2 call OnAim 1e6 -1e6\n3 call OnAim 1e-310 -4.9e-324\n3 call OnAim 1e-400 -1e-400\n"
                     "4 set RotationForce 1e-310\n",
                     "s.txt", Error));
    FInputScriptPlayer Player;
    ASSERT_TRUE(Player.Prepare(Script, {Target}, Error)) << Error;
    FPlayed Played;
    // Stops after frame 2, by when Lives has been set to 100 and then to -10, both ends of its
    // range.
    ASSERT_TRUE(PlayAll(Player, 2, Played, Error)) << Error;
    EXPECT_EQ(Target->RotationForce, -1e6f);
    EXPECT_EQ(Target->Lives, -10);
    EXPECT_EQ(Target->Aims, (TArray<FVector2D>{FVector2D(1e6, -1e6)}));
    // Frames 1 and 2 are passed again here; were they replayed, the first direction would appear
    // twice below.
    ASSERT_TRUE(PlayAll(Player, 4, Played, Error)) << Error;
    EXPECT_EQ(Target->Aims,
              (TArray<FVector2D>{FVector2D(1e6, -1e6), FVector2D(1e-310, -4.9e-324), FVector2D(0.0, -0.0)}));
    // 1e-310 fits a double as a subnormal but is far below the smallest float, so it becomes zero.
    // The earlier -1e6 shows that the command did run.
    EXPECT_EQ(Target->RotationForce, 0.0f);
    FUObjectRegistry::DestroyObject(Target);
}

TEST(InputScriptPlayer, TypesAtMostTheCharacterLimitInAll)
{
    UScriptTarget* const Target = NewObject<UScriptTarget>();
    // A surrogate pair is one character: the limit is reached with the emoji, not passed.
    const std::string UpToLimit = "1 text " + std::string(MaxScriptTypedCharacters / 2 - 1, 'a') +
                                  "\xF0\x9F\x98\x80\n" + "2 text " +
                                  std::string(MaxScriptTypedCharacters / 2, 'b') + "\n";
    for (const auto& [Text, Expected] :
         {std::pair<std::string, std::string>{UpToLimit, ""},
          {UpToLimit + "3 key Enter\n4 text c\n", "s.txt:4: the script's text"}})
    {
        FInputScript Script;
        std::string Error;
        ASSERT_TRUE(Script.Parse(Text, "s.txt", Error)) << Error;
        FInputScriptPlayer Player;
        EXPECT_EQ(Player.Prepare(Script, {Target}, Error), Expected.empty()) << Error;
        // An empty prefix matches whatever Error holds, so for the first script the check above is
        // the one that counts.
        EXPECT_EQ(Error.rfind(Expected, 0), 0u) << Error;
    }
    FUObjectRegistry::DestroyObject(Target);
}

TEST(InputScriptPlayer, AHugeWordIsQuotedOnlyInPart)
{
    UScriptTarget* const Target = NewObject<UScriptTarget>();
    // About a million digits, used once as a function name and once as a value, since the two are
    // reported by different messages.
    const std::string Huge(1 << 20, '7');
    for (const std::string& Text : {"1 call " + Huge + "\n", "1 set Lives " + Huge + "\n"})
    {
        FInputScript Script;
        std::string Error;
        ASSERT_TRUE(Script.Parse(Text, "s.txt", Error)) << Error;
        FInputScriptPlayer Player;
        EXPECT_FALSE(Player.Prepare(Script, {Target}, Error));
        // The limit covers the whole message. The next two checks want the start of the word in
        // quotes, with dots before the closing quote to mark the cut.
        EXPECT_LT(Error.size(), 200u) << Error.substr(0, 200);
        EXPECT_NE(Error.find("'7777777777"), std::string::npos) << Error.substr(0, 200);
        EXPECT_NE(Error.find("...'"), std::string::npos) << Error.substr(0, 200);
    }
    FUObjectRegistry::DestroyObject(Target);
}

TEST(InputScriptPlayer, AGoneTargetStopsThePlay)
{
    UScriptTarget* const Target = NewObject<UScriptTarget>();
    FInputScript Script;
    std::string Error;
    ASSERT_TRUE(Script.Parse("2 call OnStart\n", "s.txt", Error));
    FInputScriptPlayer Player;
    ASSERT_TRUE(Player.Prepare(Script, {Target}, Error));
    // Destroyed between Prepare and the first frame, so the player has to notice at play time that
    // its target is gone.
    FUObjectRegistry::DestroyObject(Target);
    FPlayed Played;
    EXPECT_FALSE(PlayAll(Player, 2, Played, Error));
    EXPECT_EQ(Error, "s.txt:1: the widget it drives is gone");
}

TEST(InputScriptPlayer, AStringLastTakesTheTextAfterTheWordsBeforeItWhateverSpaceSplitsThem)
{
    // Tabs, vertical tabs and form feeds separate words just as spaces do, also when mixed in one
    // run.
    for (const char* const Separator : {" ", "\t", "\v", "\f", " \v "})
    {
        FInputScript Script;
        std::string Error;
        ASSERT_TRUE(Script.Parse(std::string("1 call F 5") + Separator + "Ada  Lovelace\n", "s.txt", Error));
        TArray<FReflectedValue> Values;
        // Converts the command directly against a list of types, so no target is needed and F does
        // not have to exist.
        ASSERT_TRUE(ConvertScriptArguments({EReflectedValueType::Int32, EReflectedValueType::String},
                                           Script.GetCommands()[0], Values, Error))
            << Error;
        ASSERT_EQ(Values.Num(), 2);
        // The whole separator is dropped in front of the string, while the two spaces inside it
        // stay.
        EXPECT_EQ(Values[1].AsString().ToUTF8(), "Ada  Lovelace") << QuoteScriptText(Separator);
    }
}
