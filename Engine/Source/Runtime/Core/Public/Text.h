#pragma once

#include "CoreTypes.h"
#include "NameTypes.h"
#include "UnrealString.h"

// Display text. No localisation here: it is a string with the engine's text API.
class FText
{
public:
    FText() = default;

    static FText FromString(const FString& String)
    {
        FText Text;
        Text.Content = String;
        return Text;
    }
    static FText FromString(FString&& String)
    {
        FText Text;
        Text.Content = std::move(String);
        return Text;
    }
    // Plain decimal digits: no group separators.
    static FText AsNumber(const int32 Value) { return FromString(FString::FromInt(Value)); }
    static FText AsNumber(const float Value) { return FromString(FString::SanitizeFloat(Value, 0)); }
    static FText AsNumber(const double Value) { return FromString(FString::SanitizeFloat(Value, 0)); }

    const FString& ToString() const { return Content; }
    bool IsEmpty() const { return Content.IsEmpty(); }
    bool IdenticalTo(const FText& Other) const { return Content.Equals(Other.Content); }

private:
    FString Content;
};
