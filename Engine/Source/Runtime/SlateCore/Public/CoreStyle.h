/*
 * Makes font settings from a typeface name and size, with null as the first argument.
 */
#pragma once

#include "CoreMinimal.h"
#include "SlateFontInfo.h"

// The program's default style.
class FCoreStyle
{
public:
    static FSlateFontInfo GetDefaultFontStyle(const FName TypefaceName, const float Size)
    {
        return FSlateFontInfo(nullptr, Size, TypefaceName);
    }
};
