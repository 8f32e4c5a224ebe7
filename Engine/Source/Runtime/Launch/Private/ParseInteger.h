#pragma once

#include "CoreTypes.h"

#include <string>

// Text that strtoll reads whole as a decimal integer from Min to Max: leading white space and a '+' or '-'
// sign are taken, as strtoll takes them. False for empty text, anything after the digits, or a value out of
// range (an overflow of int64 included). Reading stops at a NUL byte, so callers refuse text holding one.
bool ParseWholeInteger(const std::string& Text, int64 Min, int64 Max, int64& OutValue);

// A decimal integer from Min to Max written as digits with at most a leading '-': no white space before it
// and no '+'. Otherwise as ParseWholeInteger.
bool ParseInteger(const std::string& Text, int64 Min, int64 Max, int64& OutValue);

// Whether Text begins with what strtoll and strtod skip before a number: white space, tabs and line breaks.
bool StartsWithSpace(const std::string& Text);
