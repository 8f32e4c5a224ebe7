/*
 * Compares, checks and converts null-terminated TCHAR strings. Stricmp is Strnicmp with the
 * largest count, and Atoi reaches ParseSaturated through _wtoi, so out-of-range numbers are
 * clamped rather than wrapped. The conversions and IsNumeric accept a null pointer; the
 * comparisons need valid strings.
 */
#include "CString.h"

#include "Char.h"

#include <limits>

namespace
{
// The C locale's white space, which is what the C runtime's conversions skip.
bool IsCWhitespace(const TCHAR C)
{
    return C == u' ' || (C >= 0x09 && C <= 0x0D);
}

// Sign and leading digits, saturating at the limits of int64.
int64 ParseSaturated(const TCHAR* String, const int64 MinValue, const int64 MaxValue)
{
    if (!String)
    {
        return 0;
    }
    const TCHAR* P = String;
    while (IsCWhitespace(*P))
    {
        ++P;
    }
    bool bNegative = false;
    if (*P == u'+' || *P == u'-')
    {
        bNegative = *P == u'-';
        ++P;
    }
    // Accumulate as a negative number: its range reaches one further than the positive one.
    int64 Value = 0;
    bool bOverflow = false;
    for (; FChar::IsDigit(*P); ++P)
    {
        const int64 Digit = *P - u'0';
        if (!bOverflow)
        {
            // Tests whether Value * 10 - Digit would pass MinValue, without computing it. For
            // int32 and Value -214748364, digit 8 gives the bound -214748364 and is accepted;
            // digit 9 gives -214748363, as division truncates towards zero, and overflows.
            if (Value < (MinValue + Digit) / 10)
            {
                bOverflow = true;
            }
            else
            {
                Value = Value * 10 - Digit;
            }
        }
    }
    if (bOverflow)
    {
        return bNegative ? MinValue : MaxValue;
    }
    if (bNegative)
    {
        return Value;
    }
    // "2147483648" without a sign was accumulated as -2147483648, one beyond what the positive
    // range can hold, so it becomes MaxValue.
    return Value < -MaxValue ? MaxValue : -Value;
}

} // namespace

int32 FCString::Strcmp(const TCHAR* A, const TCHAR* B)
{
    for (;; ++A, ++B)
    {
        if (*A != *B)
        {
            return *A < *B ? -1 : 1;
        }
        if (*A == 0)
        {
            return 0;
        }
    }
}

int32 FCString::Stricmp(const TCHAR* A, const TCHAR* B)
{
    // Both strings end at their terminator long before any int32 count does.
    return Strnicmp(A, B, std::numeric_limits<int32>::max());
}

int32 FCString::Strnicmp(const TCHAR* A, const TCHAR* B, const int32 Count)
{
    // A count of zero or less compares nothing and returns 0.
    for (int32 I = 0; I < Count; ++I, ++A, ++B)
    {
        const TCHAR LA = FChar::ToLower(*A);
        const TCHAR LB = FChar::ToLower(*B);
        if (LA != LB)
        {
            return LA < LB ? -1 : 1;
        }
        // Equal units that are both the terminator end the comparison; going on would read past
        // both strings.
        if (LA == 0)
        {
            return 0;
        }
    }
    return 0;
}

int32 FCString::Atoi(const TCHAR* String)
{
    return _wtoi(String);
}

// Accepts one leading sign and at most one dot among the digits. White space and exponents are
// refused, so " 5" and "1e5" fail although Atoi reads a number from both.
bool FCString::IsNumeric(const TCHAR* String)
{
    if (!String || *String == 0)
    {
        return false;
    }
    const TCHAR* P = String;
    if (*P == u'-' || *P == u'+')
    {
        ++P;
    }
    bool bHasDot = false;
    for (; *P; ++P)
    {
        if (*P == u'.')
        {
            if (bHasDot)
            {
                return false;
            }
            bHasDot = true;
        }
        else if (!FChar::IsDigit(*P))
        {
            return false;
        }
    }
    return true;
}

int32 _wtoi(const TCHAR* String)
{
    return static_cast<int32>(
        ParseSaturated(String, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
}
