#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Function.h"
#include "NameTypes.h"
#include "ObjectMacros.h"
#include "ReflectedValue.h"
#include "UnrealString.h"

class UObject;
class UClass;

// A reflected member function: its name, flags, parameter types and a thunk that calls it.
class UFunction
{
public:
    using FThunk = TFunction<void(UObject*, const TArray<FReflectedValue>&)>;

    FString GetName() const { return Name.ToString(); }
    bool HasAnyFunctionFlags(const uint32 Test) const { return (Flags & Test) != 0; }

    // Whether the arguments fit the parameters (count and ConvertsTo); OutError says why not.
    bool CanCallWith(const TArray<FReflectedValue>& Args, FString* OutError = nullptr) const;
    // Calls the function on an object of its class; false (without calling) when the object is not one or
    // the arguments do not fit.
    bool Invoke(UObject* Object, const TArray<FReflectedValue>& Args, FString* OutError = nullptr) const;

    // Filled by the registrations.
    FName Name;
    EFunctionFlags Flags = FUNC_None;
    // C++ spelling of each parameter ("const FVector2D&", "FString"), and the simple type it takes.
    TArray<FString> ParamTypeTexts;
    TArray<EReflectedValueType> ParamTypes;
    const UClass* Owner = nullptr;
    FThunk Thunk;
};
