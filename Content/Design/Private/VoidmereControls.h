#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "InputCoreTypes.h"

// One line of the help screen: what the player does, the keys as the screen names them, and the keys and
// axes the design binds to it (the mouse, which has no key, aside).
struct FVoidmereControl
{
    const TCHAR* Action;
    const TCHAR* KeysText;
    TArray<FKey> Keys;
};

// The help screen's lines in order, made from the key lists the input bindings use.
const TArray<FVoidmereControl>& GetVoidmereControls();
