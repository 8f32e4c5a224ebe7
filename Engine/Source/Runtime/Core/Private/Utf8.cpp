/*
 * Converts between UTF-8 bytes and UTF-16 code units, appending to the caller's string in both
 * directions. Decode turns each sequence into a code point, rejects malformed ones and hands good
 * ones to AppendCodePoint, which splits large values into surrogate pairs. IsValid runs the same
 * decoder and keeps only its verdict. Encode goes the other way, joining surrogate pairs before it
 * picks a byte length. Bad input never stops a conversion: both directions substitute U+FFFD and
 * carry on, but only Decode reports it.
 */
#include "Utf8.h"

namespace
{
constexpr char16_t ReplacementChar = 0xFFFD;

void AppendCodePoint(const uint32 CodePoint, std::u16string& Out)
{
    if (CodePoint >= 0x10000)
    {
        // Subtracting 0x10000 leaves 20 bits, ten for each surrogate. U+1F600 gives V = 0xF600, so
        // the high unit is 0xD800 + 0x3D = 0xD83D and the low unit is 0xDC00 + 0x200 = 0xDE00.
        const uint32 V = CodePoint - 0x10000;
        Out.push_back(static_cast<char16_t>(0xD800 + (V >> 10)));
        Out.push_back(static_cast<char16_t>(0xDC00 + (V & 0x3FF)));
    }
    else
    {
        Out.push_back(static_cast<char16_t>(CodePoint));
    }
}
} // namespace

bool VmUtf8::Decode(const char* Bytes, const size_t Count, std::u16string& Out)
{
    const unsigned char* P = reinterpret_cast<const unsigned char*>(Bytes);
    bool bValid = true;
    size_t I = 0;
    while (I < Count)
    {
        const unsigned char Lead = P[I];
        if (Lead < 0x80)
        {
            Out.push_back(Lead);
            ++I;
            continue;
        }
        // Trail stays 0 for a stray continuation byte (0x80-0xBF) or a lead of 0xF8 and above,
        // which marks the sequence as bad below.
        int32 Trail = 0;
        uint32 CodePoint = 0;
        uint32 MinValue = 0;
        if ((Lead & 0xE0) == 0xC0)
        {
            Trail = 1;
            CodePoint = Lead & 0x1F;
            MinValue = 0x80;
        }
        else if ((Lead & 0xF0) == 0xE0)
        {
            Trail = 2;
            CodePoint = Lead & 0x0F;
            MinValue = 0x800;
        }
        else if ((Lead & 0xF8) == 0xF0)
        {
            Trail = 3;
            CodePoint = Lead & 0x07;
            MinValue = 0x10000;
        }
        bool bGood = Trail > 0;
        if (bGood)
        {
            for (int32 T = 1; T <= Trail; ++T)
            {
                // The bounds test comes first, so a sequence cut off by the end of the input is
                // rejected without reading past it.
                if (I + static_cast<size_t>(T) >= Count || (P[I + static_cast<size_t>(T)] & 0xC0) != 0x80)
                {
                    bGood = false;
                    break;
                }
                // Each trail byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
                CodePoint = (CodePoint << 6) | (P[I + static_cast<size_t>(T)] & 0x3F);
            }
        }
        // Overlong forms, encoded surrogates and values beyond U+10FFFF are malformed too.
        if (bGood &&
            (CodePoint < MinValue || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF)))
        {
            bGood = false;
        }
        if (bGood)
        {
            AppendCodePoint(CodePoint, Out);
            I += static_cast<size_t>(Trail) + 1;
        }
        else
        {
            Out.push_back(ReplacementChar);
            bValid = false;
            // Skips one byte only, so a valid character right after a broken lead is still found.
            // A truncated E2 82 therefore yields two replacement characters.
            ++I;
        }
    }
    return bValid;
}

bool VmUtf8::IsValid(const std::string_view Text)
{
    std::u16string Decoded;
    return Decode(Text.data(), Text.size(), Decoded);
}

void VmUtf8::Encode(const char16_t* Units, const size_t Count, std::string& Out)
{
    size_t I = 0;
    while (I < Count)
    {
        uint32 CodePoint = Units[I++];
        if (CodePoint >= 0xD800 && CodePoint <= 0xDBFF && I < Count && Units[I] >= 0xDC00 &&
            Units[I] <= 0xDFFF)
        {
            // The second increment consumes the low surrogate as well; D83D DE00 becomes 0x1F600.
            CodePoint = 0x10000 + ((CodePoint - 0xD800) << 10) + (Units[I++] - 0xDC00);
        }
        else if (CodePoint >= 0xD800 && CodePoint <= 0xDFFF)
        {
            CodePoint = ReplacementChar;
        }
        if (CodePoint < 0x80)
        {
            Out.push_back(static_cast<char>(CodePoint));
        }
        else if (CodePoint < 0x800)
        {
            Out.push_back(static_cast<char>(0xC0 | (CodePoint >> 6)));
            Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
        }
        else if (CodePoint < 0x10000)
        {
            Out.push_back(static_cast<char>(0xE0 | (CodePoint >> 12)));
            Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
            Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
        }
        else
        {
            Out.push_back(static_cast<char>(0xF0 | (CodePoint >> 18)));
            Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F)));
            Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
            Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
        }
    }
}
