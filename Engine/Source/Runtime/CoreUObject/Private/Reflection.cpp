/*
 * Describes C++ classes, structs, functions and properties at run time and lets callers reach them
 * by name. Registration files a type under its package and its C++ type, in one shared store that
 * the lookups read. A super type is kept as a C++ type and resolved through the registry when
 * asked for, so a search for a property or function walks up from the object's class. Calls and
 * property access by name go through that search to a UFunction or FProperty, with values carried
 * as FReflectedValue. Failures come back as false or null.
 */
#include "Class.h"
#include "Object.h"
#include "Property.h"
#include "ReflectedFunction.h"
#include "ReflectedTypeName.h"
#include "ReflectedValue.h"
#include "ReflectionRegistry.h"
#include "ScriptStruct.h"
#include "Struct.h"

#include "LogMacros.h"

#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <typeindex>

DEFINE_LOG_CATEGORY_STATIC(LogReflection, Log, All);

// ---------------------------------------------------------------------------------------------------------
// Values

bool FReflectedValue::ConvertsTo(const EReflectedValueType Target) const
{
    if (Type == Target)
    {
        return true;
    }
    // Besides an exact match, only these conversions are accepted: the integer 3 can become 3.0,
    // true can become 1.0, and 2 can become true. A float is never narrowed, so 0.5 is refused for
    // an Int32 or Bool target.
    switch (Target)
    {
    case EReflectedValueType::Float:
        return Type == EReflectedValueType::Int32 || Type == EReflectedValueType::Bool;
    case EReflectedValueType::Bool:
        return Type == EReflectedValueType::Int32;
    default:
        return false;
    }
}

// A type with no reading as bool gives false, which looks the same as a stored false; ConvertsTo
// tells the two apart. The other accessors fall back to zero or an empty string in the same way.
bool FReflectedValue::AsBool() const
{
    switch (Type)
    {
    case EReflectedValueType::Bool:
        return BoolValue;
    case EReflectedValueType::Int32:
        return IntValue != 0;
    default:
        return false;
    }
}

int32 FReflectedValue::AsInt() const
{
    switch (Type)
    {
    case EReflectedValueType::Int32:
        return IntValue;
    case EReflectedValueType::Bool:
        return BoolValue ? 1 : 0;
    default:
        return 0;
    }
}

float FReflectedValue::AsFloat() const
{
    switch (Type)
    {
    case EReflectedValueType::Float:
        return FloatValue;
    case EReflectedValueType::Int32:
        // Integers beyond 24 bits may be rounded: 16777217 becomes 16777216.
        return static_cast<float>(IntValue);
    case EReflectedValueType::Bool:
        return BoolValue ? 1.f : 0.f;
    default:
        return 0.f;
    }
}

FVector2D FReflectedValue::AsVector2D() const
{
    return Type == EReflectedValueType::Vector2D ? VectorValue : FVector2D::ZeroVector;
}

FString FReflectedValue::AsString() const
{
    return Type == EReflectedValueType::String ? StringValue : FString();
}

const TCHAR* FReflectedValue::TypeToString(const EReflectedValueType Type)
{
    switch (Type)
    {
    case EReflectedValueType::Bool:
        return TEXT("bool");
    case EReflectedValueType::Int32:
        return TEXT("int32");
    case EReflectedValueType::Float:
        return TEXT("float");
    case EReflectedValueType::Vector2D:
        return TEXT("FVector2D");
    case EReflectedValueType::String:
        return TEXT("FString");
    default:
        return TEXT("none");
    }
}

FString UE::Reflection::DemangledName(const std::type_info& Type)
{
    int Status = 0;
    // With no buffer passed in, the demangler allocates the result with malloc, so it must be
    // copied into the string before free. On failure the raw type name is used, and freeing null
    // does nothing.
    char* Demangled = abi::__cxa_demangle(Type.name(), nullptr, nullptr, &Status);
    FString Result(Status == 0 && Demangled ? Demangled : Type.name());
    std::free(Demangled);
    return Result;
}

// ---------------------------------------------------------------------------------------------------------
// Properties, functions, structs and classes

UClass* FProperty::GetPropertyClass() const
{
    // An unregistered pointee still gets a class made for it, so null means that no pointee type
    // is set.
    return PointeeType ? FReflectionRegistry::Get().GetClassForType(*PointeeType) : nullptr;
}

void* FProperty::GetValuePtr(UObject* Object) const
{
    // Only a property owned by a class can be found from an object; one owned by a plain struct
    // gives null here.
    const UClass* OwnerClass = dynamic_cast<const UClass*>(Owner);
    if (!Object || !OwnerClass || !OwnerClass->CastObject)
    {
        return nullptr;
    }
    // Address works from the owner class's own pointer, which may differ from the UObject pointer
    // under multiple inheritance, so the cast must come first.
    void* Typed = OwnerClass->CastObject(Object);
    return Typed ? Address(Typed) : nullptr;
}

const void* FProperty::GetValuePtr(const UObject* Object) const
{
    return GetValuePtr(const_cast<UObject*>(Object));
}

bool FProperty::SetValue(UObject* Object, const FReflectedValue& Value) const
{
    // False covers a property without a setter, an object that does not have the property, and a
    // value the setter refuses.
    void* ValuePtr = SetAt ? GetValuePtr(Object) : nullptr;
    return ValuePtr && SetAt(ValuePtr, Value);
}

bool FProperty::GetValue(const UObject* Object, FReflectedValue& OutValue) const
{
    const void* ValuePtr = GetAt ? GetValuePtr(Object) : nullptr;
    // OutValue is left as it was on failure.
    if (!ValuePtr)
    {
        return false;
    }
    OutValue = GetAt(ValuePtr);
    return true;
}

bool FProperty::SetObjectValue(UObject* Object, UObject* Value) const
{
    void* ValuePtr = SetObjectAt ? GetValuePtr(Object) : nullptr;
    return ValuePtr && SetObjectAt(ValuePtr, Value);
}

// Null can mean an empty pointer as well as a property that holds no object; IsObjectPointer tells
// them apart.
UObject* FProperty::GetObjectValue(const UObject* Object) const
{
    const void* ValuePtr = GetObjectAt ? GetValuePtr(Object) : nullptr;
    return ValuePtr ? GetObjectAt(ValuePtr) : nullptr;
}

bool UFunction::CanCallWith(const TArray<FReflectedValue>& Args, FString* OutError) const
{
    // The count must match exactly; missing arguments are not filled in.
    if (Args.Num() != ParamTypes.Num())
    {
        if (OutError)
        {
            *OutError = FString::Printf(TEXT("%s takes %d argument(s), %d given"), *GetName(),
                                        ParamTypes.Num(), Args.Num());
        }
        return false;
    }
    for (int32 Index = 0; Index < Args.Num(); ++Index)
    {
        // Stops at the first argument that does not fit. For two float parameters given an Int32
        // and a String, the first passes and the message names argument 2.
        if (!Args[Index].ConvertsTo(ParamTypes[Index]))
        {
            if (OutError)
            {
                *OutError =
                    FString::Printf(TEXT("%s: argument %d is %s, the parameter is %s"), *GetName(), Index + 1,
                                    FReflectedValue::TypeToString(Args[Index].Type), *ParamTypeTexts[Index]);
            }
            return false;
        }
    }
    return true;
}

bool UFunction::Invoke(UObject* Object, const TArray<FReflectedValue>& Args, FString* OutError) const
{
    // The object's class is checked before the arguments, and both before Thunk runs, so a refused
    // call has no effect on the object.
    if (!Object || !Owner || !Owner->IsInstance(Object))
    {
        if (OutError)
        {
            *OutError = FString::Printf(TEXT("%s: the object is not of its class"), *GetName());
        }
        return false;
    }
    if (!CanCallWith(Args, OutError))
    {
        return false;
    }
    Thunk(Object, Args);
    // True says that the call was made, not what the function achieved.
    return true;
}

FString UStruct::GetPathName() const
{
    // For example, /Script/CoreUObject and Object give /Script/CoreUObject.Object, the form that
    // path lookups compare against.
    return PackageName + TEXT(".") + GetName();
}

// Resolved on each call, so a super type may be registered after the types derived from it. Until
// it is registered the result is null and walks up the chain end here.
UStruct* UStruct::GetSuperStruct() const
{
    if (!SuperType)
    {
        return nullptr;
    }
    FReflectionRegistry& Registry = FReflectionRegistry::Get();
    if (UClass* Class = Registry.FindClassByType(*SuperType))
    {
        return Class;
    }
    return Registry.FindStructByType(*SuperType);
}

// A type counts as a child of itself, and a null Other gives false.
bool UStruct::IsChildOf(const UStruct* Other) const
{
    for (const UStruct* Current = this; Current; Current = Current->GetSuperStruct())
    {
        if (Current == Other)
        {
            return true;
        }
    }
    return false;
}

// Inherited properties come first, from the topmost super type down, then this type's own in
// registration order.
TArray<const FProperty*> UStruct::GetAllProperties() const
{
    TArray<const FProperty*> Result;
    if (const UStruct* Super = GetSuperStruct())
    {
        Result = Super->GetAllProperties();
    }
    for (const TUniquePtr<FProperty>& Property : Properties)
    {
        Result.Add(Property.Get());
    }
    return Result;
}

// The search starts at the most derived type, so a property there hides one of the same name in a
// super type.
const FProperty* UStruct::FindPropertyByName(const FName& PropertyName) const
{
    for (const UStruct* Current = this; Current; Current = Current->GetSuperStruct())
    {
        for (const TUniquePtr<FProperty>& Property : Current->Properties)
        {
            if (Property->Name == PropertyName)
            {
                return Property.Get();
            }
        }
    }
    return nullptr;
}

UClass* UClass::GetSuperClass() const
{
    // The cast gives null both when there is no super type and when it is not a class.
    return dynamic_cast<UClass*>(GetSuperStruct());
}

const UFunction* UClass::FindFunctionByName(const FName& FunctionName) const
{
    for (const UClass* Current = this; Current; Current = Current->GetSuperClass())
    {
        for (const TUniquePtr<UFunction>& Function : Current->Functions)
        {
            if (Function->Name == FunctionName)
            {
                return Function.Get();
            }
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Registry

struct FReflectionRegistry::FPrivate
{
    // These arrays own the types; the maps and the package lists hold bare pointers. Each type is
    // allocated on its own, so those pointers stay valid when an array grows.
    TArray<TUniquePtr<FReflectedPackage>> Packages;
    TArray<TUniquePtr<UClass>> Classes;
    TArray<TUniquePtr<UScriptStruct>> Structs;
    std::map<std::type_index, UClass*> ClassesByType;
    std::map<std::type_index, UScriptStruct*> StructsByType;
    // Classes made up for types nobody registered.
    mutable std::map<std::type_index, TUniquePtr<UClass>> IntrinsicClasses;

    FReflectedPackage& FindOrAddPackage(const FString& Name)
    {
        for (const TUniquePtr<FReflectedPackage>& Package : Packages)
        {
            if (Package->Name == Name)
            {
                return *Package;
            }
        }
        Packages.Add(TUniquePtr<FReflectedPackage>(new FReflectedPackage{Name, {}, {}}));
        return *Packages.Last();
    }
};

FReflectionRegistry& FReflectionRegistry::Get()
{
    static FReflectionRegistry Registry;
    return Registry;
}

FReflectionRegistry::FPrivate& FReflectionRegistry::Private() const
{
    // Never destroyed, so that objects destroyed during exit can still ask for their class.
    static FPrivate* const Data = new FPrivate();
    return *Data;
}

// Duplicates are recognised by C++ type, not by name. CPPType must be set, and a refused class is
// destroyed on return because the registry was given ownership of it.
void FReflectionRegistry::RegisterClass(const FString& PackageName, TUniquePtr<UClass> Class)
{
    FPrivate& Data = Private();
    Class->PackageName = PackageName;
    if (Data.ClassesByType.count(std::type_index(*Class->CPPType)))
    {
        UE_LOG(LogReflection, Warning, TEXT("Class %s is registered twice; the first registration stays"),
               *Class->GetName());
        return;
    }
    Data.FindOrAddPackage(PackageName).Classes.Add(Class.Get());
    Data.ClassesByType[std::type_index(*Class->CPPType)] = Class.Get();
    // Moved last, because the move empties Class and the lines above still read it.
    Data.Classes.Add(std::move(Class));
}

// Works as RegisterClass does, with a type map of its own.
void FReflectionRegistry::RegisterStruct(const FString& PackageName, TUniquePtr<UScriptStruct> Struct)
{
    FPrivate& Data = Private();
    Struct->PackageName = PackageName;
    if (Data.StructsByType.count(std::type_index(*Struct->CPPType)))
    {
        UE_LOG(LogReflection, Warning, TEXT("Struct %s is registered twice; the first registration stays"),
               *Struct->GetName());
        return;
    }
    Data.FindOrAddPackage(PackageName).Structs.Add(Struct.Get());
    Data.StructsByType[std::type_index(*Struct->CPPType)] = Struct.Get();
    Data.Structs.Add(std::move(Struct));
}

const FReflectedPackage* FReflectionRegistry::FindPackage(const FString& PackageName) const
{
    for (const TUniquePtr<FReflectedPackage>& Package : Private().Packages)
    {
        if (Package->Name == PackageName)
        {
            return Package.Get();
        }
    }
    return nullptr;
}

TArray<FString> FReflectionRegistry::GetPackageNames() const
{
    TArray<FString> Names;
    for (const TUniquePtr<FReflectedPackage>& Package : Private().Packages)
    {
        Names.Add(Package->Name);
    }
    return Names;
}

namespace
{
// A leading slash selects a comparison with the full path; anything else may match the reflected
// name or the C++ name. When several types share a name, the one registered first is returned.
template <typename T> T* FindByPathOrName(const TArray<TUniquePtr<T>>& Types, const FString& PathOrName)
{
    const bool bIsPath = PathOrName.StartsWith(TEXT("/"));
    for (const TUniquePtr<T>& Type : Types)
    {
        if (bIsPath ? Type->GetPathName() == PathOrName
                    : (Type->GetName() == PathOrName || Type->GetCPPName() == PathOrName))
        {
            return Type.Get();
        }
    }
    return nullptr;
}
} // namespace

// Classes made up by GetClassForType are not in this list, so they cannot be found by name.
UClass* FReflectionRegistry::FindClass(const FString& PathOrName) const
{
    return FindByPathOrName(Private().Classes, PathOrName);
}

UScriptStruct* FReflectionRegistry::FindStruct(const FString& PathOrName) const
{
    return FindByPathOrName(Private().Structs, PathOrName);
}

// Matches the exact type only: a registered base class is not returned in place of an unregistered
// type.
UClass* FReflectionRegistry::FindClassByType(const std::type_info& Type) const
{
    const auto Found = Private().ClassesByType.find(std::type_index(Type));
    return Found == Private().ClassesByType.end() ? nullptr : Found->second;
}

UScriptStruct* FReflectionRegistry::FindStructByType(const std::type_info& Type) const
{
    const auto Found = Private().StructsByType.find(std::type_index(Type));
    return Found == Private().StructsByType.end() ? nullptr : Found->second;
}

// Does not return null. Registered classes are asked first on every call, so one registered after
// a class was made up for its type takes over from then on.
UClass* FReflectionRegistry::GetClassForType(const std::type_info& Type) const
{
    if (UClass* Registered = FindClassByType(Type))
    {
        return Registered;
    }
    // Indexing adds an empty entry the first time, and Made refers to it, so filling Made stores
    // the class for later calls.
    TUniquePtr<UClass>& Made = Private().IntrinsicClasses[std::type_index(Type)];
    if (!Made)
    {
        Made.Reset(new UClass());
        Made->CPPName = UE::Reflection::DemangledName(Type);
        // The reflected name drops the C++ prefix, as registered names do.
        FString ReflectedName = Made->CPPName;
        // UButton becomes Button, while Uber keeps its first letter because the second is lower
        // case. The length check keeps a single-letter name from becoming empty.
        if (ReflectedName.Len() > 1 && (ReflectedName[0] == u'U' || ReflectedName[0] == u'A') &&
            FChar::IsUpper(ReflectedName[1]))
        {
            ReflectedName.RightChopInline(1);
        }
        Made->Name = FName(ReflectedName);
        Made->CPPType = &Type;
        Made->ClassFlags = CLASS_Intrinsic;
        const std::type_info* ExactType = &Type;
        // Captures the pointer, as a type_info cannot be copied but lives until the program ends.
        // Only objects of exactly this type pass, so an object of a derived class is not an
        // instance.
        Made->InstanceTest = [ExactType](const UObject* Object) { return typeid(*Object) == *ExactType; };
    }
    return Made.Get();
}

bool FReflectionRegistry::CallFunctionByName(UObject* Object, const FName& FunctionName,
                                             const TArray<FReflectedValue>& Args, FString* OutError)
{
    if (!Object)
    {
        if (OutError)
        {
            *OutError = TEXT("no object");
        }
        return false;
    }
    // GetClass goes by the object's actual type, so functions of a derived class are found through
    // a base pointer too.
    const UFunction* Function = Object->GetClass()->FindFunctionByName(FunctionName);
    if (!Function)
    {
        if (OutError)
        {
            *OutError = FString::Printf(TEXT("%s has no reflected function %s"),
                                        *Object->GetClass()->GetName(), *FunctionName.ToString());
        }
        return false;
    }
    return Function->Invoke(Object, Args, OutError);
}

bool FReflectionRegistry::SetPropertyByName(UObject* Object, const FName& PropertyName,
                                            const FReflectedValue& Value, FString* OutError)
{
    // A null object is reported in the same way as an unknown property.
    const FProperty* Property = Object ? Object->GetClass()->FindPropertyByName(PropertyName) : nullptr;
    if (!Property)
    {
        if (OutError)
        {
            *OutError = FString::Printf(TEXT("no reflected property %s"), *PropertyName.ToString());
        }
        return false;
    }
    if (!Property->SetValue(Object, Value))
    {
        if (OutError)
        {
            *OutError = FString::Printf(TEXT("%s is %s and cannot take %s"), *PropertyName.ToString(),
                                        *Property->GetCPPType(), FReflectedValue::TypeToString(Value.Type));
        }
        return false;
    }
    return true;
}

// Gives no reason for a failure; OutValue keeps its old contents when the result is false.
bool FReflectionRegistry::GetPropertyByName(const UObject* Object, const FName& PropertyName,
                                            FReflectedValue& OutValue)
{
    const FProperty* Property = Object ? Object->GetClass()->FindPropertyByName(PropertyName) : nullptr;
    return Property && Property->GetValue(Object, OutValue);
}
