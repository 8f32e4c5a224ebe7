#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "NameTypes.h"
#include "Property.h"
#include "UniquePtr.h"
#include "UnrealString.h"

#include <typeinfo>

// What classes and structs share in the registry: a reflected name in a package, a super type and the
// properties in declaration order.
class UStruct
{
public:
    virtual ~UStruct() = default;

    // The reflected name, without the C++ prefix ("MyWidget").
    FName GetFName() const { return Name; }
    FString GetName() const { return Name.ToString(); }
    // "/Script/MyGame"
    const FString& GetPackageName() const { return PackageName; }
    // "/Script/MyGame.MyWidget"
    FString GetPathName() const;
    // The C++ name ("UMyWidget").
    const FString& GetCPPName() const { return CPPName; }

    // The registered super type, or null.
    UStruct* GetSuperStruct() const;
    bool IsChildOf(const UStruct* Other) const;

    // Own properties in declaration order.
    const TArray<TUniquePtr<FProperty>>& GetOwnProperties() const { return Properties; }
    // Every property, the super types' first.
    TArray<const FProperty*> GetAllProperties() const;
    // Searches this type, then its supers.
    const FProperty* FindPropertyByName(const FName& PropertyName) const;

    // Filled by the registrations.
    FName Name;
    FString PackageName;
    FString CPPName;
    const std::type_info* CPPType = nullptr;
    const std::type_info* SuperType = nullptr;
    TArray<TUniquePtr<FProperty>> Properties;
};
