/*
 * Runs the whole program once for each kind of device event flood and checks that it comes through
 * steady and still listening. RunProgram calls back into RunStormTick through
 * ULaunchTestView::TickHook, and the tick number decides what happens: the case's storm first,
 * then a stretch with allocations counted, then a few plain inputs. What the game heard collects
 * in ULaunchTestView::Observed and is judged after the run. The hook takes no context, so the
 * case, the pads, the mode change count and the snapshot before the plain inputs live in
 * file-level variables, which the test loop must set up before each run.
 */
#include "LaunchProgram.h"
#include "LaunchTestView.h"

#include "AllocationCounter.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Set to zero before each run, so the count belongs to one case.
int32 GFullscreenChanges = 0;
} // namespace

// The window's mode changes are counted here: this definition stands in front of SDL's for every call the
// program makes, and passes each on to SDL's own.
extern "C" int SDL_SetWindowFullscreen(SDL_Window* const Window, const Uint32 Flags)
{
    using FSetWindowFullscreen = int (*)(SDL_Window*, Uint32);
    // RTLD_NEXT starts the search after the object holding this code. An ordinary lookup could
    // find this very function and call it without end. Being static, the pointer is looked up
    // once.
    static const auto SdlSetWindowFullscreen =
        reinterpret_cast<FSetWindowFullscreen>(dlsym(RTLD_NEXT, "SDL_SetWindowFullscreen"));
    // Counted before the call is passed on, so an attempt that SDL refuses counts too.
    ++GFullscreenChanges;
    return SdlSetWindowFullscreen(Window, Flags);
}

namespace
{
// The id the program's window is expected to have; pushed events carry it, and WindowStorm asserts
// that a window answers to it.
constexpr Uint32 WindowId = 1;
constexpr int PadButtons = 32;
constexpr int PadHats = 2;

void PushKey(const Uint32 Type, const SDL_Keycode Key, const Uint16 Modifiers = KMOD_NONE,
             const Uint8 Repeat = 0)
{
    SDL_Event Event{};
    Event.type = Type;
    Event.key.windowID = WindowId;
    // Derived from the event type, so the two fields cannot contradict each other.
    Event.key.state = Type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    Event.key.repeat = Repeat;
    Event.key.keysym.sym = Key;
    Event.key.keysym.mod = Modifiers;
    // SDL copies the event into its queue, so the local one may go out of scope.
    SDL_PushEvent(&Event);
}

void PushTap(const SDL_Keycode Key, const Uint16 Modifiers = KMOD_NONE)
{
    PushKey(SDL_KEYDOWN, Key, Modifiers);
    PushKey(SDL_KEYUP, Key, Modifiers);
}

// Queues only the notice. The window itself does not change, so the program can be told of a size
// or focus the window does not have.
void PushWindowEvent(const Uint8 What, const Sint32 Data1 = 0, const Sint32 Data2 = 0)
{
    SDL_Event Event{};
    Event.type = SDL_WINDOWEVENT;
    Event.window.windowID = WindowId;
    Event.window.event = What;
    Event.window.data1 = Data1;
    Event.window.data2 = Data2;
    SDL_PushEvent(&Event);
}

void PushText(const char* const Text)
{
    SDL_Event Event{};
    Event.type = SDL_TEXTINPUT;
    Event.text.windowID = WindowId;
    // Copies at most one byte less than the buffer and always terminates it, so longer text is
    // cut.
    SDL_strlcpy(Event.text.text, Text, sizeof(Event.text.text));
    SDL_PushEvent(&Event);
}

// Virtual game controllers plugged in by a test, with the handles that move their sticks and buttons.
struct FPad
{
    // The instance id stays with a device for as long as it is plugged in, unlike its device
    // index, which can shift when another one goes.
    SDL_JoystickID Id = -1;
    SDL_Joystick* Handle = nullptr;
};
// In plugging order, oldest first. UnplugPad erases entries, so later positions move down by one.
std::vector<FPad> GPads;

void PlugPads(const int Count, const SDL_JoystickType Type = SDL_JOYSTICK_TYPE_GAMECONTROLLER)
{
    for (int Pad = 0; Pad < Count; ++Pad)
    {
        const int Index = SDL_JoystickAttachVirtual(Type, SDL_CONTROLLER_AXIS_MAX, PadButtons, PadHats);
        // A virtual device must be opened before its axes and buttons can be set. A failed attach
        // gives a negative index and ends in the null handle the assertion catches.
        SDL_Joystick* const Handle = Index >= 0 ? SDL_JoystickOpen(Index) : nullptr;
        ASSERT_NE(Handle, nullptr) << SDL_GetError();
        GPads.push_back({SDL_JoystickInstanceID(Handle), Handle});
    }
}

void UnplugPad(const size_t Pad)
{
    // Taken before the entry is erased, because the search below still needs it.
    const SDL_JoystickID Id = GPads[Pad].Id;
    SDL_JoystickClose(GPads[Pad].Handle);
    GPads.erase(GPads.begin() + static_cast<std::ptrdiff_t>(Pad));
    // Detaching takes a device index, so the current one is looked up by instance id each time.
    for (int Index = 0; Index < SDL_NumJoysticks(); ++Index)
    {
        if (SDL_JoystickGetDeviceInstanceID(Index) == Id)
        {
            SDL_JoystickDetachVirtual(Index);
            return;
        }
    }
}

// Every stick and trigger to one end of its range, every button (mapped or not) down, every hat pushed.
void HoldEverything(const FPad& Pad, const bool bHold)
{
    for (int Axis = 0; Axis < SDL_CONTROLLER_AXIS_MAX; ++Axis)
    {
        // Even axes go to the top and odd ones to the bottom: axis 0 gets 32767, axis 1 gets
        // -32768.
        SDL_JoystickSetVirtualAxis(Pad.Handle, Axis, bHold ? (Axis % 2 != 0 ? -32768 : 32767) : 0);
    }
    for (int Button = 0; Button < PadButtons; ++Button)
    {
        SDL_JoystickSetVirtualButton(Pad.Handle, Button, bHold ? SDL_PRESSED : SDL_RELEASED);
    }
    for (int Hat = 0; Hat < PadHats; ++Hat)
    {
        SDL_JoystickSetVirtualHat(Pad.Handle, Hat, bHold ? SDL_HAT_RIGHTDOWN : SDL_HAT_CENTERED);
    }
}

// The storms, each given the ticks 1 to 5 of a run.
void RepeatStorm(const int32 Tick)
{
    // One tick queues 1 + 20000 + 1 events for Enter and 5000 * 2 for Space, 30002 in all, so a
    // single frame may have to read them all.
    if (Tick == 1)
    {
        PushKey(SDL_KEYDOWN, SDLK_RETURN);
        for (int Repeat = 0; Repeat < 20000; ++Repeat)
        {
            PushKey(SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE, 1);
        }
        PushKey(SDL_KEYUP, SDLK_RETURN);
        for (int Tap = 0; Tap < 5000; ++Tap)
        {
            PushTap(SDLK_SPACE);
        }
    }
}

void OddKeyStorm(const int32 Tick)
{
    if (Tick == 1)
    {
        // Codes at the edges of the range, negative, unknown or for keys a game hardly expects;
        // none of them may upset the lookup of a binding.
        for (const SDL_Keycode Key : {SDL_Keycode{0x7fffffff}, SDL_Keycode{-1}, SDL_Keycode{SDLK_UNKNOWN},
                                      SDL_Keycode{SDLK_AUDIOPLAY}, SDL_Keycode{SDLK_SCANCODE_MASK | 511}})
        {
            PushTap(Key);
        }
        // Releases without presses.
        PushKey(SDL_KEYUP, SDLK_RETURN);
        PushKey(SDL_KEYUP, SDLK_F11);
    }
}

// Enter goes down just before focus is lost, and its release comes only in tick 3, after focus is
// back. The press and release counts must still agree at the end, so the release may be neither
// lost nor counted twice.
void FocusLossStorm(const int32 Tick)
{
    if (Tick == 1)
    {
        PushKey(SDL_KEYDOWN, SDLK_RETURN);
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    }
    else if (Tick == 3)
    {
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        PushKey(SDL_KEYUP, SDLK_RETURN);
    }
}

void FullscreenToggleStorm(const int32 Tick)
{
    if (Tick == 1)
    {
        // 100 rounds of two toggles and the single tap after them make 201, an odd number. The net
        // effect is one change of mode, which is what this case expects.
        for (int Tap = 0; Tap < 100; ++Tap)
        {
            PushTap(SDLK_F11);
            PushTap(SDLK_RETURN, KMOD_LALT);
        }
        PushTap(SDLK_F11);
    }
}

void InvalidTextStorm(const int32 Tick)
{
    if (Tick == 1)
    {
        // The first seven are not valid UTF-8, some of them cut off in mid sequence. The last is
        // valid but holds only control characters.
        for (const char* const Text : {"\xff\xfe", "\xc3", "\xe2\x82", "\xf0\x9f\x98", "\xed\xa0\x80",
                                       "\xc0\xaf", "\xf4\x90\x80\x80", "\x01\x7f\t\n"})
        {
            PushText(Text);
        }
        // Text that fills its buffer with no terminator, and more bytes after it in the event.
        SDL_Event Unterminated;
        // Fills the whole event, so the type and window id have to be written afterwards.
        std::memset(&Unterminated, 'x', sizeof(Unterminated));
        Unterminated.type = SDL_TEXTINPUT;
        Unterminated.text.windowID = WindowId;
        SDL_PushEvent(&Unterminated);
    }
}

void LongTextStorm(const int32 Tick)
{
    if (Tick == 1)
    {
        // One byte short of the buffer size leaves room for the terminator, so PushText cuts
        // nothing and each event is as full as it can properly be.
        const std::string Chunk(SDL_TEXTINPUTEVENT_TEXT_SIZE - 1, 'W');
        for (int Event = 0; Event < 300; ++Event)
        {
            PushText(Chunk.c_str());
        }
    }
}

void MouseStorm(const int32 Tick)
{
    if (Tick != 1)
    {
        return;
    }
    // Both ends of the 32-bit range, where integer sums or differences would overflow. The test
    // later requires each recorded mouse position to be finite.
    const Sint32 Far[][2] = {
        {SDL_MIN_SINT32, SDL_MAX_SINT32}, {-100000, 100000}, {SDL_MAX_SINT32, SDL_MIN_SINT32}};
    for (const auto& Point : Far)
    {
        SDL_Event Motion{};
        Motion.type = SDL_MOUSEMOTION;
        Motion.motion.windowID = WindowId;
        Motion.motion.x = Point[0];
        Motion.motion.y = Point[1];
        Motion.motion.xrel = Point[0];
        Motion.motion.yrel = Point[1];
        SDL_PushEvent(&Motion);
    }
    // Covers each value the 8-bit button field can hold, including 0, which names no button.
    for (int Button = 0; Button < 256; ++Button)
    {
        for (const Uint32 Type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
        {
            SDL_Event Click{};
            Click.type = Type;
            Click.button.windowID = WindowId;
            Click.button.button = static_cast<Uint8>(Button);
            Click.button.x = SDL_MAX_SINT32;
            Click.button.y = SDL_MIN_SINT32;
            SDL_PushEvent(&Click);
        }
    }
    for (const Sint32 Amount : {SDL_MIN_SINT32, SDL_MAX_SINT32})
    {
        SDL_Event Wheel{};
        Wheel.type = SDL_MOUSEWHEEL;
        Wheel.wheel.windowID = WindowId;
        Wheel.wheel.x = Amount;
        Wheel.wheel.y = Amount;
        // The precise amounts are not finite while the whole ones sit at their limits, so reading
        // either pair meets an extreme.
        Wheel.wheel.preciseX = NAN;
        Wheel.wheel.preciseY = INFINITY;
        SDL_PushEvent(&Wheel);
    }
}

void DropStorm(const int32 Tick)
{
    if (Tick != 1)
    {
        return;
    }
    // What a desktop sends for files and text dragged onto the window; the payloads are the reader's to free.
    for (int Drop = 0; Drop < 50; ++Drop)
    {
        for (const Uint32 Type : {SDL_DROPBEGIN, SDL_DROPFILE, SDL_DROPTEXT, SDL_DROPCOMPLETE})
        {
            SDL_Event Event{};
            Event.type = Type;
            Event.drop.windowID = WindowId;
            // Allocated with SDL's own function, to match the SDL_free a reader uses. The begin
            // and complete events carry no payload.
            Event.drop.file = Type == SDL_DROPFILE   ? SDL_strdup("/tmp/dropped file.txt")
                              : Type == SDL_DROPTEXT ? SDL_strdup("dropped text")
                                                     : nullptr;
            SDL_PushEvent(&Event);
        }
        SDL_Event Composing{};
        Composing.type = SDL_TEXTEDITING_EXT;
        Composing.editExt.windowID = WindowId;
        Composing.editExt.text =
            SDL_strdup("a composition longer than the short editing event's buffer holds");
        SDL_PushEvent(&Composing);
    }
}

void WindowStorm(const int32 Tick)
{
    SDL_Window* const Window = SDL_GetWindowFromID(WindowId);
    // A failure here leaves only this function; the run itself goes on.
    ASSERT_NE(Window, nullptr);
    if (Tick == 1)
    {
        // SDL keeps a window at or above its minimum size, so the minimum has to drop before the
        // size can.
        SDL_SetWindowMinimumSize(Window, 1, 1);
        SDL_SetWindowSize(Window, 1, 1);
        // These two notices claim sizes no usable window has, zero and negative, whatever size the
        // window really took.
        PushWindowEvent(SDL_WINDOWEVENT_RESIZED, 0, 0);
        PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, -5, 0);
    }
    else if (Tick == 2)
    {
        SDL_MinimizeWindow(Window);
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    }
    else if (Tick == 4)
    {
        // Restored before it is resized, so that the new size applies to a normal window and not a
        // minimised one.
        SDL_RestoreWindow(Window);
        SDL_SetWindowSize(Window, 640, 360);
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    }
}

void GamepadStorm(const int32 Tick)
{
    if (Tick == 1)
    {
        // More than anyone plays with, and two that no controller mapping fits.
        PlugPads(12);
        PlugPads(2, SDL_JOYSTICK_TYPE_UNKNOWN);
    }
    else if (Tick == 2)
    {
        for (const FPad& Pad : GPads)
        {
            HoldEverything(Pad, true);
        }
    }
    else if (Tick == 3)
    {
        // Unplugged while held.
        while (GPads.size() > 4)
        {
            UnplugPad(GPads.size() - 1);
        }
    }
    else if (Tick == 4)
    {
        // Each turn adds two pads and removes the oldest and the newest, so the count stays at
        // four. The newest is unplugged while held, and the four pads held since tick 2 are gone
        // after four turns.
        for (int Turn = 0; Turn < 20; ++Turn)
        {
            PlugPads(2);
            HoldEverything(GPads.back(), true);
            UnplugPad(0);
            UnplugPad(GPads.size() - 1);
        }
    }
    else if (Tick == 5)
    {
        // Leaves the list empty, which makes the pad plugged in later for the plain inputs
        // GPads[0].
        while (!GPads.empty())
        {
            UnplugPad(0);
        }
    }
}

struct FStormCase
{
    const char* Name;
    void (*Storm)(int32 Tick);
    // Also decides how the plain keyboard input is judged: by the typed letter if true, by the
    // Enter binding if false.
    bool bFocusNameBox;
    // A window manager can take a while to answer each change of the window's mode.
    int32 FullscreenChanges = 0;
};
// Points into the test's own array. RunStormTick uses it without a null check, so it must be set
// before a run starts.
const FStormCase* GCase = nullptr;

// Ticks of a storm run: the storm in the first five, twenty counted frames once it has passed, then one
// plain press of each kind (a key or typed letter, a fresh pad's A button and stick), and then let go.
constexpr int32 CountFrom = 8;
// Counting starts in tick 8 and stops in tick 28, twenty frames later. Ticks 6 and 7 give the
// storm's leftovers time to drain.
constexpr int32 CountTo = 28;
// Comes after counting has stopped, since plugging in a pad may allocate.
constexpr int32 ProbeAt = 29;
// Inputs are let go in tick 33, so a few frames remain in which the program can read the releases
// before the run ends.
constexpr int32 Frames = 36;
struct FProbe
{
    int32 EnterPresses = 0;
    int32 FacePresses = 0;
    // The length of TurnAxis at the snapshot, and so the index of the first value recorded after
    // it.
    size_t TurnValues = 0;
};
FProbe GBeforeProbe;

void RunStormTick(const int32 Tick)
{
    FLaunchTestObservations& Seen = ULaunchTestView::Observed;
    if (Tick >= 1 && Tick <= 5)
    {
        GCase->Storm(Tick);
    }
    else if (Tick == CountFrom)
    {
        FAllocationCounter::Start(false);
    }
    else if (Tick == CountTo)
    {
        FAllocationCounter::Stop();
    }
    else if (Tick == ProbeAt)
    {
        // Taken before anything is pushed. The storms raise the same counters, so only the
        // difference from here shows that the plain inputs arrived.
        GBeforeProbe = {Seen.EnterPresses, Seen.FacePresses, Seen.TurnAxis.size()};
        PushText("Z");
        PushTap(SDLK_RETURN);
        PlugPads(1);
    }
    else if (Tick == ProbeAt + 2)
    {
        // Two ticks after plugging in, which gives the program time to notice and open the pad
        // before its button and stick move.
        SDL_JoystickSetVirtualButton(GPads[0].Handle, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        SDL_JoystickSetVirtualAxis(GPads[0].Handle, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    }
    else if (Tick == ProbeAt + 4)
    {
        // Everything returns to rest before the pad is unplugged.
        HoldEverything(GPads[0], false);
        UnplugPad(0);
    }
}
} // namespace

// Floods of what players' keyboards, mice, gamepads and window managers can send. After each the window has
// changed its mode once a frame at most, and the game allocates nothing in its steady frames, holds nothing
// down and still answers plain input.
TEST(LaunchDesktop, StormsOfDeviceEventsLeaveTheGameSteadyAndResponsive)
{
    if (std::getenv("LAUNCH_DESKTOP_TEST") == nullptr || std::getenv("DISPLAY") == nullptr)
    {
        GTEST_SKIP() << "needs an X display (the LaunchDesktopUnderXvfb test provides one)";
    }
    const FStormCase Cases[] = {
        {"key repeats", RepeatStorm, false},
        {"keys without names, releases without presses", OddKeyStorm, false},
        {"key held across a focus loss", FocusLossStorm, false},
        {"fullscreen toggles in one frame", FullscreenToggleStorm, false, 1},
        {"malformed text", InvalidTextStorm, true},
        {"long text", LongTextStorm, true},
        {"mouse far off, unknown buttons, wheels", MouseStorm, false},
        {"files and text dropped on the window", DropStorm, false},
        {"window shrunk, minimised and restored", WindowStorm, false},
        {"gamepads plugged and unplugged while held", GamepadStorm, false},
    };
    for (const FStormCase& Case : Cases)
    {
        const FScopedLaunchTestStartup Startup;
        ULaunchTestView::bFocusNameBox = Case.bFocusNameBox;
        ULaunchTestView::TickHook = RunStormTick;
        GCase = &Case;
        GFullscreenChanges = 0;
        // RunProgram takes pointers to mutable characters, so the arguments live in strings and
        // not in literals. The closing null is not part of the count of 3.
        std::string Arg0 = "Rocks", Arg1 = "--frames", Arg2 = std::to_string(Frames);
        char* Argv[] = {Arg0.data(), Arg1.data(), Arg2.data(), nullptr};
        const int32 Status = RunProgram(3, Argv);
        // A run that ends before tick 28 would leave the counter on, and it would then count what
        // the checks below allocate.
        FAllocationCounter::Stop();
        // Entries left by a run that ended early would take the place of the next run's GPads[0].
        GPads.clear();
        const FLaunchTestObservations& Seen = ULaunchTestView::Observed;
        ASSERT_EQ(Status, 0) << Case.Name;
        EXPECT_EQ(Seen.Ticks, Frames) << Case.Name;
        EXPECT_EQ(GFullscreenChanges, Case.FullscreenChanges) << Case.Name;
        EXPECT_EQ(FAllocationCounter::Count(), 0) << Case.Name;

        // Nothing stays held.
        EXPECT_EQ(Seen.EnterPresses, Seen.EnterReleases) << Case.Name;
        EXPECT_EQ(Seen.FacePresses, Seen.FaceReleases) << Case.Name;
        EXPECT_EQ(Seen.TriggerPresses, Seen.TriggerReleases) << Case.Name;
        ASSERT_FALSE(Seen.TurnAxis.empty()) << Case.Name;
        // The last recorded value must be zero, or the game would still be turning with no stick
        // held.
        EXPECT_EQ(Seen.TurnAxis.back(), 0.f) << Case.Name;
        for (const FVector2D& Position : Seen.MousePositions)
        {
            EXPECT_TRUE(std::isfinite(Position.X) && std::isfinite(Position.Y)) << Case.Name;
        }

        // The plain presses after the storm were heard.
        if (Case.bFocusNameBox)
        {
            // Checked first because back() on an empty string is undefined.
            ASSERT_FALSE(Seen.TypedText.empty()) << Case.Name;
            EXPECT_EQ(Seen.TypedText.back(), 'Z') << Case.Name;
        }
        else
        {
            EXPECT_EQ(Seen.EnterPresses, GBeforeProbe.EnterPresses + 1) << Case.Name;
        }
        EXPECT_EQ(Seen.FacePresses, GBeforeProbe.FacePresses + 1) << Case.Name;
        // Makes sure the index used next exists. With 5 values at the snapshot, indices 0 to 4 are
        // old and index 5 is the first new one, where the stick pushed fully right must read as 1.
        ASSERT_GT(Seen.TurnAxis.size(), GBeforeProbe.TurnValues) << Case.Name;
        EXPECT_EQ(Seen.TurnAxis[GBeforeProbe.TurnValues], 1.f) << Case.Name;
    }
}
