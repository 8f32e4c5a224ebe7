#pragma once

#include "CoreTypes.h"

// Character classes over UTF-16 code units. Case mapping touches only 'A'-'Z' and 'a'-'z', so that
// lower-casing a name never changes any other character.
struct FChar
{
    static constexpr bool IsWhitespace(const TCHAR C)
    {
        return C == u' ' || (C >= 0x09 && C <= 0x0D) || C == 0x85 || C == 0xA0 || C == 0x1680 ||
               (C >= 0x2000 && C <= 0x200A) || C == 0x2028 || C == 0x2029 || C == 0x202F || C == 0x205F ||
               C == 0x3000;
    }
    static constexpr bool IsDigit(const TCHAR C) { return C >= u'0' && C <= u'9'; }
    static constexpr bool IsUpper(const TCHAR C) { return C >= u'A' && C <= u'Z'; }
    static constexpr bool IsLower(const TCHAR C) { return C >= u'a' && C <= u'z'; }
    static constexpr TCHAR ToLower(const TCHAR C) { return IsUpper(C) ? static_cast<TCHAR>(C + 32) : C; }
    static constexpr TCHAR ToUpper(const TCHAR C) { return IsLower(C) ? static_cast<TCHAR>(C - 32) : C; }
};
