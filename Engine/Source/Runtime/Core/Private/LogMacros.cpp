/*
 * Sends each log message to stderr, to the innermost FLogCapture, or to both, and ends the process
 * after a fatal one. Captures form a chain: each remembers the one that was active before it and
 * restores it when destroyed, so they must be destroyed in reverse order of creation.
 */
#include "LogMacros.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

DEFINE_LOG_CATEGORY(LogTemp);
DEFINE_LOG_CATEGORY(LogCore);

namespace
{
FLogCapture* GInnermostCapture = nullptr;
std::atomic<int64> GErrorCount{0};
} // namespace

// A line break becomes the four characters \x0a. Bytes from 0x80 up pass unchanged, so UTF-8 text
// stays readable.
std::string FLogOutput::EscapeControlCharacters(const std::string& Text)
{
    std::string Escaped;
    Escaped.reserve(Text.size());
    for (const char Character : Text)
    {
        // Plain char may be signed; without the cast, UTF-8 bytes would be negative and be escaped
        // as control characters.
        const unsigned char Byte = static_cast<unsigned char>(Character);
        if (Byte < 0x20 || Byte == 0x7F)
        {
            static constexpr char Digits[] = "0123456789abcdef";
            Escaped += {'\\', 'x', Digits[Byte >> 4], Digits[Byte & 0xF]};
        }
        else
        {
            Escaped += Character;
        }
    }
    return Escaped;
}

int64 FLogOutput::GetErrorCount()
{
    return GErrorCount.load(std::memory_order_relaxed);
}

const TCHAR* FLogOutput::VerbosityToString(const ELogVerbosity::Type Verbosity)
{
    switch (Verbosity)
    {
    case ELogVerbosity::Fatal:
        return TEXT("Fatal");
    case ELogVerbosity::Error:
        return TEXT("Error");
    case ELogVerbosity::Warning:
        return TEXT("Warning");
    case ELogVerbosity::Display:
        return TEXT("Display");
    case ELogVerbosity::Log:
        return TEXT("Log");
    case ELogVerbosity::Verbose:
        return TEXT("Verbose");
    case ELogVerbosity::VeryVerbose:
        return TEXT("VeryVerbose");
    default:
        return TEXT("NoLogging");
    }
}

void FLogOutput::Write(const FLogCategoryBase& Category, const ELogVerbosity::Type Verbosity,
                       const FString& Message)
{
    // Counted before the capture is looked at, so captured errors raise the count as well.
    if (Verbosity == ELogVerbosity::Fatal || Verbosity == ELogVerbosity::Error)
    {
        GErrorCount.fetch_add(1, std::memory_order_relaxed);
    }
    const bool bCaptured = GInnermostCapture != nullptr;
    if (bCaptured)
    {
        // Only the innermost capture receives the line; outer ones do not see it.
        GInnermostCapture->Lines.Add(FLogLine{FString(Category.GetCategoryName()), Verbosity, Message});
    }
    // A fatal line is printed even when captured without echo, because the abort below would lose
    // the captured copy.
    if (!bCaptured || GInnermostCapture->bEcho || Verbosity == ELogVerbosity::Fatal)
    {
        FString Line = FString(Category.GetCategoryName()) + TEXT(": ");
        // Ordinary levels omit their name: "LogCore: text", but "LogCore: Warning: text".
        if (Verbosity != ELogVerbosity::Display && Verbosity != ELogVerbosity::Log)
        {
            Line += VerbosityToString(Verbosity);
            Line += TEXT(": ");
        }
        Line += Message;
        // A path quoted in a message may hold a line break; the line stays one line.
        std::fprintf(stderr, "%s\n", EscapeControlCharacters(Line.ToUTF8()).c_str());
    }
    if (Verbosity == ELogVerbosity::Fatal)
    {
        // abort need not flush streams, so the last message is pushed out first.
        std::fflush(stderr);
        std::abort();
    }
}

FLogCapture::FLogCapture(const bool bInEcho) : Outer(GInnermostCapture), bEcho(bInEcho)
{
    GInnermostCapture = this;
}

FLogCapture::~FLogCapture()
{
    GInnermostCapture = Outer;
}

bool FLogCapture::Contains(const FString& Text, const ELogVerbosity::Type AtLeast) const
{
    // A lower value is more severe, so AtLeast set to Warning also matches Error and Fatal but not
    // Display.
    return Lines.ContainsByPredicate(
        [&](const FLogLine& Line)
        { return Line.Verbosity <= AtLeast && Line.Message.Contains(Text, ESearchCase::CaseSensitive); });
}

int32 FLogCapture::CountAtLeast(const ELogVerbosity::Type Verbosity) const
{
    int32 Count = 0;
    for (const FLogLine& Line : Lines)
    {
        Count += Line.Verbosity <= Verbosity ? 1 : 0;
    }
    return Count;
}
