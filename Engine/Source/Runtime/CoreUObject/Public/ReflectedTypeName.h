/*
 * Answers at compile time what the registry records about a C++ type: how it is spelled, which
 * simple value type holds it, and whether it points to an object class. The three templates keep
 * no state; registrations instantiate them with the type of a member or parameter. Spellings are
 * composed recursively from the outermost wrapper inwards. A type without a case of its own falls
 * back to its demangled name, to None or to not being an object pointer.
 */
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "NameTypes.h"
#include "ObjectPtr.h"
#include "ReflectedValue.h"
#include "Text.h"
#include "UnrealString.h"
#include "Vector2D.h"

#include <type_traits>
#include <typeinfo>

class UObject;

namespace UE::Reflection
{
// The C++ spelling of a type as the registry shows it ("float", "TObjectPtr<USoundBase>", "UTextBlock*").
FString DemangledName(const std::type_info& Type);

// typeid on a class needs its full definition, so a type that is merely forward-declared does not
// compile here, not even as the pointee of a pointer.
template <typename T> struct TTypeName
{
    static FString Get() { return DemangledName(typeid(T)); }
};
template <> struct TTypeName<bool>
{
    static FString Get() { return TEXT("bool"); }
};
// The sized integers are aliases, so typeid sees the built-in type behind them; fixed texts keep
// the engine's spelling.
template <> struct TTypeName<int8>
{
    static FString Get() { return TEXT("int8"); }
};
template <> struct TTypeName<uint8>
{
    static FString Get() { return TEXT("uint8"); }
};
template <> struct TTypeName<int16>
{
    static FString Get() { return TEXT("int16"); }
};
template <> struct TTypeName<uint16>
{
    static FString Get() { return TEXT("uint16"); }
};
template <> struct TTypeName<int32>
{
    static FString Get() { return TEXT("int32"); }
};
template <> struct TTypeName<uint32>
{
    static FString Get() { return TEXT("uint32"); }
};
template <> struct TTypeName<int64>
{
    static FString Get() { return TEXT("int64"); }
};
template <> struct TTypeName<uint64>
{
    static FString Get() { return TEXT("uint64"); }
};
template <> struct TTypeName<float>
{
    static FString Get() { return TEXT("float"); }
};
template <> struct TTypeName<double>
{
    static FString Get() { return TEXT("double"); }
};
template <> struct TTypeName<FString>
{
    static FString Get() { return TEXT("FString"); }
};
template <> struct TTypeName<FName>
{
    static FString Get() { return TEXT("FName"); }
};
template <> struct TTypeName<FText>
{
    static FString Get() { return TEXT("FText"); }
};
template <> struct TTypeName<FVector2D>
{
    static FString Get() { return TEXT("FVector2D"); }
};
// A const UTextBlock* matches here with T as const UTextBlock: the const case below supplies
// "const UTextBlock" and this one adds the star.
template <typename T> struct TTypeName<T*>
{
    static FString Get() { return TTypeName<T>::Get() + TEXT("*"); }
};
template <typename T> struct TTypeName<const T>
{
    static FString Get() { return FString(TEXT("const ")) + TTypeName<T>::Get(); }
};
template <typename T> struct TTypeName<TObjectPtr<T>>
{
    static FString Get() { return FString(TEXT("TObjectPtr<")) + TTypeName<T>::Get() + TEXT(">"); }
};
template <typename T> struct TTypeName<TArray<T>>
{
    static FString Get() { return FString(TEXT("TArray<")) + TTypeName<T>::Get() + TEXT(">"); }
};

// The simple value type of a C++ type, None for the others.
template <typename T> constexpr EReflectedValueType ValueTypeOf()
{
    using D = std::remove_cvref_t<T>;
    // The match is exact once const and references are stripped: const FVector2D& gives Vector2D,
    // but double gives None even though FReflectedValue can be built from one.
    if constexpr (std::is_same_v<D, bool>)
    {
        return EReflectedValueType::Bool;
    }
    else if constexpr (std::is_same_v<D, int32>)
    {
        return EReflectedValueType::Int32;
    }
    else if constexpr (std::is_same_v<D, float>)
    {
        return EReflectedValueType::Float;
    }
    else if constexpr (std::is_same_v<D, FVector2D>)
    {
        return EReflectedValueType::Vector2D;
    }
    else if constexpr (std::is_same_v<D, FString>)
    {
        return EReflectedValueType::String;
    }
    else
    {
        return EReflectedValueType::None;
    }
}

// Object pointer types (T* or TObjectPtr<T> with T an object class).
template <typename T> struct TObjectPointerTraits
{
    static constexpr bool bIsObjectPointer = false;
    using PointeeType = void;
};
template <typename T> struct TObjectPointerTraits<T*>
{
    // The base test needs T to be complete when T is a class; for float* and the like it is simply
    // false.
    static constexpr bool bIsObjectPointer = std::is_base_of_v<UObject, T>;
    using PointeeType = T;
};
template <typename T> struct TObjectPointerTraits<TObjectPtr<T>>
{
    static constexpr bool bIsObjectPointer = std::is_base_of_v<UObject, T>;
    using PointeeType = T;
};
} // namespace UE::Reflection
