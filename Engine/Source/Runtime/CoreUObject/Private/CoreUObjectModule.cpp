/*
 * Hands over a callback that registers UObject and UPackage under /Script/CoreUObject, and gives
 * the module the default implementation.
 */
#include "ModuleManager.h"
#include "Object.h"
#include "Package.h"
#include "ReflectionRegistry.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, CoreUObject)

static FCompiledInRegistrant GRegisterCoreUObject(
    []
    {
        RegisterCompiledInInfo(TEXT("/Script/CoreUObject"),
                               TClassRegistration<UObject>(TEXT("Object"), CLASS_RequiredAPI));
        // Naming UObject as the super type joins UPackage to it in super lookups.
        RegisterCompiledInInfo(TEXT("/Script/CoreUObject"),
                               TClassRegistration<UPackage, UObject>(TEXT("Package"), CLASS_RequiredAPI));
    });
