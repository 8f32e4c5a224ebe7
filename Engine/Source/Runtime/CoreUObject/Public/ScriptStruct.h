#pragma once

#include "CoreTypes.h"
#include "ObjectMacros.h"
#include "Struct.h"

// A reflected value type (USTRUCT).
class UScriptStruct : public UStruct
{
public:
    EStructFlags GetStructFlags() const { return StructFlags; }
    bool HasAnyStructFlags(const uint32 Test) const { return (StructFlags & Test) != 0; }
    int32 GetStructureSize() const { return Size; }

    EStructFlags StructFlags = STRUCT_NoFlags;
    int32 Size = 0;
};
