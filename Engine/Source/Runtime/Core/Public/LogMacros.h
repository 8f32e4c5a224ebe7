#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "LogCategory.h"
#include "LogVerbosity.h"
#include "UnrealString.h"

#include <string>

// One printed log line.
struct FLogLine
{
    FString Category;
    ELogVerbosity::Type Verbosity = ELogVerbosity::Log;
    FString Message;
};

// The log's output: lines go to stderr as "Category: Verbosity: Message" (no verbosity word for Display and
// Log), or to the innermost live FLogCapture.
struct FLogOutput
{
    static void Write(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity,
                      const FString& Message);
    static const TCHAR* VerbosityToString(ELogVerbosity::Type Verbosity);
    // How many Error and Fatal lines were written since the program started, captured ones included.
    static int64 GetErrorCount();
    // Text with its control characters (a line break, say) written as \xNN, so that a printed message that
    // quotes a path or a value stays on one line.
    static std::string EscapeControlCharacters(const std::string& Text);
};

// Collects the log lines written while it lives (innermost capture wins) instead of printing them, unless
// bEcho is set.
class FLogCapture
{
public:
    explicit FLogCapture(bool bEcho = false);
    ~FLogCapture();
    FLogCapture(const FLogCapture&) = delete;
    FLogCapture& operator=(const FLogCapture&) = delete;

    const TArray<FLogLine>& GetLines() const { return Lines; }
    // Whether a captured message contains the text (case-sensitive), at the given verbosity or more severe.
    bool Contains(const FString& Text, ELogVerbosity::Type AtLeast = ELogVerbosity::All) const;
    int32 CountAtLeast(ELogVerbosity::Type Verbosity) const;

private:
    friend struct FLogOutput;
    TArray<FLogLine> Lines;
    FLogCapture* Outer = nullptr;
    bool bEcho = false;
};

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                    \
    extern struct FLogCategory##CategoryName : public FLogCategoryBase                                       \
    {                                                                                                        \
        constexpr FLogCategory##CategoryName()                                                               \
            : FLogCategoryBase(TEXT(#CategoryName), ELogVerbosity::DefaultVerbosity)                         \
        {                                                                                                    \
        }                                                                                                    \
    } CategoryName;

#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;

#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                     \
    static struct FLogCategory##CategoryName : public FLogCategoryBase                                       \
    {                                                                                                        \
        constexpr FLogCategory##CategoryName()                                                               \
            : FLogCategoryBase(TEXT(#CategoryName), ELogVerbosity::DefaultVerbosity)                         \
        {                                                                                                    \
        }                                                                                                    \
    } CategoryName;

#define UE_LOG(CategoryName, Verbosity, Format, ...)                                                         \
    do                                                                                                       \
    {                                                                                                        \
        if (!(CategoryName).IsSuppressed(ELogVerbosity::Verbosity))                                          \
        {                                                                                                    \
            FLogOutput::Write((CategoryName), ELogVerbosity::Verbosity,                                      \
                              FString::Printf(Format __VA_OPT__(, ) __VA_ARGS__));                           \
        }                                                                                                    \
    } while (false)

// The general category of the engine layer.
DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogCore, Log, All);
