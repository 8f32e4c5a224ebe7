#pragma once

#include "CoreTypes.h"

#include <type_traits>

// Reflection markers. The declarations they mark are registered by hand with the reflection registry
// (ReflectionRegistry.h), so the markers themselves expand to nothing. They take no specifiers: the flags live
// in the registrations alone, and the test support checks the marked members against the registered ones.
#define UCLASS(...)
#define USTRUCT(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define GENERATED_BODY(...)

// Per-object state.
enum EObjectFlags : uint32
{
    RF_NoFlags = 0,
    // Flagged for destruction: IsValid is false, weak pointers no longer resolve.
    RF_MarkAsGarbage = 1u << 1,
    // The destructor has started.
    RF_BeginDestroyed = 1u << 2,
};

inline EObjectFlags operator|(const EObjectFlags A, const EObjectFlags B)
{
    return static_cast<EObjectFlags>(static_cast<uint32>(A) | static_cast<uint32>(B));
}

// Class flags of the registry.
enum EClassFlags : uint32
{
    CLASS_None = 0,
    CLASS_Abstract = 1u << 0,
    // Exported from its module (the module's API macro).
    CLASS_RequiredAPI = 1u << 1,
    CLASS_Native = 1u << 3,
    // Made up by the registry for a type that nobody registered.
    CLASS_Intrinsic = 1u << 4,
};

enum EStructFlags : uint32
{
    STRUCT_NoFlags = 0,
    STRUCT_RequiredAPI = 1u << 0,
    STRUCT_Native = 1u << 1,
};

// Property flags of the registry.
enum EPropertyFlags : uint32
{
    CPF_None = 0,
    // Editable on defaults and instances (EditAnywhere).
    CPF_Edit = 1u << 0,
    // Visible to the design's logic (BlueprintReadOnly or BlueprintReadWrite).
    CPF_BlueprintVisible = 1u << 1,
    // Visible but not writable (BlueprintReadOnly).
    CPF_BlueprintReadOnly = 1u << 2,
    // Bound by name to a widget or animation of the design (BindWidget, BindWidgetAnim).
    CPF_Bound = 1u << 3,
    CPF_Transient = 1u << 4,
    CPF_NativeAccessSpecifierPublic = 1u << 5,
    CPF_NativeAccessSpecifierProtected = 1u << 6,
    // Shorthands used by registrations.
    CPF_ReadWrite = CPF_BlueprintVisible,
    CPF_ReadOnly = CPF_BlueprintVisible | CPF_BlueprintReadOnly,
    CPF_Public = CPF_NativeAccessSpecifierPublic,
    CPF_Protected = CPF_NativeAccessSpecifierProtected,
};

enum EFunctionFlags : uint32
{
    FUNC_None = 0,
    FUNC_Final = 1u << 0,
    FUNC_Native = 1u << 1,
    FUNC_BlueprintCallable = 1u << 2,
    FUNC_Public = 1u << 3,
    FUNC_Protected = 1u << 4,
};

// Lets the flag enums combine with | in registrations.
template <typename EnumType>
requires(std::is_same_v<EnumType, EClassFlags> || std::is_same_v<EnumType, EStructFlags> ||
         std::is_same_v<EnumType, EPropertyFlags> ||
         std::is_same_v<EnumType, EFunctionFlags>) constexpr EnumType
operator|(const EnumType A, const EnumType B)
{
    return static_cast<EnumType>(static_cast<uint32>(A) | static_cast<uint32>(B));
}
