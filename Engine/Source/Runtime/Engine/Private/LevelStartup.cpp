/*
 * Keeps a list of startup functions, run on a world in the order of registration, and one
 * replaceable reporter that supplies the trace report as text.
 */
#include "LevelStartup.h"
#include "GameTrace.h"

#include <cmath>
#include <cstdio>

namespace
{
TArray<FLevelStartup::FStartupFunction>& Startups()
{
    // A function-local static exists from its first use, so static initialisers elsewhere can
    // register early.
    static TArray<FLevelStartup::FStartupFunction> Functions;
    return Functions;
}

TFunction<FString()>& Reporter()
{
    static TFunction<FString()> Function;
    return Function;
}
} // namespace

void FLevelStartup::Register(FStartupFunction Startup)
{
    Startups().Add(std::move(Startup));
}

bool FLevelStartup::Run(UWorld& World)
{
    for (const FStartupFunction& Startup : Startups())
    {
        Startup(World);
    }
    // True means that something was registered, not that it succeeded.
    return !Startups().IsEmpty();
}

bool FLevelStartup::IsRegistered()
{
    return !Startups().IsEmpty();
}

void FLevelStartup::ClearForTests()
{
    Startups().Empty();
}

void FGameTrace::SetReporter(TFunction<FString()> InReporter)
{
    Reporter() = std::move(InReporter);
}

bool FGameTrace::HasReporter()
{
    return static_cast<bool>(Reporter());
}

FString FGameTrace::Report()
{
    return Reporter() ? Reporter()() : FString(TEXT("{}"));
}

FString FGameTrace::Number(const double Value, const int32 Decimals)
{
    if (!std::isfinite(Value))
    {
        // JSON has no infinity or NaN.
        return FString(TEXT("null"));
    }
    // The longest result is a sign, 309 digits, a point and 17 decimals: 328 characters and the
    // terminator.
    char Text[400];
    std::snprintf(Text, sizeof(Text), "%.*f", FMath::Clamp(Decimals, 0, 17), Value);
    return FString(Text);
}
