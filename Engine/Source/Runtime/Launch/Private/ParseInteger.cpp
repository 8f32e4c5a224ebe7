/*
 * Wraps strtoll with range and whole-text checks; ParseInteger first refuses the leading forms
 * that strtoll would accept.
 */
#include "ParseInteger.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

bool ParseWholeInteger(const std::string& Text, const int64 Min, const int64 Max, int64& OutValue)
{
    if (Text.empty())
    {
        return false;
    }
    // strtoll sets errno on overflow but does not clear it on success.
    errno = 0;
    char* End = nullptr;
    const long long Value = std::strtoll(Text.c_str(), &End, 10);
    if (errno != 0 || *End != '\0' || Value < Min || Value > Max)
    {
        return false;
    }
    OutValue = Value;
    return true;
}

bool ParseInteger(const std::string& Text, const int64 Min, const int64 Max, int64& OutValue)
{
    return !StartsWithSpace(Text) && !Text.starts_with('+') && ParseWholeInteger(Text, Min, Max, OutValue);
}

bool StartsWithSpace(const std::string& Text)
{
    // The cast matters because isspace is undefined for negative char values.
    return !Text.empty() && std::isspace(static_cast<unsigned char>(Text[0])) != 0;
}
