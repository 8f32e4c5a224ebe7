#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Function.h"
#include "ObjectMacros.h"
#include "ReflectedFunction.h"
#include "Struct.h"
#include "UniquePtr.h"

class UObject;

// A reflected class.
class UClass : public UStruct
{
public:
    bool HasAnyClassFlags(const uint32 Test) const { return (ClassFlags & Test) != 0; }
    UClass* GetSuperClass() const;
    bool IsChildOf(const UClass* Other) const { return UStruct::IsChildOf(Other); }
    template <typename T> bool IsChildOf() const;
    // Whether the object's dynamic type is this class or derives from it.
    bool IsInstance(const UObject* Object) const { return Object && InstanceTest && InstanceTest(Object); }

    // Own functions in registration order.
    const TArray<TUniquePtr<UFunction>>& GetOwnFunctions() const { return Functions; }
    // Searches this class, then its supers.
    const UFunction* FindFunctionByName(const FName& FunctionName) const;

    // A new object of this class (see NewObject); null for abstract or made-up classes.
    bool CanCreateInstance() const { return static_cast<bool>(Factory); }

    // Filled by the registrations.
    EClassFlags ClassFlags = CLASS_None;
    TArray<TUniquePtr<UFunction>> Functions;
    // new T(), for classes that can be instantiated.
    TFunction<UObject*()> Factory;
    // sizeof the class's C++ type; 0 for made-up classes.
    int32 InstanceSize = 0;
    // The object as a pointer to the class's C++ type (as void*), or null when it is not one.
    TFunction<void*(UObject*)> CastObject;
    TFunction<bool(const UObject*)> InstanceTest;
};

// The registered class of T (made up by the registry when T is not registered).
template <typename T> UClass* StaticClass();

template <typename T> bool UClass::IsChildOf() const
{
    return IsChildOf(StaticClass<T>());
}
