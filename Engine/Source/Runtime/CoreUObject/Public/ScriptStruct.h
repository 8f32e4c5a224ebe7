/*
 * Extends the shared UStruct description with flags and a size for reflected value types.
 */
#pragma once

#include "CoreTypes.h"
#include "ObjectMacros.h"
#include "Struct.h"

// A reflected value type (USTRUCT).
class UScriptStruct : public UStruct
{
public:
    EStructFlags GetStructFlags() const { return StructFlags; }

    EStructFlags StructFlags = STRUCT_NoFlags;
    int32 Size = 0;
};
