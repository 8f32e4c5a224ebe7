#include "Text.h"

FText FText::AsNumber(const int64 Value)
{
    return FromString(FString::Printf(TEXT("%lld"), static_cast<long long>(Value)));
}

const FText& FText::GetEmpty()
{
    static const FText Empty;
    return Empty;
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

bool FText::IsEmptyOrWhitespace() const
{
    for (const TCHAR C : Content)
    {
        if (!FChar::IsWhitespace(C))
        {
            return false;
        }
    }
    return true;
}
