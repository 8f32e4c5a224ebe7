#pragma once

#include "CoreMinimal.h"

class SWidget;

// The content of an empty slot: no size, draws nothing. Shared by every empty slot.
class SNullWidget
{
public:
    static const TSharedRef<SWidget> NullWidget;
};
