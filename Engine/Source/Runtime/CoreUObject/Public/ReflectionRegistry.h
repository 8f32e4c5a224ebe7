/*
 * Turns typed member pointers into type-erased descriptions of classes and structs, and declares
 * the registry that stores and looks them up. A registration object creates the UClass or
 * UScriptStruct, chained calls add properties and functions whose lambdas remember the C++ types,
 * and RegisterCompiledInInfo passes ownership of the result to the registry. FCompiledInRegistrant
 * runs such calls from the constructor of a static. Later accesses arrive with a plain UObject* or
 * void*, and the stored lambdas cast back before they touch a member or call a function.
 */
#pragma once

#include "Array.h"
#include "Class.h"
#include "CoreTypes.h"
#include "Function.h"
#include "NameTypes.h"
#include "ObjectMacros.h"
#include "ReflectedTypeName.h"
#include "ReflectedValue.h"
#include "ScriptStruct.h"
#include "UniquePtr.h"
#include "UnrealString.h"

#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

class UObject;

// A compiled-in script package ("/Script/MyGame") and the types registered in it, in registration order.
struct FReflectedPackage
{
    FString Name;
    TArray<UClass*> Classes;
    TArray<UScriptStruct*> Structs;
};

// Every reflected package, class and struct of the program. Modules fill it at static initialisation
// (RegisterCompiledInInfo); it is read-only afterwards.
class FReflectionRegistry
{
public:
    static FReflectionRegistry& Get();

    void RegisterClass(const FString& PackageName, TUniquePtr<UClass> Class);
    void RegisterStruct(const FString& PackageName, TUniquePtr<UScriptStruct> Struct);

    const FReflectedPackage* FindPackage(const FString& PackageName) const;
    TArray<FString> GetPackageNames() const;
    // By path ("/Script/MyGame.MyWidget"), by reflected name ("MyWidget") or by C++ name
    // ("UMyWidget"); null when none is registered.
    UClass* FindClass(const FString& PathOrName) const;
    UScriptStruct* FindStruct(const FString& PathOrName) const;
    UClass* FindClassByType(const std::type_info& Type) const;
    UScriptStruct* FindStructByType(const std::type_info& Type) const;
    // The registered class of the type, or one made up for it (flag CLASS_Intrinsic, no super, no members).
    UClass* GetClassForType(const std::type_info& Type) const;

    // Calls a reflected function of the object's class (or its supers) by name.
    static bool CallFunctionByName(UObject* Object, const FName& FunctionName,
                                   const TArray<FReflectedValue>& Args, FString* OutError = nullptr);
    // Sets or reads a simple (bool, int32, float, FVector2D, FString) reflected property by name.
    static bool SetPropertyByName(UObject* Object, const FName& PropertyName, const FReflectedValue& Value,
                                  FString* OutError = nullptr);
    static bool GetPropertyByName(const UObject* Object, const FName& PropertyName,
                                  FReflectedValue& OutValue);

private:
    struct FPrivate;
    // Gives mutable state from a const method, so a lookup declared const, such as
    // GetClassForType, can still add a made-up class.
    FPrivate& Private() const;
};

template <typename T> UClass* StaticClass()
{
    return FReflectionRegistry::Get().GetClassForType(typeid(T));
}
// Uses a plain find, whereas StaticClass goes through GetClassForType and so gets a made-up class
// for an unregistered type.
template <typename T> UScriptStruct* StaticStruct()
{
    return FReflectionRegistry::Get().FindStructByType(typeid(T));
}

namespace UE::Reflection
{
// Builds a property of a member of Container (a class or struct type).
template <typename Container, typename ValueType>
TUniquePtr<FProperty> MakeProperty(const TCHAR* Name, ValueType Container::*Member,
                                   const EPropertyFlags Flags)
{
    TUniquePtr<FProperty> Property(new FProperty());
    Property->Name = FName(Name);
    Property->TypeText = TTypeName<ValueType>::Get();
    Property->Flags = Flags;
    Property->ValueType = ValueTypeOf<ValueType>();
    // static_cast from void* does not adjust the address, so Typed must already point to a
    // Container, as the result of CastObject does. A raw UObject* would be off wherever UObject is
    // not at the start of the object.
    Property->Address = [Member](void* Typed) -> void* { return &(static_cast<Container*>(Typed)->*Member); };
    // For other types SetAt and GetAt stay empty, as the object accessors further down do for
    // non-pointers, so test them before calling.
    if constexpr (ValueTypeOf<ValueType>() != EReflectedValueType::None)
    {
        constexpr EReflectedValueType Type = ValueTypeOf<ValueType>();
        Property->SetAt = [](void* Value, const FReflectedValue& From)
        {
            // Refused before the write, so the old value survives: a string offered to a float
            // property returns false, while int32 3 is stored as 3.0.
            if (!From.ConvertsTo(Type))
            {
                return false;
            }
            ValueType& Target = *static_cast<ValueType*>(Value);
            if constexpr (Type == EReflectedValueType::Bool)
            {
                Target = From.AsBool();
            }
            else if constexpr (Type == EReflectedValueType::Int32)
            {
                Target = From.AsInt();
            }
            else if constexpr (Type == EReflectedValueType::Float)
            {
                Target = From.AsFloat();
            }
            else if constexpr (Type == EReflectedValueType::Vector2D)
            {
                Target = From.AsVector2D();
            }
            else
            {
                Target = From.AsString();
            }
            return true;
        };
        Property->GetAt = [](const void* Value)
        { return FReflectedValue(*static_cast<const ValueType*>(Value)); };
    }
    using FPointerTraits = TObjectPointerTraits<ValueType>;
    if constexpr (FPointerTraits::bIsObjectPointer)
    {
        using Pointee = typename FPointerTraits::PointeeType;
        Property->PointeeType = &typeid(Pointee);
        Property->SetObjectAt = [](void* Value, UObject* Object)
        {
            // Null casts to null and is stored, which clears the pointer; a non-null object of
            // another class also casts to null, and the test on Object tells the two apart.
            Pointee* Typed = dynamic_cast<Pointee*>(Object);
            if (Object && !Typed)
            {
                return false;
            }
            *static_cast<ValueType*>(Value) = Typed;
            return true;
        };
        Property->GetObjectAt = [](const void* Value) -> UObject*
        {
            Pointee* Typed = *static_cast<const ValueType*>(Value);
            return Typed;
        };
    }
    return Property;
}

template <typename T> FString ParamTypeText()
{
    using D = std::remove_cvref_t<T>;
    // Starts from the bare type and puts the reference back: const FVector2D& becomes "FVector2D",
    // then "const FVector2D&"; a by-value FString stays "FString".
    FString Text = TTypeName<D>::Get();
    if constexpr (std::is_reference_v<T>)
    {
        Text = (std::is_const_v<std::remove_reference_t<T>> ? FString(TEXT("const ")) : FString()) + Text +
               TEXT("&");
    }
    return Text;
}

// Returns by value; the temporary lives until the reflected call ends, so it can bind to a const
// reference parameter. A non-const reference parameter fails to compile in CallWithArguments.
template <typename T> std::remove_cvref_t<T> ArgumentAs(const FReflectedValue& Value)
{
    constexpr EReflectedValueType Type = ValueTypeOf<T>();
    static_assert(Type != EReflectedValueType::None,
                  "reflected functions take bool, int32, float, FVector2D or FString parameters");
    if constexpr (Type == EReflectedValueType::Bool)
    {
        return Value.AsBool();
    }
    else if constexpr (Type == EReflectedValueType::Int32)
    {
        return Value.AsInt();
    }
    else if constexpr (Type == EReflectedValueType::Float)
    {
        return Value.AsFloat();
    }
    else if constexpr (Type == EReflectedValueType::Vector2D)
    {
        return Value.AsVector2D();
    }
    else
    {
        return Value.AsString();
    }
}

// Params and Index expand side by side: for (const FVector2D&, int32) the call gets Args[0] as a
// vector and Args[1] as an int. The count is not checked here; the thunk does that first.
template <typename Owner, typename... Params, size_t... Index>
void CallWithArguments(Owner* Object, void (Owner::*Function)(Params...), const TArray<FReflectedValue>& Args,
                       std::index_sequence<Index...>)
{
    (Object->*Function)(ArgumentAs<Params>(Args[static_cast<int32>(Index)])...);
}

// Matches non-const member functions that return void. Parameter texts and types are added left to
// right, so entry i of both arrays describes argument i.
template <typename ClassType, typename Owner, typename... Params>
TUniquePtr<UFunction> MakeFunction(const TCHAR* Name, void (Owner::*Function)(Params...),
                                   const EFunctionFlags Flags)
{
    static_assert(std::is_base_of_v<Owner, ClassType>,
                  "the function must be a member of the class or a base");
    TUniquePtr<UFunction> Result(new UFunction());
    Result->Name = FName(Name);
    Result->Flags = Flags;
    (Result->ParamTypeTexts.Add(ParamTypeText<Params>()), ...);
    (Result->ParamTypes.Add(ValueTypeOf<Params>()), ...);
    Result->Thunk = [Function](UObject* Object, const TArray<FReflectedValue>& Args)
    {
        // Null or an object of another class leaves Typed null, and the call is then skipped
        // without a report, as it is on a wrong count. Argument types are not tested here: one
        // that does not convert arrives as the target type's zero.
        ClassType* Typed = dynamic_cast<ClassType*>(Object);
        if (Typed && Args.Num() == static_cast<int32>(sizeof...(Params)))
        {
            // Function may belong to a base of ClassType, so the object is passed as the Owner
            // that the member pointer names.
            CallWithArguments<Owner>(static_cast<Owner*>(Typed), Function, Args,
                                     std::index_sequence_for<Params...>());
        }
    };
    return Result;
}
} // namespace UE::Reflection

// Describes one class for RegisterCompiledInInfo:
//   TClassRegistration<UMyWidget, UUserWidget>(TEXT("MyWidget"), CLASS_RequiredAPI)
//       .Property(TEXT("ClickSound"), &UMyWidget::ClickSound, CPF_Edit | CPF_ReadWrite | CPF_Protected)
//       .Function(TEXT("OnClicked"), &UMyWidget::OnClicked, FUNC_Final | FUNC_Native | ...)
// SuperType void means a class without a registered super. Properties and functions keep the order of the
// calls.
template <typename ClassType, typename SuperType = void> class TClassRegistration
{
public:
    explicit TClassRegistration(const TCHAR* ReflectedName, const EClassFlags Flags = CLASS_None,
                                const TCHAR* CPPName = nullptr)
        : Class(new UClass())
    {
        static_assert(std::is_void_v<SuperType> || std::is_base_of_v<SuperType, ClassType>,
                      "the super type must be a base of the class");
        Class->Name = FName(ReflectedName);
        Class->CPPName = CPPName ? FString(CPPName) : UE::Reflection::DemangledName(typeid(ClassType));
        Class->CPPType = &typeid(ClassType);
        Class->InstanceSize = static_cast<int32>(sizeof(ClassType));
        // Stored as a type, not as a UClass pointer, so the super may be registered later: the
        // order of static initialisation across source files is not fixed.
        Class->SuperType = std::is_void_v<SuperType> ? nullptr : &typeid(SuperType);
        Class->ClassFlags = static_cast<EClassFlags>(Flags | CLASS_Native);
        // The factory lambda would not compile for an abstract class or one without a public
        // default constructor, so this is tested at compile time. Without a factory
        // CanCreateInstance is false.
        if constexpr (!std::is_abstract_v<ClassType> && std::is_default_constructible_v<ClassType>)
        {
            if ((Flags & CLASS_Abstract) == 0)
            {
                Class->Factory = []() -> UObject* { return new ClassType(); };
            }
        }
        // Gives the address of the ClassType part, which the Address lambdas of this class's
        // properties expect; null when the object is null or of another class.
        Class->CastObject = [](UObject* Object) -> void*
        { return static_cast<void*>(dynamic_cast<ClassType*>(Object)); };
        Class->InstanceTest = [](const UObject* Object)
        { return dynamic_cast<const ClassType*>(Object) != nullptr; };
    }

    // Owner is deduced apart from ClassType because &UMyWidget::Member has the base's member
    // pointer type when Member is inherited.
    template <typename Owner, typename ValueType>
    TClassRegistration& Property(const TCHAR* Name, ValueType Owner::*Member, const EPropertyFlags Flags)
    {
        static_assert(std::is_base_of_v<Owner, ClassType>,
                      "the property must be a member of the class or a base");
        // The conversion to a ClassType member pointer accounts for where the base lies within
        // ClassType, so Address can start from a ClassType address.
        TUniquePtr<FProperty> NewProperty = UE::Reflection::MakeProperty<ClassType, ValueType>(
            Name, static_cast<ValueType ClassType::*>(Member), Flags);
        // Stays valid after Build: the unique pointer moves, but the UClass stays where it is on
        // the heap.
        NewProperty->Owner = Class.Get();
        Class->Properties.Add(std::move(NewProperty));
        return *this;
    }

    // Bounds the values a script may give the property registered last.
    TClassRegistration& ScriptRange(const double Min, const double Max)
    {
        // Needs a Property call before it, since it edits the last entry. Both bounds are
        // included: with ScriptRange(0, 10), 10 passes IsInScriptRange and 10.5 does not. SetAt
        // does not look at the range.
        FProperty& Last = *Class->Properties.Last();
        Last.ScriptMin = Min;
        Last.ScriptMax = Max;
        return *this;
    }

    template <typename Owner, typename... Params>
    TClassRegistration& Function(const TCHAR* Name, void (Owner::*Member)(Params...),
                                 const EFunctionFlags Flags)
    {
        TUniquePtr<UFunction> NewFunction = UE::Reflection::MakeFunction<ClassType>(Name, Member, Flags);
        NewFunction->Owner = Class.Get();
        Class->Functions.Add(std::move(NewFunction));
        return *this;
    }

    // Hands over the class and leaves this object empty, so it has to come last: a Property or
    // Function call afterwards would dereference null.
    TUniquePtr<UClass> Build() { return std::move(Class); }

private:
    TUniquePtr<UClass> Class;
};

// Describes one struct for RegisterCompiledInInfo.
template <typename StructType> class TStructRegistration
{
public:
    // Records no factory, cast or super type, as the class version does: struct values are reached
    // through GetValuePtrInStruct, which takes the address of the struct itself.
    explicit TStructRegistration(const TCHAR* ReflectedName, const EStructFlags Flags = STRUCT_NoFlags,
                                 const TCHAR* CPPName = nullptr)
        : Struct(new UScriptStruct())
    {
        Struct->Name = FName(ReflectedName);
        Struct->CPPName = CPPName ? FString(CPPName) : UE::Reflection::DemangledName(typeid(StructType));
        Struct->CPPType = &typeid(StructType);
        Struct->StructFlags = static_cast<EStructFlags>(Flags | STRUCT_Native);
        Struct->Size = static_cast<int32>(sizeof(StructType));
    }

    template <typename Owner, typename ValueType>
    TStructRegistration& Property(const TCHAR* Name, ValueType Owner::*Member, const EPropertyFlags Flags)
    {
        static_assert(std::is_base_of_v<Owner, StructType>,
                      "the property must be a member of the struct or a base");
        TUniquePtr<FProperty> NewProperty = UE::Reflection::MakeProperty<StructType, ValueType>(
            Name, static_cast<ValueType StructType::*>(Member), Flags);
        NewProperty->Owner = Struct.Get();
        Struct->Properties.Add(std::move(NewProperty));
        return *this;
    }

    TUniquePtr<UScriptStruct> Build() { return std::move(Struct); }

private:
    TUniquePtr<UScriptStruct> Struct;
};

// Registers one class or one struct (a TClassRegistration or TStructRegistration) in a package, made on first
// use.
template <typename RegistrationType>
requires requires(RegistrationType& R)
{
    R.Build();
}
// A chained registration ends in an lvalue reference to a temporary, since Property and Function
// return *this. The temporary lives to the end of the full expression, so it is still there when
// Build runs.
void RegisterCompiledInInfo(const TCHAR* PackageName, RegistrationType&& Registration)
{
    auto Built = Registration.Build();
    // The type Build returns picks the registry call; a result other than a UClass pointer is
    // taken as a struct.
    if constexpr (std::is_same_v<decltype(Built), TUniquePtr<UClass>>)
    {
        FReflectionRegistry::Get().RegisterClass(FString(PackageName), std::move(Built));
    }
    else
    {
        FReflectionRegistry::Get().RegisterStruct(FString(PackageName), std::move(Built));
    }
}

// Runs a registration function at static initialisation:
//   static FCompiledInRegistrant GRegisterMyGame([] { RegisterCompiledInInfo(...); ... });
struct FCompiledInRegistrant
{
    // A registrant is a static that is never copied, so the template cannot stand in for a copy.
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload)
    template <typename FunctionType> explicit FCompiledInRegistrant(FunctionType&& Register) { Register(); }
};
