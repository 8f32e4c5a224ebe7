/*
 * Stores text as UTF-16 code units in one std::u16string and builds the engine's string API on top
 * of it. Formatting goes through a variadic template that turns each argument into a tagged
 * record, and PrintfImpl then receives those records as a plain array. Byte strings come in as
 * UTF-8 and go out through ToUTF8, with two small converter classes holding the result for calls
 * that want a raw pointer. Pointers obtained from strings, records and converters borrow their
 * storage, so they hold only while the owner lives and stays unchanged.
 */
#pragma once

#include "Array.h"
#include "CString.h"
#include "Char.h"
#include "CoreTypes.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace ESearchCase
{
enum Type
{
    CaseSensitive,
    IgnoreCase,
};
}

class FString;
// Incomplete at this point, which is enough for the array alias; the definition has to follow
// FString because it holds one by value.
struct FStringFormatArg;
using FStringFormatOrderedArguments = TArray<FStringFormatArg>;

// One argument of FString::Printf, captured by type so the format can be checked at run time.
struct FPrintfArg
{
    // Tells the reader of the record which field below counts. The other fields keep their
    // defaults, and Pointer has no field of its own but shares Unsigned.
    enum class EKind : uint8
    {
        Signed,
        Unsigned,
        Double,
        WideString,
        NarrowString,
        Pointer,
    };
    EKind Kind = EKind::Signed;
    int64 Signed = 0;
    uint64 Unsigned = 0;
    double Double = 0.0;
    // Borrowed, not copied. The text must outlive the formatting call, which holds inside a Printf
    // expression because temporaries last until the end of the full expression.
    const TCHAR* WideString = nullptr;
    const ANSICHAR* NarrowString = nullptr;

    // Defined after FString, since it has to call that class's operator*.
    template <typename T> static FPrintfArg Make(const T& Value);
};

// A string of UTF-16 code units. Lengths, indices and the ordering operators count code units; the
// comparison operators are case-sensitive (unlike the search helpers, whose default ignores 'A'-'Z' case).
class FString
{
public:
    using ElementType = TCHAR;

    FString() = default;
    // Null is replaced by an empty literal, because std::u16string must not be built from a null
    // pointer.
    FString(const TCHAR* String) : Data(String ? String : u"") {}
    // Copies exactly Count units, embedded zeros included, so String must cover that many and
    // Count must not be negative. A null String forces the count to 0.
    FString(int32 Count, const TCHAR* String) : Data(String, String ? static_cast<size_t>(Count) : 0) {}
    // UTF-8 text (ASCII literals included) converted to UTF-16.
    FString(const ANSICHAR* Utf8);
    FString(const std::u16string& String) : Data(String) {}
    FString(std::u16string&& String) : Data(std::move(String)) {}
    // Only the pointer is handed on, so the text ends at the first zero byte even if the
    // std::string is longer.
    explicit FString(const std::string& Utf8) : FString(Utf8.c_str()) {}

    // Access.
    const TCHAR* operator*() const { return Data.c_str(); }
    // The terminating zero is not counted, and a character stored as a surrogate pair counts as 2.
    int32 Len() const { return static_cast<int32>(Data.size()); }
    bool IsEmpty() const { return Data.empty(); }
    bool IsValidIndex(const int32 Index) const { return Index >= 0 && Index < Len(); }
    TCHAR& operator[](const int32 Index)
    {
        // Index Len() fails this check too, although operator* exposes a terminating zero at that
        // position.
        check(IsValidIndex(Index));
        return Data[static_cast<size_t>(Index)];
    }
    const TCHAR& operator[](const int32 Index) const
    {
        check(IsValidIndex(Index));
        return Data[static_cast<size_t>(Index)];
    }
    const std::u16string& GetStdString() const { return Data; }
    // Gives write access to the storage itself. No length or hash is cached beside it, so direct
    // edits need no follow-up call.
    std::u16string& GetStdString() { return Data; }

    // Changing.
    void Reset(const int32 Slack = 0)
    {
        Data.clear();
        Reserve(Slack);
    }
    void Reserve(const int32 Count)
    {
        // Also guards the cast: a negative count would become an enormous size_t and make reserve
        // throw.
        if (Count > 0)
        {
            Data.reserve(static_cast<size_t>(Count));
        }
    }
    FString& Append(const FString& Text)
    {
        Data += Text.Data;
        return *this;
    }
    FString& Append(const TCHAR* Text)
    {
        // Null appends nothing; the += of std::u16string requires a valid pointer.
        if (Text)
        {
            Data += Text;
        }
        return *this;
    }
    FString& Append(const TCHAR* Text, const int32 Count)
    {
        // Reads exactly Count units without looking for a terminator, so the range must be valid
        // and Count must not be negative.
        Data.append(Text, static_cast<size_t>(Count));
        return *this;
    }
    FString& AppendChar(const TCHAR Char)
    {
        Data.push_back(Char);
        return *this;
    }
    FString& AppendInt(int32 Value);
    FString& operator+=(const FString& Text) { return Append(Text); }
    FString& operator+=(const TCHAR* Text) { return Append(Text); }
    FString& operator+=(const TCHAR Char) { return AppendChar(Char); }
    FString& operator+=(const ANSICHAR* Utf8) { return Append(FString(Utf8)); }
    void InsertAt(int32 Index, const FString& Text);
    void RemoveAt(int32 Index, int32 Count = 1);

    // Joins with a '/' unless one side already has it (or is empty).
    void PathAppend(const TCHAR* Text, int32 TextLength);
    void PathAppend(const FString& Text) { PathAppend(*Text, Text.Len()); }
    FString& operator/=(const FString& Text)
    {
        PathAppend(Text);
        return *this;
    }

    // Pieces. Counts and positions are clamped into the string.
    FString Left(int32 Count) const;
    FString LeftChop(int32 Count) const;
    FString Right(int32 Count) const;
    FString RightChop(int32 Count) const;
    FString Mid(int32 Start, int32 Count = 0x7FFFFFFF) const;
    // The inline forms build the shortened string first and then assign it, so pointers taken
    // earlier with operator* must be fetched again.
    void LeftInline(const int32 Count) { *this = Left(Count); }
    void LeftChopInline(const int32 Count) { *this = LeftChop(Count); }
    void RightChopInline(const int32 Count) { *this = RightChop(Count); }

    // Searching from the start: INDEX_NONE when absent.
    int32 Find(const TCHAR* SubString, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
    int32 Find(const FString& SubString, const ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
    {
        // Passes a pointer without a length, so a search text counts only up to its first zero
        // unit. The other FString overloads that forward *String behave the same way.
        return Find(*SubString, SearchCase);
    }
    bool Contains(const TCHAR* SubString, const ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
    {
        return Find(SubString, SearchCase) != INDEX_NONE;
    }
    bool Contains(const FString& SubString,
                  const ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
    {
        return Find(*SubString, SearchCase) != INDEX_NONE;
    }
    bool FindChar(TCHAR Char, int32& OutIndex) const;
    bool FindLastChar(TCHAR Char, int32& OutIndex) const;
    bool StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
    bool StartsWith(const FString& Prefix, const ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
    {
        return StartsWith(*Prefix, SearchCase);
    }
    bool EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
    bool EndsWith(const FString& Suffix, const ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
    {
        return EndsWith(*Suffix, SearchCase);
    }

    // Comparing. Equals defaults to case-sensitive code-unit comparison.
    bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

    // Replacing.
    FString Replace(const TCHAR* From, const TCHAR* To,
                    ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
    int32 ReplaceInline(const TCHAR* From, const TCHAR* To,
                        ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

    // Case: only 'A'-'Z' / 'a'-'z' change.
    void ToLowerInline();
    // Callable only on an expiring string, as are TrimStart and TrimEnd. A named string needs
    // std::move or the Inline form, while TrimStartAndEnd accepts a named one and leaves it
    // unchanged.
    FString ToUpper() &&;
    void ToUpperInline();

    // White space as FChar::IsWhitespace defines it.
    FString TrimStart() &&;
    void TrimStartInline();
    FString TrimEnd() &&;
    void TrimEndInline();
    FString TrimStartAndEnd() const&;
    void TrimStartAndEndInline();

    // Splitting. OutArray is replaced; the result is its new length.
    int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty = true) const;
    // At each position the first delimiter of the list that matches is taken; empty delimiters are ignored.
    int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* const* Delimiters, int32 NumDelimiters,
                         bool bCullEmpty = true) const;
    // Line ends CR LF, CR and LF.
    int32 ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty = true) const;
    // Space, tab, CR and LF separate, plus ExtraDelimiter if given.
    int32 ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelimiter = nullptr,
                           bool bCullEmpty = true) const;

    // Optional sign, then digits with at most one '.'; no exponent; empty is false.
    bool IsNumeric() const;

    // Building.
    template <typename... ArgTypes> static FString Printf(const TCHAR* Format, const ArgTypes&... Args)
    {
        // The empty record in front keeps the array from having zero length when there are no
        // arguments, which C++ does not allow. Packed + 1 skips it: two arguments make three
        // records, and PrintfImpl is told 2.
        const FPrintfArg Packed[] = {FPrintfArg{}, FPrintfArg::Make(Args)...};
        return PrintfImpl(Format, Packed + 1, static_cast<int32>(sizeof...(Args)));
    }
    // Replaces {0}, {1}, ... by the ordered arguments; `{ and `} give literal braces; an index without an
    // argument stays as written.
    static FString Format(const TCHAR* FormatString, const FStringFormatOrderedArguments& Arguments);
    static FString FromInt(int32 Value);
    // Decimal form with trailing zeros removed, keeping at least MinFractionalDigits after the point.
    static FString SanitizeFloat(double Value, int32 MinFractionalDigits = 1);
    // The address of the by-value parameter is enough, because the constructor copies the unit
    // before the call returns.
    static FString Chr(const TCHAR Char) { return FString(1, &Char); }
    static FString ChrN(int32 Count, TCHAR Char);
    static FString PrintfImpl(const TCHAR* Format, const FPrintfArg* Args, int32 NumArgs);

    // UTF-8 for the operating system and fonts; unpaired surrogates become U+FFFD.
    std::string ToUTF8() const;
    // Malformed sequences become U+FFFD.
    static FString FromUTF8(const ANSICHAR* Utf8, int32 Length = -1);

    bool operator==(const FString& Other) const { return Data == Other.Data; }
    bool operator!=(const FString& Other) const { return Data != Other.Data; }
    // Ordering follows raw code unit values, not a language's alphabet: "Bob" sorts before "alice"
    // because 'B' is 66 and 'a' is 97.
    bool operator<(const FString& Other) const { return Data < Other.Data; }
    bool operator>(const FString& Other) const { return Data > Other.Data; }
    bool operator<=(const FString& Other) const { return Data <= Other.Data; }
    bool operator>=(const FString& Other) const { return Data >= Other.Data; }
    // A null pointer compares equal to an empty string.
    bool operator==(const TCHAR* Other) const { return Data == (Other ? Other : u""); }
    bool operator!=(const TCHAR* Other) const { return !(*this == Other); }

    friend FString operator+(const FString& A, const FString& B) { return FString(A.Data + B.Data); }
    // Appends into the left operand's own buffer and moves it out, so a chain such as A + B + C
    // extends one temporary instead of copying the whole text at each step.
    friend FString operator+(FString&& A, const FString& B)
    {
        A.Data += B.Data;
        return std::move(A);
    }
    friend FString operator+(const FString& A, const TCHAR* B) { return A + FString(B); }
    friend FString operator+(FString&& A, const TCHAR* B)
    {
        A.Append(B);
        return std::move(A);
    }
    friend FString operator+(const TCHAR* A, const FString& B) { return FString(A) + B; }
    friend FString operator/(const FString& A, const FString& B)
    {
        FString Result = A;
        Result.PathAppend(B);
        return Result;
    }

    // These let a range-based for walk the string by code unit, so a surrogate pair is visited as
    // two elements.
    auto begin() { return Data.begin(); }
    auto end() { return Data.end(); }
    auto begin() const { return Data.begin(); }
    auto end() const { return Data.end(); }

private:
    std::u16string Data;
};

// Lets a literal stand on the left; swapping the operands reaches the member operator and its
// handling of null.
inline bool operator==(const TCHAR* A, const FString& B)
{
    return B == A;
}
inline bool operator!=(const TCHAR* A, const FString& B)
{
    return B != A;
}

// Allows FString as a key in the standard hash containers. It hashes the same code units that
// operator== compares, so equal strings get equal hashes; a change to one must be matched in the
// other.
template <> struct std::hash<FString>
{
    size_t operator()(const FString& String) const
    {
        return std::hash<std::u16string>()(String.GetStdString());
    }
};

// The branch is picked at compile time from the decayed type. A literal such as u"abc" deduces T
// as an array without const, which decays to plain TCHAR*, hence the tests for both pointer forms.
// The string branches must stay ahead of the general pointer branch, or text would be passed as an
// address.
template <typename T> FPrintfArg FPrintfArg::Make(const T& Value)
{
    FPrintfArg Arg;
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, FString>)
    {
        Arg.Kind = EKind::WideString;
        Arg.WideString = *Value;
    }
    else if constexpr (std::is_same_v<D, const TCHAR*> || std::is_same_v<D, TCHAR*>)
    {
        Arg.Kind = EKind::WideString;
        Arg.WideString = Value;
    }
    else if constexpr (std::is_same_v<D, const ANSICHAR*> || std::is_same_v<D, ANSICHAR*>)
    {
        Arg.Kind = EKind::NarrowString;
        Arg.NarrowString = Value;
    }
    else if constexpr (std::is_floating_point_v<D>)
    {
        Arg.Kind = EKind::Double;
        Arg.Double = static_cast<double>(Value);
    }
    else if constexpr (std::is_enum_v<D> || (std::is_integral_v<D> && std::is_signed_v<D>))
    {
        // Widening keeps the sign, so an int32 of -1 is still -1 in 64 bits. Enums come here
        // whatever their underlying type.
        Arg.Kind = EKind::Signed;
        Arg.Signed = static_cast<int64>(Value);
    }
    else if constexpr (std::is_integral_v<D>)
    {
        // bool also lands here, being integral but not signed, so true becomes 1. A single TCHAR
        // arrives as its code unit value.
        Arg.Kind = EKind::Unsigned;
        Arg.Unsigned = static_cast<uint64>(Value);
    }
    else if constexpr (std::is_pointer_v<D>)
    {
        Arg.Kind = EKind::Pointer;
        Arg.Unsigned = reinterpret_cast<uint64>(Value);
    }
    else
    {
        // The condition depends on T, so it is evaluated only when this branch is instantiated.
        // Pointers were taken by the branch above, which makes it false here and stops the build
        // for types such as a struct passed by value.
        static_assert(std::is_pointer_v<D>, "FString::Printf: unsupported argument type");
    }
    return Arg;
}

// One argument of FString::Format.
struct FStringFormatArg
{
    enum EType : uint8
    {
        Int,
        UInt,
        Double,
        String,
    };
    // Selects the one value field that counts; each constructor sets the tag and its field
    // together.
    EType Type = Int;
    int64 IntValue = 0;
    uint64 UIntValue = 0;
    double DoubleValue = 0.0;
    FString StringValue;

    // The constructors are implicit so that numbers and text can be mixed in one braced argument
    // list.
    FStringFormatArg(const int32 Value) : Type(Int), IntValue(Value) {}
    FStringFormatArg(const int64 Value) : Type(Int), IntValue(Value) {}
    FStringFormatArg(const uint32 Value) : Type(UInt), UIntValue(Value) {}
    FStringFormatArg(const uint64 Value) : Type(UInt), UIntValue(Value) {}
    FStringFormatArg(const float Value) : Type(Double), DoubleValue(Value) {}
    FStringFormatArg(const double Value) : Type(Double), DoubleValue(Value) {}
    FStringFormatArg(FString Value) : Type(String), StringValue(std::move(Value)) {}
    FStringFormatArg(const TCHAR* Value) : Type(String), StringValue(Value) {}
    FStringFormatArg(const ANSICHAR* Value) : Type(String), StringValue(Value) {}
};

// Converters for APIs that take UTF-8 C strings: TCHAR_TO_UTF8(*Name) lives until the end of the statement.
class FTCHARToUTF8
{
public:
    // A null String gives empty text, because the FString constructor accepts null.
    explicit FTCHARToUTF8(const TCHAR* String) : Converted(FString(String).ToUTF8()) {}
    const ANSICHAR* Get() const { return Converted.c_str(); }

private:
    std::string Converted;
};

// Owns the converted text, so the pointer from Get() is valid only as long as this object.
class FUTF8ToTCHAR
{
public:
    explicit FUTF8ToTCHAR(const ANSICHAR* String) : Converted(FString::FromUTF8(String)) {}
    const TCHAR* Get() const { return *Converted; }

private:
    FString Converted;
};

// The macro creates an unnamed converter. Passing the pointer straight to a call works, but a
// pointer kept in a variable dangles once the statement ends.
#define TCHAR_TO_UTF8(Str) (FTCHARToUTF8(Str).Get())
// The same lifetime applies in this direction; copy the text into an FString to keep it longer.
#define UTF8_TO_TCHAR(Str) (FUTF8ToTCHAR(Str).Get())
