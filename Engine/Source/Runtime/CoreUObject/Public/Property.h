#pragma once

#include "CoreTypes.h"
#include "Function.h"
#include "NameTypes.h"
#include "ObjectMacros.h"
#include "ReflectedValue.h"
#include "UnrealString.h"

#include <limits>
#include <typeinfo>

class UObject;
class UClass;
class UStruct;

// A reflected member variable of a class or struct.
class FProperty
{
public:
    FName GetFName() const { return Name; }
    FString GetName() const { return Name.ToString(); }
    // The C++ spelling of the type, e.g. "float", "TObjectPtr<USoundBase>", "UTextBlock*", "FSlateBrush".
    const FString& GetCPPType() const { return TypeText; }
    bool HasAnyPropertyFlags(const uint32 Test) const { return (Flags & Test) != 0; }
    bool HasAllPropertyFlags(const uint32 Test) const { return (Flags & Test) == Test; }
    // Bool, Int32, Float, Vector2D or String for the simple types, None for the rest.
    EReflectedValueType GetValueType() const { return ValueType; }
    // For a UObject pointer (T* or TObjectPtr<T>): the registered class of T (made up when T is not
    // registered).
    bool IsObjectPointer() const { return PointeeType != nullptr; }
    UClass* GetPropertyClass() const;

    // The address of the value in an object of the owning class (null when the object is not one).
    void* GetValuePtr(UObject* Object) const;
    const void* GetValuePtr(const UObject* Object) const;
    // The address of the value in an instance of the owning struct.
    void* GetValuePtrInStruct(void* StructData) const { return Address(StructData); }

    // Simple values: false when the property's type is not a simple one or the value does not convert.
    bool SetValue(UObject* Object, const FReflectedValue& Value) const;
    bool GetValue(const UObject* Object, FReflectedValue& OutValue) const;
    // Object pointers: SetObjectValue is false when the object is not of the pointer's type (null is
    // allowed).
    bool SetObjectValue(UObject* Object, UObject* Value) const;
    UObject* GetObjectValue(const UObject* Object) const;

    // The numbers a script may set a simple numeric property to; unbounded unless the registration gives a
    // range (tuning the game can only handle up to some size, say).
    bool IsInScriptRange(const double Value) const { return Value >= ScriptMin && Value <= ScriptMax; }

    // Filled by the registrations (ReflectionRegistry.h).
    FName Name;
    FString TypeText;
    EPropertyFlags Flags = CPF_None;
    EReflectedValueType ValueType = EReflectedValueType::None;
    const UStruct* Owner = nullptr;
    const std::type_info* PointeeType = nullptr;
    double ScriptMin = -std::numeric_limits<double>::infinity();
    double ScriptMax = std::numeric_limits<double>::infinity();
    // From the typed container (the owner's C++ type) to the value.
    TFunction<void*(void*)> Address;
    TFunction<bool(void*, const FReflectedValue&)> SetAt;
    TFunction<FReflectedValue(const void*)> GetAt;
    TFunction<bool(void*, UObject*)> SetObjectAt;
    TFunction<UObject*(const void*)> GetObjectAt;
};
