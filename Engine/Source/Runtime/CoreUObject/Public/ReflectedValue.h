#pragma once

#include "CoreTypes.h"
#include "UnrealString.h"
#include "Vector2D.h"

enum class EReflectedValueType : uint8
{
    None,
    Bool,
    Int32,
    Float,
    Vector2D,
    String,
};

// An argument of a reflected call or the value of a simple reflected property.
struct FReflectedValue
{
    EReflectedValueType Type = EReflectedValueType::None;
    bool BoolValue = false;
    int32 IntValue = 0;
    float FloatValue = 0.f;
    FVector2D VectorValue;
    FString StringValue;

    FReflectedValue() = default;
    FReflectedValue(const bool Value) : Type(EReflectedValueType::Bool), BoolValue(Value) {}
    FReflectedValue(const int32 Value) : Type(EReflectedValueType::Int32), IntValue(Value) {}
    FReflectedValue(const float Value) : Type(EReflectedValueType::Float), FloatValue(Value) {}
    FReflectedValue(const double Value)
        : Type(EReflectedValueType::Float), FloatValue(static_cast<float>(Value))
    {
    }
    FReflectedValue(const FVector2D& Value) : Type(EReflectedValueType::Vector2D), VectorValue(Value) {}
    FReflectedValue(const FString& Value) : Type(EReflectedValueType::String), StringValue(Value) {}
    FReflectedValue(const TCHAR* Value) : Type(EReflectedValueType::String), StringValue(Value) {}

    // Whether the value can be passed where Target is expected: the same type, or an int32 / bool where a
    // float is expected, or an int32 where a bool is expected.
    bool ConvertsTo(EReflectedValueType Target) const;
    // Converted values (the target type's zero when ConvertsTo is false).
    bool AsBool() const;
    int32 AsInt() const;
    float AsFloat() const;
    FVector2D AsVector2D() const;
    FString AsString() const;

    static const TCHAR* TypeToString(EReflectedValueType Type);
};
