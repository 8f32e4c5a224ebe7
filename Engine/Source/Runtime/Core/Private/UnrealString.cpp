/*
 * Searches, cuts, splits, replaces and formats strings held as UTF-16 units in Data. Substring
 * work, from Find to ParseIntoArray, rests on MatchesAt, which compares unit by unit at one
 * position. PrintfImpl reads tagged arguments and hands numbers to snprintf one conversion at a
 * time, while Format fills numbered placeholders and uses Printf for its numbers. Lengths and
 * indices count UTF-16 units, so a character outside the basic plane counts as two. UTF-8 is
 * converted only on the way in and out.
 */
#include "UnrealString.h"

#include "Utf8.h"

#include <cstdio>
#include <cstring>

namespace
{
// Folding works on one unit at a time and so can't change a length, which is why Equals may
// compare sizes first even when case is ignored.
bool UnitsEqual(const TCHAR A, const TCHAR B, const ESearchCase::Type SearchCase)
{
    return SearchCase == ESearchCase::CaseSensitive ? A == B : FChar::ToLower(A) == FChar::ToLower(B);
}

bool MatchesAt(const std::u16string& Data, const size_t Pos, const TCHAR* Sub, const size_t SubLen,
               const ESearchCase::Type SearchCase)
{
    // The whole of Sub must fit, so callers may try positions near the end without a check of
    // their own.
    if (Pos + SubLen > Data.size())
    {
        return false;
    }
    for (size_t I = 0; I < SubLen; ++I)
    {
        if (!UnitsEqual(Data[Pos + I], Sub[I], SearchCase))
        {
            return false;
        }
    }
    return true;
}

// Brings Count into 0 to Len, so a negative count takes nothing and a large one takes the whole
// string.
int32 ClampCount(const int32 Count, const int32 Len)
{
    return Count < 0 ? 0 : (Count > Len ? Len : Count);
}

// A null pointer counts as length 0, so the search methods treat it like an empty string.
size_t SafeLen(const TCHAR* S)
{
    return S ? std::char_traits<char16_t>::length(S) : 0;
}

void AppendAscii(std::u16string& Out, const char* Text)
{
    for (; *Text; ++Text)
    {
        // Widening through unsigned char keeps a byte above 127 from being sign-extended into a
        // different UTF-16 unit.
        Out.push_back(static_cast<unsigned char>(*Text));
    }
}

void AppendPadded(std::u16string& Out, const std::u16string& Text, const int32 Width, const bool bLeftAlign)
{
    // Width is a minimum: "abc" in width 5 gets two spaces, while in width 2 Pad is -1 and the
    // text goes in uncut.
    const int32 Pad = Width - static_cast<int32>(Text.size());
    if (Pad > 0 && !bLeftAlign)
    {
        Out.append(static_cast<size_t>(Pad), u' ');
    }
    Out += Text;
    if (Pad > 0 && bLeftAlign)
    {
        Out.append(static_cast<size_t>(Pad), u' ');
    }
}

int64 ArgAsSigned(const FPrintfArg& Arg)
{
    switch (Arg.Kind)
    {
    case FPrintfArg::EKind::Signed:
        return Arg.Signed;
    case FPrintfArg::EKind::Double:
        // The fraction is cut off, so 2.9 printed with %d shows 2.
        return static_cast<int64>(Arg.Double);
    default:
        return static_cast<int64>(Arg.Unsigned);
    }
}

// bWide tells whether the format carried a 64-bit length: -1 prints as 4294967295 with %u and as
// 18446744073709551615 with %llu.
uint64 ArgAsUnsigned(const FPrintfArg& Arg, const bool bWide)
{
    switch (Arg.Kind)
    {
    case FPrintfArg::EKind::Signed:
        // A negative int32 printed with %u or %x shows its 32-bit pattern, as in C.
        return bWide ? static_cast<uint64>(Arg.Signed) : static_cast<uint64>(static_cast<uint32>(Arg.Signed));
    case FPrintfArg::EKind::Double:
        return static_cast<uint64>(Arg.Double);
    default:
        return Arg.Unsigned;
    }
}

double ArgAsDouble(const FPrintfArg& Arg)
{
    switch (Arg.Kind)
    {
    case FPrintfArg::EKind::Double:
        return Arg.Double;
    case FPrintfArg::EKind::Signed:
        return static_cast<double>(Arg.Signed);
    default:
        return static_cast<double>(Arg.Unsigned);
    }
}
} // namespace

FString::FString(const ANSICHAR* Utf8)
{
    if (Utf8)
    {
        VmUtf8::Decode(Utf8, std::strlen(Utf8), Data);
    }
}

FString& FString::AppendInt(const int32 Value)
{
    // Written backwards into a buffer on the stack: a readout of a changing number allocates nothing
    // beyond the string's own storage.
    TCHAR Digits[12];
    int32 Count = 0;
    // Negating as unsigned also handles the lowest int32, whose magnitude 2147483648 doesn't fit
    // an int32. Ten digits and a sign need 11 of the 12 units.
    uint32 Magnitude = Value < 0 ? 0u - static_cast<uint32>(Value) : static_cast<uint32>(Value);
    // The body runs at least once, so 0 gives "0". For -42 the 2 lands at index 11, the 4 at 10
    // and the sign at 9, and the append below starts at 12 - 3 = 9.
    do
    {
        Digits[11 - Count++] = static_cast<TCHAR>(u'0' + Magnitude % 10);
        Magnitude /= 10;
    } while (Magnitude != 0);
    if (Value < 0)
    {
        Digits[11 - Count++] = u'-';
    }
    return Append(Digits + 12 - Count, Count);
}

void FString::InsertAt(const int32 Index, const FString& Text)
{
    // Index may equal Len(), which appends.
    check(Index >= 0 && Index <= Len());
    Data.insert(static_cast<size_t>(Index), Text.Data);
}

void FString::RemoveAt(const int32 Index, const int32 Count)
{
    check(Index >= 0 && Count >= 0 && Index + Count <= Len());
    Data.erase(static_cast<size_t>(Index), static_cast<size_t>(Count));
}

// Joins two path parts with one separator where they meet: "a" and "b", "a/" and "b", or "a/" and
// "/b" all give "a/b". Nothing is added in front when this string is empty, so a relative path
// stays relative. Backslashes count as separators too, but an added one is a forward slash.
void FString::PathAppend(const TCHAR* Text, const int32 TextLength)
{
    if (TextLength <= 0 || !Text)
    {
        return;
    }
    const bool bThisEndsWithSlash = !Data.empty() && (Data.back() == u'/' || Data.back() == u'\\');
    const bool bTextStartsWithSlash = Text[0] == u'/' || Text[0] == u'\\';
    if (!Data.empty() && !bThisEndsWithSlash && !bTextStartsWithSlash)
    {
        Data.push_back(u'/');
    }
    else if (bThisEndsWithSlash && bTextStartsWithSlash)
    {
        // One of the two meeting slashes is skipped, so the length shrinks with it.
        ++Text;
        Data.append(Text, static_cast<size_t>(TextLength - 1));
        return;
    }
    Data.append(Text, static_cast<size_t>(TextLength));
}

FString FString::Left(const int32 Count) const
{
    return FString(Data.substr(0, static_cast<size_t>(ClampCount(Count, Len()))));
}

FString FString::LeftChop(const int32 Count) const
{
    // Clamping before the subtraction makes a negative Count chop nothing and an excessive one
    // leave an empty string.
    return Left(Len() - ClampCount(Count, Len()));
}

FString FString::Right(const int32 Count) const
{
    const int32 N = ClampCount(Count, Len());
    return FString(Data.substr(static_cast<size_t>(Len() - N)));
}

FString FString::RightChop(const int32 Count) const
{
    return Right(Len() - ClampCount(Count, Len()));
}

FString FString::Mid(const int32 Start, const int32 Count) const
{
    const int32 From = ClampCount(Start, Len());
    // The end is measured from the unclamped Start, so units before the string use up part of
    // Count: Mid(-2, 5) of "abcdef" gives "abc". The sum is 64-bit because Start plus a large
    // Count could overflow an int32.
    int64 End = static_cast<int64>(Start) + (Count < 0 ? 0 : Count);
    if (End > Len())
    {
        End = Len();
    }
    if (End <= From)
    {
        return FString();
    }
    return FString(Data.substr(static_cast<size_t>(From), static_cast<size_t>(End - From)));
}

int32 FString::Find(const TCHAR* SubString, const ESearchCase::Type SearchCase) const
{
    const size_t SubLen = SafeLen(SubString);
    // An empty search string is never found. Ruling out a longer one here also keeps LastStart
    // from going negative.
    if (SubLen == 0 || SubLen > Data.size())
    {
        return INDEX_NONE;
    }
    const int32 LastStart = Len() - static_cast<int32>(SubLen);
    for (int32 Pos = 0; Pos <= LastStart; ++Pos)
    {
        if (MatchesAt(Data, static_cast<size_t>(Pos), SubString, SubLen, SearchCase))
        {
            return Pos;
        }
    }
    return INDEX_NONE;
}

bool FString::FindChar(const TCHAR Char, int32& OutIndex) const
{
    const size_t Pos = Data.find(Char);
    // OutIndex is written on failure too, so an earlier value doesn't survive a failed search.
    OutIndex = Pos == std::u16string::npos ? INDEX_NONE : static_cast<int32>(Pos);
    return OutIndex != INDEX_NONE;
}

bool FString::FindLastChar(const TCHAR Char, int32& OutIndex) const
{
    const size_t Pos = Data.rfind(Char);
    OutIndex = Pos == std::u16string::npos ? INDEX_NONE : static_cast<int32>(Pos);
    return OutIndex != INDEX_NONE;
}

bool FString::StartsWith(const TCHAR* Prefix, const ESearchCase::Type SearchCase) const
{
    const size_t N = SafeLen(Prefix);
    // An empty or null prefix gives false rather than matching everything.
    return N > 0 && MatchesAt(Data, 0, Prefix, N, SearchCase);
}

bool FString::EndsWith(const TCHAR* Suffix, const ESearchCase::Type SearchCase) const
{
    const size_t N = SafeLen(Suffix);
    // The size test must come before the subtraction, which would wrap around for a suffix longer
    // than the string.
    return N > 0 && N <= Data.size() && MatchesAt(Data, Data.size() - N, Suffix, N, SearchCase);
}

bool FString::Equals(const FString& Other, const ESearchCase::Type SearchCase) const
{
    // With the sizes equal, a match over the length of Other covers both strings, and two empty
    // strings are equal.
    return Data.size() == Other.Data.size() &&
           MatchesAt(Data, 0, Other.Data.c_str(), Other.Data.size(), SearchCase);
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, const ESearchCase::Type SearchCase) const
{
    FString Result = *this;
    Result.ReplaceInline(From, To, SearchCase);
    return Result;
}

// Builds the result in a second string from left to right and swaps it in at the end. Matches
// don't overlap and inserted text isn't searched again: replacing "aa" with "b" in "aaa" gives
// "ba" and returns 1. A null To deletes the matches.
int32 FString::ReplaceInline(const TCHAR* From, const TCHAR* To, const ESearchCase::Type SearchCase)
{
    const size_t FromLen = SafeLen(From);
    if (FromLen == 0 || Data.empty())
    {
        return 0;
    }
    const std::u16string ToText = To ? To : u"";
    std::u16string Result;
    int32 Count = 0;
    size_t Pos = 0;
    while (Pos < Data.size())
    {
        if (MatchesAt(Data, Pos, From, FromLen, SearchCase))
        {
            Result += ToText;
            // Skipping the whole match is what keeps matches from overlapping.
            Pos += FromLen;
            ++Count;
        }
        else
        {
            Result.push_back(Data[Pos++]);
        }
    }
    Data.swap(Result);
    return Count;
}

void FString::ToLowerInline()
{
    for (TCHAR& C : Data)
    {
        C = FChar::ToLower(C);
    }
}

FString FString::ToUpper() &&
{
    ToUpperInline();
    // Callable on temporaries only, so the buffer is moved out instead of copied.
    return std::move(*this);
}

void FString::ToUpperInline()
{
    for (TCHAR& C : Data)
    {
        C = FChar::ToUpper(C);
    }
}

void FString::TrimStartInline()
{
    size_t First = 0;
    while (First < Data.size() && FChar::IsWhitespace(Data[First]))
    {
        ++First;
    }
    Data.erase(0, First);
}

void FString::TrimEndInline()
{
    size_t End = Data.size();
    while (End > 0 && FChar::IsWhitespace(Data[End - 1]))
    {
        --End;
    }
    Data.erase(End);
}

void FString::TrimStartAndEndInline()
{
    // With the end trimmed first, fewer units have to shift when the front is erased.
    TrimEndInline();
    TrimStartInline();
}

FString FString::TrimStart() &&
{
    TrimStartInline();
    return std::move(*this);
}

FString FString::TrimEnd() &&
{
    TrimEndInline();
    return std::move(*this);
}

FString FString::TrimStartAndEnd() const&
{
    FString Result = *this;
    Result.TrimStartAndEndInline();
    return Result;
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, const bool bCullEmpty) const
{
    const TCHAR* Delimiters[] = {Delimiter};
    return ParseIntoArray(OutArray, Delimiters, 1, bCullEmpty);
}

// Scans once, cutting a token at each delimiter found; where several match at one position, the
// earliest in the list wins, so a longer delimiter must stand before its own prefix. With
// bCullEmpty, "a,,b" gives "a" and "b"; without it an empty token stands between them. Earlier
// contents of OutArray are dropped, and the number of tokens is returned.
int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* const* Delimiters,
                              const int32 NumDelimiters, const bool bCullEmpty) const
{
    OutArray.Reset();
    size_t TokenStart = 0;
    size_t Pos = 0;
    auto EmitToken = [&](const size_t End)
    {
        if (!bCullEmpty || End > TokenStart)
        {
            OutArray.Add(FString(Data.substr(TokenStart, End - TokenStart)));
        }
    };
    while (Pos < Data.size())
    {
        size_t MatchLen = 0;
        for (int32 D = 0; D < NumDelimiters && MatchLen == 0; ++D)
        {
            const size_t DelimLen = SafeLen(Delimiters[D]);
            // Empty delimiters are skipped, since a match of length 0 would not advance Pos.
            if (DelimLen > 0 && MatchesAt(Data, Pos, Delimiters[D], DelimLen, ESearchCase::CaseSensitive))
            {
                MatchLen = DelimLen;
            }
        }
        if (MatchLen > 0)
        {
            EmitToken(Pos);
            Pos += MatchLen;
            TokenStart = Pos;
        }
        else
        {
            ++Pos;
        }
    }
    // The text after the last delimiter is a token too. Without culling, "a," therefore ends in an
    // empty token, and an empty string gives one empty token.
    EmitToken(Data.size());
    return OutArray.Num();
}

int32 FString::ParseIntoArrayLines(TArray<FString>& OutArray, const bool bCullEmpty) const
{
    // CR LF first, so that it counts as one line end rather than two.
    static const TCHAR* const LineEnds[] = {u"\r\n", u"\r", u"\n"};
    return ParseIntoArray(OutArray, LineEnds, 3, bCullEmpty);
}

int32 FString::ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelimiter,
                                const bool bCullEmpty) const
{
    // A missing extra delimiter becomes an empty one, which the parser ignores. Each whitespace
    // unit cuts on its own, so a run of spaces yields empty tokens unless bCullEmpty is set.
    const TCHAR* const Delimiters[] = {u" ", u"\t", u"\r", u"\n", ExtraDelimiter ? ExtraDelimiter : u""};
    return ParseIntoArray(OutArray, Delimiters, 5, bCullEmpty);
}

bool FString::IsNumeric() const
{
    return !IsEmpty() && FCString::IsNumeric(**this);
}

FString FString::FromInt(const int32 Value)
{
    FString Result;
    Result.AppendInt(Value);
    return Result;
}

FString FString::SanitizeFloat(const double Value, const int32 MinFractionalDigits)
{
    // %f writes six decimals, so a MinFractionalDigits above six adds no further zeros.
    FString Result = Printf(TEXT("%f"), Value);
    int32 Dot = INDEX_NONE;
    if (!Result.FindChar(u'.', Dot))
    {
        // Infinity and NaN have no dot and are returned as printed.
        return Result;
    }
    const int32 MinDigits = MinFractionalDigits < 0 ? 0 : MinFractionalDigits;
    int32 End = Result.Len();
    // Trailing zeros go until MinDigits decimals remain: 1.5 is printed as "1.500000" and becomes
    // "1.5", and 2 with a minimum of 1 becomes "2.0".
    while (End > Dot + 1 + MinDigits && Result[End - 1] == u'0')
    {
        --End;
    }
    // With no decimals left the dot goes as well, so "2." becomes "2".
    if (End == Dot + 1)
    {
        End = Dot;
    }
    Result.LeftInline(End);
    return Result;
}

FString FString::ChrN(const int32 Count, const TCHAR Char)
{
    return FString(std::u16string(static_cast<size_t>(Count < 0 ? 0 : Count), Char));
}

// Walks the format and rebuilds each conversion in Spec for snprintf, while strings and single
// characters are padded here because they are UTF-16. Each argument carries its kind, so a
// conversion that doesn't fit a number's kind converts the value instead of misreading it. A null
// format gives an empty string.
FString FString::PrintfImpl(const TCHAR* Format, const FPrintfArg* Args, const int32 NumArgs)
{
    std::u16string Out;
    if (!Format)
    {
        return FString();
    }
    int32 NextArg = 0;
    auto TakeArg = [&]() -> const FPrintfArg* { return NextArg < NumArgs ? &Args[NextArg++] : nullptr; };

    for (const TCHAR* P = Format; *P; ++P)
    {
        if (*P != u'%')
        {
            Out.push_back(*P);
            continue;
        }
        ++P;
        if (*P == u'%')
        {
            Out.push_back(u'%');
            continue;
        }
        // Flags, width, precision and length, then the conversion.
        std::string Spec = "%";
        bool bLeftAlign = false;
        while (*P == u'-' || *P == u'+' || *P == u' ' || *P == u'#' || *P == u'0')
        {
            bLeftAlign = bLeftAlign || *P == u'-';
            Spec.push_back(static_cast<char>(*P++));
        }
        int32 Width = 0;
        if (*P == u'*')
        {
            const FPrintfArg* WidthArg = TakeArg();
            Width = WidthArg ? static_cast<int32>(ArgAsSigned(*WidthArg)) : 0;
            // As in C, a negative width passed through * means left alignment in the positive
            // width.
            if (Width < 0)
            {
                bLeftAlign = true;
                Spec.push_back('-');
                Width = -Width;
            }
            ++P;
        }
        else
        {
            while (FChar::IsDigit(*P))
            {
                Width = Width * 10 + (*P++ - u'0');
            }
        }
        if (Width > 0)
        {
            Spec += std::to_string(Width);
        }
        // -1 stands for no precision, while a bare dot means 0. A negative precision passed
        // through * stays negative and so counts as not given.
        int32 Precision = -1;
        if (*P == u'.')
        {
            ++P;
            Precision = 0;
            if (*P == u'*')
            {
                const FPrintfArg* PrecisionArg = TakeArg();
                Precision = PrecisionArg ? static_cast<int32>(ArgAsSigned(*PrecisionArg)) : 0;
                ++P;
            }
            else
            {
                while (FChar::IsDigit(*P))
                {
                    Precision = Precision * 10 + (*P++ - u'0');
                }
            }
            if (Precision >= 0)
            {
                Spec += "." + std::to_string(Precision);
            }
        }
        // Length letters aren't copied into Spec, because integers are passed to snprintf as long
        // long with "ll" added below. They only decide whether a negative signed value is shown in
        // 32 or 64 bits.
        bool bWide = false;
        while (*P == u'l' || *P == u'h' || *P == u'z' || *P == u'j' || *P == u't' || *P == u'L' || *P == u'q')
        {
            bWide = bWide || *P == u'l' || *P == u'z' || *P == u'j' || *P == u't' || *P == u'q';
            ++P;
        }
        if (*P == u'I' && P[1] == u'6' && P[2] == u'4')
        {
            bWide = true;
            P += 3;
        }
        const TCHAR Conversion = *P;
        // The format ended inside a conversion. Leaving now matters, because the loop's own ++P
        // would step past the terminator.
        if (Conversion == 0)
        {
            break;
        }
        // Taken before the conversion is looked at, so an unknown conversion uses up an argument
        // too. Once the arguments run out, a conversion prints nothing.
        const FPrintfArg* Arg = TakeArg();
        if (!Arg)
        {
            continue;
        }
        char Buffer[512];
        switch (Conversion)
        {
        case u'd':
        case u'i':
            // snprintf applies flags, width and precision itself: "%-5d" reaches it as "%-5lld".
            std::snprintf(Buffer, sizeof(Buffer), (Spec + "lld").c_str(),
                          static_cast<long long>(ArgAsSigned(*Arg)));
            AppendAscii(Out, Buffer);
            break;
        case u'u':
        case u'x':
        case u'X':
        case u'o':
            std::snprintf(Buffer, sizeof(Buffer), (Spec + "ll" + static_cast<char>(Conversion)).c_str(),
                          static_cast<unsigned long long>(ArgAsUnsigned(*Arg, bWide)));
            AppendAscii(Out, Buffer);
            break;
        case u'f':
        case u'F':
        case u'e':
        case u'E':
        case u'g':
        case u'G':
        case u'a':
        case u'A':
            std::snprintf(Buffer, sizeof(Buffer), (Spec + static_cast<char>(Conversion)).c_str(),
                          ArgAsDouble(*Arg));
            AppendAscii(Out, Buffer);
            break;
        case u'c':
            AppendPadded(Out, std::u16string(1, static_cast<TCHAR>(ArgAsUnsigned(*Arg, true))), Width,
                         bLeftAlign);
            break;
        case u'p':
            // Flags, width and precision have no effect on pointers.
            std::snprintf(Buffer, sizeof(Buffer), "0x%llx", static_cast<unsigned long long>(Arg->Unsigned));
            AppendAscii(Out, Buffer);
            break;
        case u's':
        case u'S':
        {
            // An argument that isn't a string leaves Text empty, so only the padding is printed.
            std::u16string Text;
            if (Arg->Kind == FPrintfArg::EKind::WideString)
            {
                Text = Arg->WideString ? Arg->WideString : u"(null)";
            }
            else if (Arg->Kind == FPrintfArg::EKind::NarrowString)
            {
                if (Arg->NarrowString)
                {
                    VmUtf8::Decode(Arg->NarrowString, std::strlen(Arg->NarrowString), Text);
                }
                else
                {
                    Text = u"(null)";
                }
            }
            // Precision is an upper limit in UTF-16 units and is applied before padding: "%5.2s"
            // of "abc" gives three spaces and "ab".
            if (Precision >= 0 && static_cast<size_t>(Precision) < Text.size())
            {
                Text.resize(static_cast<size_t>(Precision));
            }
            AppendPadded(Out, Text, Width, bLeftAlign);
            break;
        }
        default:
            // An unknown conversion is copied as written.
            Out.push_back(u'%');
            Out.push_back(Conversion);
            break;
        }
    }
    return FString(std::move(Out));
}

// Replaces {0}, {1} and so on with the argument at that index, in whatever order and as often as
// they occur. Inserted text isn't scanned again, so braces inside an argument stay as they are. A
// null format gives an empty string.
FString FString::Format(const TCHAR* FormatString, const FStringFormatOrderedArguments& Arguments)
{
    std::u16string Out;
    if (!FormatString)
    {
        return FString();
    }
    for (const TCHAR* P = FormatString; *P; ++P)
    {
        // A backtick before a brace makes the brace literal: only the brace is copied, and the
        // backtick is dropped.
        if (*P == u'`' && (P[1] == u'{' || P[1] == u'}'))
        {
            Out.push_back(*++P);
            continue;
        }
        if (*P == u'{')
        {
            const TCHAR* Q = P + 1;
            int64 Index = 0;
            bool bDigits = false;
            // Stopping at this limit keeps a long run of digits from overflowing Index.
            while (FChar::IsDigit(*Q) && Index < 0x7FFFFFFF)
            {
                Index = Index * 10 + (*Q++ - u'0');
                bDigits = true;
            }
            // Anything else, such as {x}, {} or {7} with two arguments, falls through and is
            // copied as ordinary text, starting with the brace. The test against Num() also makes
            // the cast to int32 below lossless.
            if (bDigits && *Q == u'}' && Index < Arguments.Num())
            {
                const FStringFormatArg& Arg = Arguments[static_cast<int32>(Index)];
                switch (Arg.Type)
                {
                case FStringFormatArg::Int:
                    Out += Printf(TEXT("%lld"), static_cast<long long>(Arg.IntValue)).Data;
                    break;
                case FStringFormatArg::UInt:
                    Out += Printf(TEXT("%llu"), static_cast<unsigned long long>(Arg.UIntValue)).Data;
                    break;
                case FStringFormatArg::Double:
                    Out += Printf(TEXT("%f"), Arg.DoubleValue).Data;
                    break;
                case FStringFormatArg::String:
                    Out += Arg.StringValue.Data;
                    break;
                }
                // P is left on the closing brace, and the loop's ++P then steps over it.
                P = Q;
                continue;
            }
        }
        Out.push_back(*P);
    }
    return FString(std::move(Out));
}

std::string FString::ToUTF8() const
{
    std::string Out;
    // Exact for ASCII text; other characters need more bytes, and the string grows as required.
    Out.reserve(Data.size());
    VmUtf8::Encode(Data.data(), Data.size(), Out);
    return Out;
}

FString FString::FromUTF8(const ANSICHAR* Utf8, const int32 Length)
{
    FString Result;
    if (Utf8)
    {
        // A negative Length means the text is null-terminated. Otherwise exactly Length bytes are
        // decoded and no terminator is needed.
        VmUtf8::Decode(Utf8, Length < 0 ? std::strlen(Utf8) : static_cast<size_t>(Length), Result.Data);
    }
    return Result;
}
