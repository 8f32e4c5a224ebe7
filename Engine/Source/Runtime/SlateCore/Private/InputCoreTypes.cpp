/*
 * Defines the key constants and answers questions about keys from a table that gives each known
 * key one kind. All the predicates go through FindDetails, so a key that is not in the table is
 * invalid and belongs to no kind. The table copies the constants the first time it is needed, so
 * no query may run before the constants in this file are initialised. A new key needs both a
 * definition and a table entry here.
 */
#include "InputCoreTypes.h"

namespace
{
// Each key has exactly one kind. Buttons and axes are kept apart for both mouse and gamepad, so a
// predicate can pick by device, by sort of input, or both. A Keyboard key is valid but answers
// false to the other three predicates.
enum class EKeyKind : uint8
{
    Keyboard,
    MouseButton,
    MouseAxis,
    GamepadButton,
    GamepadAxis,
};

// One row of the table. The key is held by value, so a lookup compares keys and not the addresses
// of constants.
struct FKeyDetails
{
    FKey Key;
    EKeyKind Kind;
};

// Declared ahead because the lookups need it here, while its definition reads the constants and
// stands after them.
const TArray<FKeyDetails>& GetKeyDetails();

// Scans the table from the start and returns the matching row, or null for an unknown key. The
// pointer leads into a static array that does not change once built, so it stays valid while the
// program runs. An unknown key costs a full scan.
const FKeyDetails* FindDetails(const FKey& Key)
{
    // An empty name is turned away before the table is built or searched.
    if (Key.GetFName().IsNone())
    {
        return nullptr;
    }
    for (const FKeyDetails& Details : GetKeyDetails())
    {
        if (Details.Key == Key)
        {
            return &Details;
        }
    }
    return nullptr;
}
} // namespace

// Valid means listed in the table, not merely named: a key made from an arbitrary name is false
// here.
bool FKey::IsValid() const
{
    return FindDetails(*this) != nullptr;
}

// True for buttons and axes alike, so both Gamepad_FaceButton_Bottom and Gamepad_LeftX qualify.
bool FKey::IsGamepadKey() const
{
    const FKeyDetails* Details = FindDetails(*this);
    // The null test has to come first; it makes an unknown key answer false instead of being
    // dereferenced.
    return Details && (Details->Kind == EKeyKind::GamepadButton || Details->Kind == EKeyKind::GamepadAxis);
}

// Mouse movement and the wheel are axes, so MouseX and MouseWheelAxis answer false.
bool FKey::IsMouseButton() const
{
    const FKeyDetails* Details = FindDetails(*this);
    return Details && Details->Kind == EKeyKind::MouseButton;
}

// Covers mouse and gamepad axes: MouseWheelAxis and Gamepad_LeftTriggerAxis are true, while
// Gamepad_LeftTrigger, a button, is false.
bool FKey::IsAxis1D() const
{
    const FKeyDetails* Details = FindDetails(*this);
    return Details && (Details->Kind == EKeyKind::MouseAxis || Details->Kind == EKeyKind::GamepadAxis);
}

// Has no row in the table, so it never counts as valid; FromName returns it for names it does not
// know.
const FKey EKeys::Invalid;

// Makes the key's name from the identifier, so VM_DEFINE_KEY(Tab) becomes const FKey
// EKeys::Tab("Tab"). The two cannot drift apart, but renaming a constant also changes the name
// that FromName accepts.
#define VM_DEFINE_KEY(Name) const FKey EKeys::Name(#Name);

// Constants are initialised in the order written here, but the order relative to other source
// files is not fixed, so static initialisers elsewhere must not rely on them.
VM_DEFINE_KEY(MouseX)
VM_DEFINE_KEY(MouseY)
VM_DEFINE_KEY(MouseWheelAxis)
VM_DEFINE_KEY(LeftMouseButton)
VM_DEFINE_KEY(RightMouseButton)
VM_DEFINE_KEY(MiddleMouseButton)
VM_DEFINE_KEY(ThumbMouseButton)
VM_DEFINE_KEY(ThumbMouseButton2)

VM_DEFINE_KEY(BackSpace)
VM_DEFINE_KEY(Tab)
VM_DEFINE_KEY(Enter)
VM_DEFINE_KEY(Pause)
VM_DEFINE_KEY(CapsLock)
VM_DEFINE_KEY(Escape)
VM_DEFINE_KEY(SpaceBar)
VM_DEFINE_KEY(PageUp)
VM_DEFINE_KEY(PageDown)
VM_DEFINE_KEY(End)
VM_DEFINE_KEY(Home)
VM_DEFINE_KEY(Left)
VM_DEFINE_KEY(Up)
VM_DEFINE_KEY(Right)
VM_DEFINE_KEY(Down)
VM_DEFINE_KEY(Insert)
VM_DEFINE_KEY(Delete)

VM_DEFINE_KEY(Zero)
VM_DEFINE_KEY(One)
VM_DEFINE_KEY(Two)
VM_DEFINE_KEY(Three)
VM_DEFINE_KEY(Four)
VM_DEFINE_KEY(Five)
VM_DEFINE_KEY(Six)
VM_DEFINE_KEY(Seven)
VM_DEFINE_KEY(Eight)
VM_DEFINE_KEY(Nine)

VM_DEFINE_KEY(A)
VM_DEFINE_KEY(B)
VM_DEFINE_KEY(C)
VM_DEFINE_KEY(D)
VM_DEFINE_KEY(E)
VM_DEFINE_KEY(F)
VM_DEFINE_KEY(G)
VM_DEFINE_KEY(H)
VM_DEFINE_KEY(I)
VM_DEFINE_KEY(J)
VM_DEFINE_KEY(K)
VM_DEFINE_KEY(L)
VM_DEFINE_KEY(M)
VM_DEFINE_KEY(N)
VM_DEFINE_KEY(O)
VM_DEFINE_KEY(P)
VM_DEFINE_KEY(Q)
VM_DEFINE_KEY(R)
VM_DEFINE_KEY(S)
VM_DEFINE_KEY(T)
VM_DEFINE_KEY(U)
VM_DEFINE_KEY(V)
VM_DEFINE_KEY(W)
VM_DEFINE_KEY(X)
VM_DEFINE_KEY(Y)
VM_DEFINE_KEY(Z)

VM_DEFINE_KEY(NumPadZero)
VM_DEFINE_KEY(NumPadOne)
VM_DEFINE_KEY(NumPadTwo)
VM_DEFINE_KEY(NumPadThree)
VM_DEFINE_KEY(NumPadFour)
VM_DEFINE_KEY(NumPadFive)
VM_DEFINE_KEY(NumPadSix)
VM_DEFINE_KEY(NumPadSeven)
VM_DEFINE_KEY(NumPadEight)
VM_DEFINE_KEY(NumPadNine)
VM_DEFINE_KEY(Multiply)
VM_DEFINE_KEY(Add)
VM_DEFINE_KEY(Subtract)
VM_DEFINE_KEY(Decimal)
VM_DEFINE_KEY(Divide)

VM_DEFINE_KEY(F1)
VM_DEFINE_KEY(F2)
VM_DEFINE_KEY(F3)
VM_DEFINE_KEY(F4)
VM_DEFINE_KEY(F5)
VM_DEFINE_KEY(F6)
VM_DEFINE_KEY(F7)
VM_DEFINE_KEY(F8)
VM_DEFINE_KEY(F9)
VM_DEFINE_KEY(F10)
VM_DEFINE_KEY(F11)
VM_DEFINE_KEY(F12)

VM_DEFINE_KEY(LeftShift)
VM_DEFINE_KEY(RightShift)
VM_DEFINE_KEY(LeftControl)
VM_DEFINE_KEY(RightControl)
VM_DEFINE_KEY(LeftAlt)
VM_DEFINE_KEY(RightAlt)
VM_DEFINE_KEY(LeftCommand)
VM_DEFINE_KEY(RightCommand)

VM_DEFINE_KEY(Semicolon)
VM_DEFINE_KEY(Equals)
VM_DEFINE_KEY(Comma)
VM_DEFINE_KEY(Hyphen)
VM_DEFINE_KEY(Period)
VM_DEFINE_KEY(Slash)
VM_DEFINE_KEY(Tilde)
VM_DEFINE_KEY(LeftBracket)
VM_DEFINE_KEY(Backslash)
VM_DEFINE_KEY(RightBracket)
VM_DEFINE_KEY(Apostrophe)

VM_DEFINE_KEY(Gamepad_LeftX)
VM_DEFINE_KEY(Gamepad_LeftY)
VM_DEFINE_KEY(Gamepad_RightX)
VM_DEFINE_KEY(Gamepad_RightY)
VM_DEFINE_KEY(Gamepad_LeftTriggerAxis)
VM_DEFINE_KEY(Gamepad_RightTriggerAxis)
VM_DEFINE_KEY(Gamepad_LeftThumbstick)
VM_DEFINE_KEY(Gamepad_RightThumbstick)
VM_DEFINE_KEY(Gamepad_Special_Left)
VM_DEFINE_KEY(Gamepad_Special_Right)
VM_DEFINE_KEY(Gamepad_FaceButton_Bottom)
VM_DEFINE_KEY(Gamepad_FaceButton_Right)
VM_DEFINE_KEY(Gamepad_FaceButton_Left)
VM_DEFINE_KEY(Gamepad_FaceButton_Top)
VM_DEFINE_KEY(Gamepad_LeftShoulder)
VM_DEFINE_KEY(Gamepad_RightShoulder)
VM_DEFINE_KEY(Gamepad_LeftTrigger)
VM_DEFINE_KEY(Gamepad_RightTrigger)
VM_DEFINE_KEY(Gamepad_DPad_Up)
VM_DEFINE_KEY(Gamepad_DPad_Down)
VM_DEFINE_KEY(Gamepad_DPad_Right)
VM_DEFINE_KEY(Gamepad_DPad_Left)

#undef VM_DEFINE_KEY

namespace
{
// Built on first use, after every EKeys constant is initialised.
const TArray<FKeyDetails>& GetKeyDetails()
{
    // The lambda runs once, on the first call, and later calls reuse its result. A first call made
    // too early, from a static initialiser in another file, could copy keys that have no name yet,
    // and the table would keep them for the whole run.
    static const TArray<FKeyDetails> Details = []
    {
        TArray<FKeyDetails> Table;
        // Takes addresses, so the braced lists hold only pointers and a key is copied when its row
        // is made.
        const auto AddAll = [&Table](const EKeyKind Kind, std::initializer_list<const FKey*> Keys)
        {
            for (const FKey* Key : Keys)
            {
                Table.Add(FKeyDetails{*Key, Kind});
            }
        };
        // The wheel is listed as an axis; it has no button entry.
        AddAll(EKeyKind::MouseAxis, {&EKeys::MouseX, &EKeys::MouseY, &EKeys::MouseWheelAxis});
        AddAll(EKeyKind::MouseButton,
               {&EKeys::LeftMouseButton, &EKeys::RightMouseButton, &EKeys::MiddleMouseButton,
                &EKeys::ThumbMouseButton, &EKeys::ThumbMouseButton2});
        // Modifiers, function keys and the number pad share this one kind. A key that is defined
        // above but left out of these lists would compile and still be reported as invalid.
        AddAll(EKeyKind::Keyboard, {&EKeys::BackSpace,   &EKeys::Tab,
                                    &EKeys::Enter,       &EKeys::Pause,
                                    &EKeys::CapsLock,    &EKeys::Escape,
                                    &EKeys::SpaceBar,    &EKeys::PageUp,
                                    &EKeys::PageDown,    &EKeys::End,
                                    &EKeys::Home,        &EKeys::Left,
                                    &EKeys::Up,          &EKeys::Right,
                                    &EKeys::Down,        &EKeys::Insert,
                                    &EKeys::Delete,      &EKeys::Zero,
                                    &EKeys::One,         &EKeys::Two,
                                    &EKeys::Three,       &EKeys::Four,
                                    &EKeys::Five,        &EKeys::Six,
                                    &EKeys::Seven,       &EKeys::Eight,
                                    &EKeys::Nine,        &EKeys::A,
                                    &EKeys::B,           &EKeys::C,
                                    &EKeys::D,           &EKeys::E,
                                    &EKeys::F,           &EKeys::G,
                                    &EKeys::H,           &EKeys::I,
                                    &EKeys::J,           &EKeys::K,
                                    &EKeys::L,           &EKeys::M,
                                    &EKeys::N,           &EKeys::O,
                                    &EKeys::P,           &EKeys::Q,
                                    &EKeys::R,           &EKeys::S,
                                    &EKeys::T,           &EKeys::U,
                                    &EKeys::V,           &EKeys::W,
                                    &EKeys::X,           &EKeys::Y,
                                    &EKeys::Z,           &EKeys::NumPadZero,
                                    &EKeys::NumPadOne,   &EKeys::NumPadTwo,
                                    &EKeys::NumPadThree, &EKeys::NumPadFour,
                                    &EKeys::NumPadFive,  &EKeys::NumPadSix,
                                    &EKeys::NumPadSeven, &EKeys::NumPadEight,
                                    &EKeys::NumPadNine,  &EKeys::Multiply,
                                    &EKeys::Add,         &EKeys::Subtract,
                                    &EKeys::Decimal,     &EKeys::Divide,
                                    &EKeys::F1,          &EKeys::F2,
                                    &EKeys::F3,          &EKeys::F4,
                                    &EKeys::F5,          &EKeys::F6,
                                    &EKeys::F7,          &EKeys::F8,
                                    &EKeys::F9,          &EKeys::F10,
                                    &EKeys::F11,         &EKeys::F12,
                                    &EKeys::LeftShift,   &EKeys::RightShift,
                                    &EKeys::LeftControl, &EKeys::RightControl,
                                    &EKeys::LeftAlt,     &EKeys::RightAlt,
                                    &EKeys::LeftCommand, &EKeys::RightCommand,
                                    &EKeys::Semicolon,   &EKeys::Equals,
                                    &EKeys::Comma,       &EKeys::Hyphen,
                                    &EKeys::Period,      &EKeys::Slash,
                                    &EKeys::Tilde,       &EKeys::LeftBracket,
                                    &EKeys::Backslash,   &EKeys::RightBracket,
                                    &EKeys::Apostrophe});
        // The triggers appear in two kinds under different names: the analogue value here, and
        // Gamepad_LeftTrigger and Gamepad_RightTrigger among the buttons below.
        AddAll(EKeyKind::GamepadAxis,
               {&EKeys::Gamepad_LeftX, &EKeys::Gamepad_LeftY, &EKeys::Gamepad_RightX, &EKeys::Gamepad_RightY,
                &EKeys::Gamepad_LeftTriggerAxis, &EKeys::Gamepad_RightTriggerAxis});
        // The thumbstick entries here are buttons; the movement of the sticks is covered by the X
        // and Y axes above.
        AddAll(EKeyKind::GamepadButton,
               {&EKeys::Gamepad_LeftThumbstick, &EKeys::Gamepad_RightThumbstick, &EKeys::Gamepad_Special_Left,
                &EKeys::Gamepad_Special_Right, &EKeys::Gamepad_FaceButton_Bottom,
                &EKeys::Gamepad_FaceButton_Right, &EKeys::Gamepad_FaceButton_Left,
                &EKeys::Gamepad_FaceButton_Top, &EKeys::Gamepad_LeftShoulder, &EKeys::Gamepad_RightShoulder,
                &EKeys::Gamepad_LeftTrigger, &EKeys::Gamepad_RightTrigger, &EKeys::Gamepad_DPad_Up,
                &EKeys::Gamepad_DPad_Down, &EKeys::Gamepad_DPad_Right, &EKeys::Gamepad_DPad_Left});
        return Table;
    }();
    return Details;
}
} // namespace

// Wraps the name in a key and keeps it only if the table knows it. "Enter" gives a key equal to
// EKeys::Enter, while "Entr" gives EKeys::Invalid, so a caller can test the result with IsValid.
FKey EKeys::FromName(const FName& Name)
{
    const FKey Key(Name);
    return Key.IsValid() ? Key : EKeys::Invalid;
}
