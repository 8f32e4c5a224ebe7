#pragma once

#include "CoreTypes.h"

// Where a child sits in the space its slot gives it. Fill takes the whole space; the others keep the child's
// desired size.
enum EHorizontalAlignment : uint8
{
    HAlign_Fill,
    HAlign_Left,
    HAlign_Center,
    HAlign_Right,
};

enum EVerticalAlignment : uint8
{
    VAlign_Fill,
    VAlign_Top,
    VAlign_Center,
    VAlign_Bottom,
};

// Why an editable text reports its text as final.
namespace ETextCommit
{
enum Type : uint8
{
    Default,
    OnEnter,
    OnUserMovedFocus,
};
}

namespace ETextJustify
{
enum Type : uint8
{
    Left,
    Center,
    Right,
};
}

// How a box panel's slot sizes its child along the box: its desired size, or a share of the space left.
namespace ESlateSizeRule
{
enum Type : uint8
{
    Automatic,
    Fill,
};
}

enum EOrientation : uint8
{
    Orient_Horizontal,
    Orient_Vertical,
};
