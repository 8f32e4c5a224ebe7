/*
 * Feeds simulated keys, stick axes, mouse moves and text commits to the design widget and checks
 * what follows: the three ship controls, the game state, the menu index, the ship's angle and the
 * number of sounds played. The fixture builds the view and clears the sound record before each
 * test, so a test begins in the intro with its counts at zero. Counts then add up through the
 * whole test, and later expectations build on the earlier steps. The final test presses nothing
 * and instead compares the help text, the table of controls and the keys actually bound.
 */
#include "DesignTest.h"

#include "EditableTextBox.h"
#include "InputComponent.h"
#include "PlayerShip.h"
#include "SoundBase.h"
#include "VoidmereControls.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace
{

class FDesignInputTest : public FDesignTest
{
protected:
    // The reset has to follow MakeView. Otherwise the warm-up plays would be counted, and the
    // single ForwardSound expected after leaving the intro would come out higher.
    void SetUp() override
    {
        FDesignTest::SetUp();
        MakeView();
        // Leave out the play widget's warm-up of every sound.
        Sounds().Reset();
    }

    // Checks all three controls each time, so a key that also writes a control it should leave
    // alone is caught. Exact comparison of the rotation works because -1, 0, 0.5 and 1 have exact
    // float values.
    void ExpectControls(const float Rotation, const bool bThrust, const bool bShield) const
    {
        EXPECT_EQ(View->RotationForce, Rotation);
        EXPECT_EQ(View->bThrustActive, bThrust);
        EXPECT_EQ(View->bShieldActive, bShield);
    }

    // Counts by the sound object the view's property holds, so tests name a property and not a
    // file. The total runs from the reset in SetUp.
    int32 PlaysOf(const TCHAR* SoundProperty) const
    {
        return Sounds().CountPlaysOf(Property<USoundBase>(SoundProperty));
    }
};

} // namespace

TEST_F(FDesignInputTest, HeldKeysAndTheLeftStickWriteTheThreeControls)
{
    struct FCase
    {
        // Must hold at least one key, since the first one labels the failure trace.
        TArray<FKey> Held;
        float Rotation;
        bool bThrust;
        bool bShield;
    };
    // Opposite turn keys add up: -1 for Left and 1 for Right give 0. The last row holds a key for
    // each control at once, to show that none blocks another.
    const FCase Cases[] = {
        {{EKeys::Left}, -1.f, false, false},
        {{EKeys::A}, -1.f, false, false},
        {{EKeys::Right}, 1.f, false, false},
        {{EKeys::D}, 1.f, false, false},
        {{EKeys::Left, EKeys::Right}, 0.f, false, false},
        {{EKeys::Up}, 0.f, true, false},
        {{EKeys::W}, 0.f, true, false},
        {{EKeys::Gamepad_RightTrigger}, 0.f, true, false},
        {{EKeys::Down}, 0.f, false, true},
        {{EKeys::S}, 0.f, false, true},
        {{EKeys::LeftShift}, 0.f, false, true},
        {{EKeys::Gamepad_LeftTrigger}, 0.f, false, true},
        {{EKeys::A, EKeys::W, EKeys::S}, -1.f, true, true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(TCHAR_TO_UTF8(*Case.Held[0].ToString()));
        // All keys of the row go down before the check, so a combination is judged as a whole.
        for (const FKey& Key : Case.Held)
        {
            Press(Key);
        }
        ExpectControls(Case.Rotation, Case.bThrust, Case.bShield);
        for (const FKey& Key : Case.Held)
        {
            Release(Key);
        }
        // A key whose release is ignored fails here, under its own trace, instead of disturbing
        // the next row.
        ExpectControls(0.f, false, false);
    }

    Controller().InputAxis(EKeys::Gamepad_LeftX, 0.5f);
    EXPECT_EQ(View->RotationForce, 0.5f);
    Press(EKeys::Right);
    // The stick's 0.5 and the key's 1 would make 1.5, which is limited to 1.
    EXPECT_EQ(View->RotationForce, 1.f) << "keys and stick add up to at most a full turn";
    Release(EKeys::Right);
    // Releasing the key doesn't centre the stick, so the stick needs its own 0 before the rotation
    // can return to rest.
    Controller().InputAxis(EKeys::Gamepad_LeftX, 0.f);
    EXPECT_EQ(View->RotationForce, 0.f);
}

TEST_F(FDesignInputTest, MenusFollowUpDownAndTheDpadAndStartOpensTheChoice)
{
    Tap(EKeys::Enter);
    ASSERT_EQ(State(), EGameState::MainMenu);
    EXPECT_EQ(FDesignAccess::MenuIndexOf(*View), 0);
    Tap(EKeys::Down);
    EXPECT_EQ(FDesignAccess::MenuIndexOf(*View), 1);
    Tap(EKeys::Gamepad_DPad_Down);
    EXPECT_EQ(FDesignAccess::MenuIndexOf(*View), 2);
    Tap(EKeys::Up);
    Tap(EKeys::Gamepad_DPad_Up);
    Tap(EKeys::Up);
    // The three upward taps go from 2 to 1, to 0 and round to 4, so the menu has five items.
    EXPECT_EQ(FDesignAccess::MenuIndexOf(*View), 4) << "up from the first item wraps to the last";
    // One play for each of the five taps so far, two down and three up; the wrapping step sounds
    // like the others.
    EXPECT_EQ(PlaysOf(TEXT("MenuItemSound")), 5);
    // Up and Down are also the thrust and shield keys, so navigating must leave neither control
    // switched on.
    ExpectControls(0.f, false, false);

    // Help: the outro runs with the controller's input off, then the screen opens.
    Tap(EKeys::Down);
    Tap(EKeys::Down);
    Tap(EKeys::Down);
    // Wrapping works downwards too: 4 goes to 0, then 1, then 2. Fatal, since from another index
    // the start press below would open a different item.
    ASSERT_EQ(FDesignAccess::MenuIndexOf(*View), 2);
    Tap(EKeys::Gamepad_Special_Right);
    EXPECT_FALSE(Controller().IsInputEnabled());
    Tap(EKeys::Down);
    EXPECT_EQ(FDesignAccess::MenuIndexOf(*View), 2) << "no navigation during the outro";
    // Ten steps of 0.1 seconds, one second in all, have to outlast the outro. A longer outro needs
    // more steps here.
    Tick(0.1f, 10);
    // The help item leads to the state called Credits.
    EXPECT_EQ(State(), EGameState::Credits);
    EXPECT_TRUE(Controller().IsInputEnabled());
    Tap(EKeys::Enter);
    EXPECT_EQ(State(), EGameState::MainMenu);
}

TEST_F(FDesignInputTest, StartLeavesTheIntroAndEscapeOrBackAbortToTheMenu)
{
    Tap(EKeys::Gamepad_Special_Right);
    EXPECT_EQ(State(), EGameState::MainMenu);
    EXPECT_EQ(PlaysOf(TEXT("ForwardSound")), 1);

    for (const FKey& Abort : {EKeys::Escape, EKeys::Gamepad_Special_Left})
    {
        SCOPED_TRACE(TCHAR_TO_UTF8(*Abort.ToString()));
        // The second pass starts from the menu that the first abort returned to, so a failed abort
        // can upset the pass after it as well.
        StartGame();
        Tap(Abort);
        EXPECT_EQ(State(), EGameState::MainMenu);
        // Aborting discards the ship, so a pointer taken from GetPlayerShip must not be kept
        // beyond it.
        EXPECT_EQ(View->GetPlayerShip(), nullptr);
    }
}

TEST_F(FDesignInputTest, FireKeysLaunchTorpedoesInPlay)
{
    StartGame();
    int32 Expected = 0;
    for (const FKey& Fire : {EKeys::SpaceBar, EKeys::LeftMouseButton, EKeys::Gamepad_FaceButton_Bottom})
    {
        SCOPED_TRACE(TCHAR_TO_UTF8(*Fire.ToString()));
        Tap(Fire);
        // The expected total rises before each comparison, to 1, 2 and 3. A key that launches
        // nothing, or launches twice, therefore fails under its own trace.
        EXPECT_EQ(PlaysOf(TEXT("TorpedoSound")), ++Expected);
    }
}

TEST_F(FDesignInputTest, TheMouseAndTheRightStickAimTheShip)
{
    StartGame();
    const FPlayerShip* const Ship = View->GetPlayerShip();
    ASSERT_NE(Ship, nullptr);
    // Mouse targets are set relative to the ship, so the test doesn't depend on where the ship
    // starts.
    const FVector2D Centre = Ship->GetPosition();

    Controller().InputMouseMove(Centre + FVector2D(100.0, 0.0));
    EXPECT_NEAR(Ship->GetAngle(), 90.f, 0.01f) << "the mouse to the right turns the ship right";
    // Screen Y grows downwards, so this point lies below the ship. Angles run clockwise from 0
    // facing up, which makes right 90 and down 180.
    Controller().InputMouseMove(Centre + FVector2D(0.0, 100.0));
    EXPECT_NEAR(Ship->GetAngle(), 180.f, 0.01f);

    // Sticks grow upwards: pushed up the ship faces up the screen; a light push does not aim.
    Controller().InputAxis(EKeys::Gamepad_RightX, 0.f);
    // The two axes arrive as separate events, so X is sent first to make the pair (0, 1) once Y
    // follows.
    Controller().InputAxis(EKeys::Gamepad_RightY, 1.f);
    // Folds equivalent headings into one range before comparing: 360 becomes 720 and then 0, and
    // -90 becomes 270.
    EXPECT_NEAR(FMath::Fmod(Ship->GetAngle() + 360.f, 360.f), 0.f, 0.01f);
    Controller().InputAxis(EKeys::Gamepad_RightY, 0.f);
    // If 0.3 were enough to aim, the ship would turn right to 90. It has to keep the heading of
    // the last full push instead, even though Y has gone back to 0.
    Controller().InputAxis(EKeys::Gamepad_RightX, 0.3f);
    EXPECT_NEAR(FMath::Fmod(Ship->GetAngle() + 360.f, 360.f), 0.f, 0.01f);
    Controller().InputAxis(EKeys::Gamepad_RightX, -1.f);
    EXPECT_NEAR(FMath::Fmod(Ship->GetAngle() + 360.f, 360.f), 270.f, 0.01f);
}

TEST_F(FDesignInputTest, EnterInTheNameBoxEntersTheNameOnlyOnTheNameScreen)
{
    UEditableTextBox* const NameEntry = Property<UEditableTextBox>(TEXT("HighScoreNameEntry"));
    ASSERT_NE(NameEntry, nullptr);
    // Raises the box's commit event directly, so neither keyboard focus nor typing is involved.
    NameEntry->OnTextCommitted.Broadcast(FText::FromString(FString(TEXT("ace"))), ETextCommit::OnEnter);
    EXPECT_EQ(State(), EGameState::Intro) << "a commit outside the name screen enters nothing";

    // Jumps straight to the name screen, without playing a game for a qualifying score.
    FDesignAccess::Transition(*View, EGameState::EnterHighScore);
    // A refused name's Enter is a start press on the name screen too, as an accepted one's is on the next.
    int32 Refused = 0;
    // The first name is nothing but spaces. The second has 31 characters counting its spaces, so
    // it is refused for as long as the limit is 30 or less.
    for (const TCHAR* const Name : {TEXT("   "), TEXT("a name of thirty-one characters")})
    {
        SCOPED_TRACE(TCHAR_TO_UTF8(Name));
        NameEntry->OnTextCommitted.Broadcast(FText::FromString(FString(Name)), ETextCommit::OnEnter);
        ++Refused;
        EXPECT_EQ(State(), EGameState::EnterHighScore);
        // A refusal plays both sounds: the error for the name and the forward sound for the start
        // press. Each total is 1 after the first name and 2 after the second.
        EXPECT_EQ(PlaysOf(TEXT("ErrorSound")), Refused);
        EXPECT_EQ(PlaysOf(TEXT("ForwardSound")), Refused);
    }

    // The same name is accepted just below, so the kind of commit is the only thing that can hold
    // it back here.
    NameEntry->OnTextCommitted.Broadcast(FText::FromString(FString(TEXT("ace"))),
                                         ETextCommit::OnUserMovedFocus);
    EXPECT_EQ(State(), EGameState::EnterHighScore) << "only Enter confirms";

    NameEntry->OnTextCommitted.Broadcast(FText::FromString(FString(TEXT("ace"))), ETextCommit::OnEnter);
    EXPECT_EQ(State(), EGameState::HighScores);
    // Two refusals and one acceptance make 3, which also shows that the commit from lost focus
    // played nothing.
    EXPECT_EQ(PlaysOf(TEXT("ForwardSound")), Refused + 1);
    // The confirming Enter was the high-score screen's swallowed start press: the next one leaves.
    Tap(EKeys::Enter);
    EXPECT_EQ(State(), EGameState::MainMenu);
}

TEST_F(FDesignInputTest, TheHelpScreenNamesEveryBoundKeyOnTheLineOfItsAction)
{
    // How the help screen names each key; a key bound without a name here fails below.
    const struct
    {
        // Several keys may share a name: both shift keys read SHIFT, and A stands for a keyboard
        // key and a gamepad button. The sets built below merge such repeats within a line.
        FKey Key;
        const TCHAR* Name;
    } ScreenNames[] = {
        {EKeys::Left, TEXT("LEFT")},
        {EKeys::Right, TEXT("RIGHT")},
        {EKeys::A, TEXT("A")},
        {EKeys::D, TEXT("D")},
        {EKeys::Gamepad_LeftX, TEXT("LEFT STICK")},
        {EKeys::Up, TEXT("UP")},
        {EKeys::W, TEXT("W")},
        {EKeys::Gamepad_RightTrigger, TEXT("RIGHT TRIGGER")},
        {EKeys::Down, TEXT("DOWN")},
        {EKeys::S, TEXT("S")},
        {EKeys::LeftShift, TEXT("SHIFT")},
        {EKeys::RightShift, TEXT("SHIFT")},
        {EKeys::Gamepad_LeftTrigger, TEXT("LEFT TRIGGER")},
        {EKeys::SpaceBar, TEXT("SPACE")},
        {EKeys::LeftMouseButton, TEXT("LEFT MOUSE BUTTON")},
        {EKeys::Gamepad_FaceButton_Bottom, TEXT("A")},
        {EKeys::Gamepad_RightX, TEXT("RIGHT STICK")},
        {EKeys::Gamepad_RightY, TEXT("RIGHT STICK")},
        {EKeys::Gamepad_DPad_Up, TEXT("D-PAD")},
        {EKeys::Gamepad_DPad_Down, TEXT("D-PAD")},
        {EKeys::Enter, TEXT("ENTER")},
        {EKeys::Gamepad_Special_Right, TEXT("START")},
        {EKeys::Escape, TEXT("ESCAPE")},
        {EKeys::Gamepad_Special_Left, TEXT("BACK")},
    };

    // Collects each key's own name and not its screen name, so keys that look alike on the screen
    // stay distinct when compared with the bindings.
    std::set<FString> KeysOnScreen;
    for (const FVoidmereControl& Control : GetVoidmereControls())
    {
        SCOPED_TRACE(TCHAR_TO_UTF8(Control.Action));
        // The line lists its keys between "or", "/" and ",".
        FString Text(Control.KeysText);
        // The spaces keep an "or" inside a word from being cut. Text such as "A, or B" becomes
        // "A,|B" and then "A||B".
        Text.ReplaceInline(TEXT(" or "), TEXT("|"));
        Text.ReplaceInline(TEXT("/"), TEXT("|"));
        Text.ReplaceInline(TEXT(","), TEXT("|"));
        TArray<FString> Phrases;
        // The final argument drops empty pieces, such as the one between two neighbouring
        // separators.
        Text.ParseIntoArray(Phrases, TEXT("|"), true);
        std::set<FString> Shown;
        for (FString& Phrase : Phrases)
        {
            // A comma is normally followed by a space, which would make " LEFT" differ from "LEFT"
            // in the set.
            Shown.insert(Phrase.TrimStartAndEnd());
        }
        std::set<FString> Named;
        for (const FKey& Key : Control.Keys)
        {
            const auto* const Entry = std::find_if(std::begin(ScreenNames), std::end(ScreenNames),
                                                   [&Key](const auto& Named) { return Named.Key == Key; });
            // Stops before Entry is dereferenced, as a key without a screen name leaves it one
            // past the end of the table.
            ASSERT_NE(Entry, std::end(ScreenNames)) << TCHAR_TO_UTF8(*Key.ToString());
            Named.insert(FString(Entry->Name));
            KeysOnScreen.insert(Key.ToString());
        }
        if (FCString::Strcmp(Control.Action, TEXT("AIM")) == 0)
        {
            // The mouse aims through its moves, which no key stands for.
            Named.insert(TEXT("MOUSE"));
        }
        // Works in both directions: a name shown without a key behind it fails, and so does a key
        // the line leaves out.
        EXPECT_EQ(Shown, Named);
    }

    std::set<FString> Bound;
    for (const FKey& Key : Controller().InputComponent->GetBoundKeys())
    {
        Bound.insert(Key.ToString());
    }
    // Closes the circle with the real bindings. A key bound but absent from the controls table
    // fails, as does a key the table lists but nothing binds.
    EXPECT_EQ(Bound, KeysOnScreen);
}
