/*
 * Feeds hand-built SDL events to an input router and checks what arrives at a player's bindings or
 * at a focused text box. SetUp binds callbacks that append to Log and Mouse, and the tests compare
 * whole sequences, so order, repeats and omissions matter as much as content. The router keeps its
 * state from one Send to the next, so the table-driven tests must let go of everything before the
 * next case. World, player and router are new for each test, but the Slate application is shared
 * and its focus has to be cleared.
 */
#include "InputRouter.h"

#include "EngineMinimal.h"
#include "SEditableTextBox.h"
#include "SlateApplication.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// A world whose player records what its bindings receive.
class InputRouter : public testing::Test
{
protected:
    void SetUp() override
    {
        World = UWorld::CreateGameWorld();
        Player = World->GetFirstPlayerController();
        UInputComponent* const Input = Player->InputComponent;
        for (const FKey& Key : {EKeys::SpaceBar, EKeys::Enter, EKeys::LeftMouseButton,
                                EKeys::Gamepad_LeftTrigger, EKeys::Gamepad_FaceButton_Bottom, EKeys::A})
        {
            // Key is captured by value because the loop variable is gone by the time a binding
            // fires. A press is logged as "+SpaceBar" and a release as "-SpaceBar".
            Input->BindKey(Key, IE_Pressed, [this, Key] { Log.push_back("+" + Key.ToString().ToUTF8()); });
            Input->BindKey(Key, IE_Released, [this, Key] { Log.push_back("-" + Key.ToString().ToUTF8()); });
        }
        for (const FKey& Key : {EKeys::Gamepad_LeftX, EKeys::Gamepad_LeftY, EKeys::Gamepad_LeftTriggerAxis})
        {
            // Logged with the six decimals of std::to_string, such as "Gamepad_LeftX=1.000000", so
            // the expected strings must spell them out.
            Input->BindAxisKey(Key, [this, Key](const float Value)
                               { Log.push_back(Key.ToString().ToUTF8() + "=" + std::to_string(Value)); });
        }
        Input->BindMouseMove([this](const FVector2D& Position) { Mouse.push_back(Position); });
        Router = std::make_unique<FInputRouter>(*World);
    }
    void TearDown() override
    {
        // The router was built on the world, so it goes first.
        Router.reset();
        // The focus lives in the application, not the fixture; a box left focused by a failed test
        // would swallow the keys of the next one.
        FSlateApplication::Get().ClearKeyboardFocus();
        FUObjectRegistry::DestroyObject(World);
    }

    static SDL_Event Key(const Uint32 Type, const SDL_Keycode Code, const bool bRepeat = false)
    {
        SDL_Event Event{};
        Event.type = Type;
        Event.key.keysym.sym = Code;
        Event.key.repeat = bRepeat ? 1 : 0;
        return Event;
    }
    // Value is SDL's raw reading, from -32768 to 32767. The default Pad is an arbitrary id; tests
    // with a second controller use 4 for it.
    static SDL_Event Axis(const Uint8 Which, const Sint16 Value, const SDL_JoystickID Pad = 3)
    {
        SDL_Event Event{};
        Event.type = SDL_CONTROLLERAXISMOTION;
        Event.caxis.which = Pad;
        Event.caxis.axis = Which;
        Event.caxis.value = Value;
        return Event;
    }
    static SDL_Event Button(const bool bDown, const SDL_JoystickID Pad = 3)
    {
        SDL_Event Event{};
        Event.type = bDown ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        Event.cbutton.which = Pad;
        Event.cbutton.button = SDL_CONTROLLER_BUTTON_A;
        return Event;
    }
    static SDL_Event Unplugged(const SDL_JoystickID Pad = 3)
    {
        SDL_Event Event{};
        Event.type = SDL_CONTROLLERDEVICEREMOVED;
        Event.cdevice.which = Pad;
        return Event;
    }
    static SDL_Event Window(const Uint8 What)
    {
        SDL_Event Event{};
        Event.type = SDL_WINDOWEVENT;
        Event.window.event = What;
        return Event;
    }
    // The presses and releases in the log, without the axis values.
    std::vector<std::string> KeyLog() const
    {
        std::vector<std::string> Keys;
        for (const std::string& Entry : Log)
        {
            // The first character is enough to tell them apart, as axis entries start with the
            // key's name.
            if (Entry[0] == '+' || Entry[0] == '-')
            {
                Keys.push_back(Entry);
            }
        }
        return Keys;
    }
    // The window size is fixed here, and the positions expected by the mouse test are worked out
    // from it.
    void Send(const SDL_Event& Event) { Router->HandleEvent(Event, FLetterbox::Fit(960, 600)); }
    // A text box that writes what Enter commits to OutCommitted.
    static TSharedRef<SEditableTextBox> MakeTextBox(FString& OutCommitted)
    {
        // The string is captured by reference, so the caller must keep it alive for as long as the
        // box can commit.
        return SNew(SEditableTextBox)
            .OnTextCommitted([&OutCommitted](const FText& Text, ETextCommit::Type)
                             { OutCommitted = Text.ToString(); });
    }

    UWorld* World = nullptr;
    APlayerController* Player = nullptr;
    std::unique_ptr<FInputRouter> Router;
    std::vector<std::string> Log;
    std::vector<FVector2D> Mouse;
};
} // namespace

TEST_F(InputRouter, KeysReachThePlayerOncePerPressAndRelease)
{
    Send(Key(SDL_KEYDOWN, SDLK_SPACE));
    // Marked as an auto-repeat of the held key, which must not give the player a second press.
    Send(Key(SDL_KEYDOWN, SDLK_SPACE, true));
    Send(Key(SDL_KEYUP, SDLK_SPACE));
    Send(Key(SDL_KEYUP, SDLK_RETURN)); // released without a press: nothing
    // No binding exists for this key, so it must leave the log as it is.
    Send(Key(SDL_KEYDOWN, SDLK_PRINTSCREEN));
    EXPECT_EQ(Log, (std::vector<std::string>{"+SpaceBar", "-SpaceBar"}));
}

TEST_F(InputRouter, ADisabledPlayerHearsNothingUntilEnabled)
{
    Player->DisableInput(nullptr);
    Send(Key(SDL_KEYDOWN, SDLK_a));
    // The key is let go while input is still disabled, so the press after enabling starts from a
    // key that is up. Neither of the earlier events may turn up late in the log.
    Send(Key(SDL_KEYUP, SDLK_a));
    Player->EnableInput(nullptr);
    Send(Key(SDL_KEYDOWN, SDLK_a));
    EXPECT_EQ(Log, (std::vector<std::string>{"+A"}));
}

TEST_F(InputRouter, MouseIsInFieldCoordinatesThroughTheLetterbox)
{
    // A 960 x 600 window: scale 0.5, bars of 30 above and below.
    SDL_Event Motion{};
    Motion.type = SDL_MOUSEMOTION;
    // 480 / 0.5 is 960 across and (30 - 30) / 0.5 is 0 down: the middle of the field's top edge,
    // just below the upper bar.
    Motion.motion.x = 480;
    Motion.motion.y = 30;
    Send(Motion);
    SDL_Event Button{};
    Button.type = SDL_MOUSEBUTTONDOWN;
    Button.button.button = SDL_BUTTON_LEFT;
    // 960 / 0.5 is 1920 and (570 - 30) / 0.5 is 1080, the field's bottom right corner.
    Button.button.x = 960;
    Button.button.y = 570;
    Send(Button);
    Button.type = SDL_MOUSEBUTTONUP;
    Send(Button);
    // Motion, press and release each report a position, which makes three. This has to be an
    // assertion, since the lines below index into the list.
    ASSERT_EQ(Mouse.size(), 3u);
    EXPECT_EQ(Mouse[0], FVector2D(960, 0));
    EXPECT_EQ(Mouse[1], FVector2D(1920, 1080));
    EXPECT_EQ(Log, (std::vector<std::string>{"+LeftMouseButton", "-LeftMouseButton"}));
}

TEST_F(InputRouter, GamepadAxesAreNormalisedAndTriggersAlsoPress)
{
    Send(Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    Send(Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767)); // unchanged: not repeated
    // SDL counts up as negative on a stick's vertical axis, while the player gets up as positive,
    // so -32768 is expected as 1.
    Send(Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768));
    Send(Axis(SDL_CONTROLLER_AXIS_LEFTX, 1000)); // inside the dead zone
    // A trigger gives its axis value first and then acts as a key; the expected log fixes that
    // order for the pull and the release.
    Send(Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767));
    Send(Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0));
    EXPECT_EQ(Log, (std::vector<std::string>{"Gamepad_LeftX=1.000000", "Gamepad_LeftY=1.000000",
                                             "Gamepad_LeftX=0.000000", "Gamepad_LeftTriggerAxis=1.000000",
                                             "+Gamepad_LeftTrigger", "Gamepad_LeftTriggerAxis=0.000000",
                                             "-Gamepad_LeftTrigger"}));

    // Unplugging lets go of what the controller held.
    Log.clear();
    // The vertical axis still stands at 1 from the events above, so unplugging has to centre both
    // axes. The trigger is already back at 0 and adds no entry.
    Send(Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768));
    Send(Unplugged());
    EXPECT_EQ(Log, (std::vector<std::string>{"Gamepad_LeftX=-1.000000", "Gamepad_LeftX=0.000000",
                                             "Gamepad_LeftY=0.000000"}));
}

TEST_F(InputRouter, LosingFocusCentresTheSticksAndLetsGoOfThePads)
{
    Send(Key(SDL_KEYDOWN, SDLK_a));
    Send(Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768));
    Send(Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767, 4)); // a second pad on the same stick
    Send(Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767));
    Send(Button(true));
    Log.clear();
    // Pads let go of their keys first, then the keyboard, then the axes are zeroed. The stick
    // gives a single zero although two pads were pushing it.
    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(Log, (std::vector<std::string>{"-Gamepad_FaceButton_Bottom", "-Gamepad_LeftTrigger", "-A",
                                             "Gamepad_LeftX=0.000000", "Gamepad_LeftTriggerAxis=0.000000"}));

    // Back in focus, what is still held presses again at its next event, and a release of a press that
    // went before the focus loss gives nothing.
    Log.clear();
    Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    // The expected 0.975360 is not the plain ratio 32000 / 32767, which is 0.976592; it equals
    // (0.976592 - 0.05) / 0.95.
    Send(Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32000));
    Send(Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767, 4));
    // The focus loss already released this button, so its real release adds nothing, and the press
    // after it counts as new.
    Send(Button(false));
    Send(Button(true));
    EXPECT_EQ(Log, (std::vector<std::string>{"Gamepad_LeftTriggerAxis=0.975360", "+Gamepad_LeftTrigger",
                                             "Gamepad_LeftX=1.000000", "+Gamepad_FaceButton_Bottom"}));
}

TEST_F(InputRouter, AKeyHeldByTwoPadsStaysDownUntilBothLetGo)
{
    using FPadEvent = SDL_Event (*)(SDL_JoystickID);
    // These lambdas capture nothing, so they convert to plain function pointers and the table can
    // pair either way of holding with either way of letting go. Adding a capture would break that.
    const FPadEvent Pull = [](const SDL_JoystickID Pad)
    { return Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, Pad); };
    const FPadEvent LetOff = [](const SDL_JoystickID Pad)
    { return Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0, Pad); };
    const FPadEvent Press = [](const SDL_JoystickID Pad) { return Button(true, Pad); };
    const FPadEvent Release = [](const SDL_JoystickID Pad) { return Button(false, Pad); };
    const FPadEvent Unplug = [](const SDL_JoystickID Pad) { return Unplugged(Pad); };
    const struct
    {
        const char* Name;
        FPadEvent Hold;
        FPadEvent LetGo;
        const char* Key;
    } Cases[] = {
        {"trigger", Pull, LetOff, "Gamepad_LeftTrigger"},
        {"trigger, unplugged", Pull, Unplug, "Gamepad_LeftTrigger"},
        {"button", Press, Release, "Gamepad_FaceButton_Bottom"},
        {"button, unplugged", Press, Unplug, "Gamepad_FaceButton_Bottom"},
    };
    for (const auto& Case : Cases)
    {
        Log.clear();
        const std::string Pressed = std::string("+") + Case.Key;
        Send(Case.Hold(3));
        Send(Case.Hold(4));
        Send(Case.LetGo(3));
        // KeyLog is used because the trigger cases also log axis values, which the button cases do
        // not. The first pad letting go must add no release while the second still holds.
        EXPECT_EQ(KeyLog(), (std::vector<std::string>{Pressed})) << Case.Name;
        Send(Case.LetGo(4));
        EXPECT_EQ(KeyLog(), (std::vector<std::string>{Pressed, std::string("-") + Case.Key})) << Case.Name;
    }
}

TEST_F(InputRouter, AStickSharedByTwoPadsFollowsTheOneThatMovedLast)
{
    const auto Move = [](const SDL_JoystickID Pad, const Sint16 Value)
    { return Axis(SDL_CONTROLLER_AXIS_LEFTX, Value, Pad); };
    // Expected lists the values reported in order. When the pad that moved last lets go, the stick
    // falls back to the other pad's position, here -1. In the last case the second push to the
    // same value reports nothing, and the stick stays at 1 until pad 4 is unplugged.
    const struct
    {
        const char* Name;
        std::vector<SDL_Event> Events;
        std::vector<float> Expected;
    } Cases[] = {
        {"the other pad centres", {Move(3, -32768), Move(4, 32767), Move(3, 0)}, {-1, 1}},
        {"the last pad centres", {Move(3, -32768), Move(4, 32767), Move(4, 0)}, {-1, 1, -1}},
        {"the last pad is unplugged", {Move(3, -32768), Move(4, 32767), Unplugged(4)}, {-1, 1, -1}},
        {"both centre", {Move(3, -32768), Move(4, 32767), Move(4, 0), Move(3, 0)}, {-1, 1, -1, 0}},
        {"both at one value", {Move(3, 32767), Move(4, 32767), Move(3, 0), Unplugged(4)}, {1, 0}},
    };
    for (const auto& Case : Cases)
    {
        Log.clear();
        for (const SDL_Event& Event : Case.Events)
        {
            Send(Event);
        }
        std::vector<std::string> Expected;
        for (const float Value : Case.Expected)
        {
            Expected.push_back("Gamepad_LeftX=" + std::to_string(Value));
        }
        EXPECT_EQ(Log, Expected) << Case.Name;
        // Takes both pads off the stick so that the next case starts centred. Entries this adds
        // are dropped by the clear at the top of the loop.
        Send(Unplugged(3));
        Send(Unplugged(4));
    }
}

TEST_F(InputRouter, TheFocusedTextBoxTakesTypingBeforeThePlayer)
{
    FString Committed;
    const TSharedRef<SEditableTextBox> Box = MakeTextBox(Committed);
    ASSERT_TRUE(FSlateApplication::Get().SetKeyboardFocus(Box));

    // The box has the focus, so neither this press nor its release below may show up in the
    // player's log.
    Send(Key(SDL_KEYDOWN, SDLK_a));
    SDL_Event Typed{};
    Typed.type = SDL_TEXTINPUT;
    // The bytes are UTF-8 for two characters, the second of which takes two bytes.
    SDL_strlcpy(Typed.text.text, "A\xc3\xa9", sizeof(Typed.text.text));
    Send(Typed);
    Send(Key(SDL_KEYUP, SDLK_a));
    // The press and its repeat each delete one whole character, which empties the box before the
    // same text is typed again. If the repeat were ignored, the commit would start with an extra
    // "A".
    Send(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
    Send(Key(SDL_KEYDOWN, SDLK_BACKSPACE, true));
    Send(Typed);
    Send(Key(SDL_KEYDOWN, SDLK_RETURN));
    EXPECT_EQ(Committed, FString(TEXT("A\u00e9")));
    // Once Enter committed and dropped the focus, keys go to the player again.
    Send(Key(SDL_KEYUP, SDLK_RETURN));
    // The release of Enter just above reaches the router after the focus is gone. Its press went
    // to the box, so the player must not hear a lone "-Enter".
    Send(Key(SDL_KEYDOWN, SDLK_SPACE));
    EXPECT_EQ(Log, (std::vector<std::string>{"+SpaceBar"}));
}

TEST_F(InputRouter, TypedTextIsReadNoFurtherThanItsBuffer)
{
    FString Committed;
    const TSharedRef<SEditableTextBox> Box = MakeTextBox(Committed);
    const struct
    {
        const char* Name;
        const char* Text;
        FString Expected;
    } Cases[] = {
        // Every byte of the event set: the buffer holds no terminator.
        {"unterminated", nullptr, FString(std::u16string(sizeof(SDL_TextInputEvent::text), u'x'))},
        // Terminated early, with set bytes after the terminator.
        {"terminated", "AB", FString(TEXT("AB"))},
    };
    for (const auto& Case : Cases)
    {
        // Enter drops the focus at the end of each case, so it has to be set again.
        ASSERT_TRUE(FSlateApplication::Get().SetKeyboardFocus(Box)) << Case.Name;
        SDL_Event Typed;
        // Fills the whole event, not just the text, so that reading past the buffer would find
        // more 'x' and make the result too long. The type must therefore be set afterwards.
        std::memset(&Typed, 'x', sizeof(Typed));
        Typed.type = SDL_TEXTINPUT;
        if (Case.Text != nullptr)
        {
            SDL_strlcpy(Typed.text.text, Case.Text, sizeof(Typed.text.text));
        }
        Send(Typed);
        Send(Key(SDL_KEYDOWN, SDLK_RETURN));
        // Lets go of Enter so that the next case's Enter is a new press and not one of a key
        // already down.
        Send(Key(SDL_KEYUP, SDLK_RETURN));
        EXPECT_EQ(Committed, Case.Expected) << Case.Name;
        // Empties the box, or the next case's text could be added to this one's.
        Box->SetText(FText());
    }
}
