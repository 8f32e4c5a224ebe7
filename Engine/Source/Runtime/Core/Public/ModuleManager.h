#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Function.h"
#include "ModuleInterface.h"
#include "NameTypes.h"
#include "PlatformMisc.h"
#include "UniquePtr.h"

// Keeps the modules linked into the program. Modules register at static initialisation and are created and
// started on first LoadModule; ShutdownAllModules shuts them down in the reverse order of loading.
class FModuleManager
{
public:
    using FInitializeModuleFunction = TFunction<IModuleInterface*()>;

    static FModuleManager& Get();

    void RegisterStaticallyLinkedModule(const FName& ModuleName, FInitializeModuleFunction Initializer);

    // Creates and starts the module if it is not loaded yet; null when no module of that name exists.
    IModuleInterface* LoadModule(const FName& ModuleName);
    bool IsModuleLoaded(const FName& ModuleName) const;
    bool ModuleExists(const TCHAR* ModuleName) const;
    // Shuts the module down and frees it; false when it was not loaded.
    bool UnloadModule(const FName& ModuleName);
    void ShutdownAllModules();

    // Names in registration order.
    TArray<FName> GetRegisteredModuleNames() const;

private:
    struct FModuleInfo
    {
        FName Name;
        FInitializeModuleFunction Initializer;
        TUniquePtr<IModuleInterface> Module;
        int32 LoadOrder = -1;
    };

    FModuleInfo* FindInfo(const FName& ModuleName);
    const FModuleInfo* FindInfo(const FName& ModuleName) const;

    TArray<FModuleInfo> Modules;
    int32 NextLoadOrder = 0;
};

// Registers module class T under its name when the program starts.
template <typename ModuleClass> class FStaticallyLinkedModuleRegistrant
{
public:
    explicit FStaticallyLinkedModuleRegistrant(const TCHAR* ModuleName)
    {
        FModuleManager::Get().RegisterStaticallyLinkedModule(
            FName(ModuleName), []() -> IModuleInterface* { return new ModuleClass(); });
    }
};

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName)                                                        \
    static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(TEXT(#ModuleName));

// The one game module of the program: also names the game.
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName)                                 \
    TCHAR GInternalProjectName[64] = TEXT(GameName);                                                         \
    static struct FPrimaryGameTargetName##ModuleName                                                         \
    {                                                                                                        \
        FPrimaryGameTargetName##ModuleName() { FPlatformMisc::SetUBTTargetName(TEXT(GameName)); }            \
    } PrimaryGameTargetName##ModuleName;                                                                     \
    IMPLEMENT_MODULE(ModuleImplClass, ModuleName)
