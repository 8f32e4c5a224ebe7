/*
 * Supplies the fixed-width integer names, the UTF-16 character type and the checking macros that
 * the other headers build on.
 */
#pragma once

#include <cstddef>
#include <cstdint>

using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;

using ANSICHAR = char;
// Strings are UTF-16 code units everywhere: lengths and ordering are counted in them.
using TCHAR = char16_t;

// Two steps are needed: ## blocks expansion of its operand, so TEXT expands a macro argument first
// and TEXT_PASTE then adds the u prefix.
#define TEXT_PASTE(x) u##x
#define TEXT(x) TEXT_PASTE(x)

#define INDEX_NONE (-1)

// Programming errors abort in every build: the game's own data never trips them.
void VmCheckFailed(const char* Expr, const char* File, int Line);

// The do/while wrapper makes the macro one statement, so it works in an unbraced if/else. The
// expression is evaluated once.
#define check(expr)                                                                                          \
    do                                                                                                       \
    {                                                                                                        \
        if (!(expr))                                                                                         \
        {                                                                                                    \
            VmCheckFailed(#expr, __FILE__, __LINE__);                                                        \
        }                                                                                                    \
    } while (false)
#define checkNoEntry() VmCheckFailed("unreachable", __FILE__, __LINE__)

// Works on real arrays only; a pointer would give a meaningless count.
#define UE_ARRAY_COUNT(a) (sizeof(a) / sizeof((a)[0]))
