#pragma once

#include "CoreTypes.h"

// C string helpers over TCHAR.
struct FCString
{
    static int32 Strcmp(const TCHAR* A, const TCHAR* B);
    // Compares with 'A'-'Z' folded to lower case; other code units compare by value.
    static int32 Stricmp(const TCHAR* A, const TCHAR* B);
    static int32 Strnicmp(const TCHAR* A, const TCHAR* B, int32 Count);
    // Same rules as _wtoi: white space, an optional sign, decimal digits; clamps to the int32 range.
    static int32 Atoi(const TCHAR* String);
    // Optional sign, then digits with at most one '.'; an empty string is not numeric.
    static bool IsNumeric(const TCHAR* String);
};

// The C runtime's wide atoi: skips leading white space, reads an optional sign and the decimal digits up to
// the first other character, and saturates at the int32 limits when the number does not fit.
int32 _wtoi(const TCHAR* String);
