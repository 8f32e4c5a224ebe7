/*
 * Builds texts from numbers and patterns by way of FString; arguments are flattened to strings
 * first, so FString::Format sees only string arguments.
 */
#include "Text.h"

FText FText::AsNumber(const int64 Value)
{
    return FromString(FString::Printf(TEXT("%lld"), static_cast<long long>(Value)));
}

FText FText::Format(const FText& Pattern, const TArray<FText>& Arguments)
{
    FStringFormatOrderedArguments Ordered;
    for (const FText& Argument : Arguments)
    {
        Ordered.Add(FStringFormatArg(Argument.ToString()));
    }
    return FromString(FString::Format(*Pattern.ToString(), Ordered));
}
