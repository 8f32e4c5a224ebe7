#pragma once

#include "CoreTypes.h"

// Direction in which a widget animation runs through its keys.
namespace EUMGSequencePlayMode
{
enum Type : uint8
{
    // From the start to the end; each loop starts again at the start.
    Forward,
    // From the end to the start; each loop starts again at the end.
    Reverse,
    // To the end and back; one loop is the way there and back.
    PingPong,
};
}
