/*
 * Keeps a table of named modules and starts and stops them on request. Registration stores only a
 * name and an initializer; the first LoadModule call creates the module object and starts it, and
 * later calls return that same object. Load numbers record the order of starting, so that
 * ShutdownAllModules can unload in reverse.
 */
#include "ModuleManager.h"

#include "LogMacros.h"

FModuleManager& FModuleManager::Get()
{
    static FModuleManager Manager;
    return Manager;
}

void FModuleManager::RegisterStaticallyLinkedModule(const FName& ModuleName,
                                                    FInitializeModuleFunction Initializer)
{
    if (FModuleInfo* Existing = FindInfo(ModuleName))
    {
        UE_LOG(LogCore, Warning, TEXT("Module %s is registered twice; the later registration wins"),
               *ModuleName.ToString());
        // A module that is already loaded keeps running; the new initializer serves the next load.
        Existing->Initializer = std::move(Initializer);
        return;
    }
    FModuleInfo& Info = Modules.AddDefaulted_GetRef();
    Info.Name = ModuleName;
    Info.Initializer = std::move(Initializer);
}

FModuleManager::FModuleInfo* FModuleManager::FindInfo(const FName& ModuleName)
{
    return Modules.FindByPredicate([&](const FModuleInfo& Info) { return Info.Name == ModuleName; });
}

const FModuleManager::FModuleInfo* FModuleManager::FindInfo(const FName& ModuleName) const
{
    return Modules.FindByPredicate([&](const FModuleInfo& Info) { return Info.Name == ModuleName; });
}

IModuleInterface* FModuleManager::LoadModule(const FName& ModuleName)
{
    FModuleInfo* Info = FindInfo(ModuleName);
    if (!Info)
    {
        UE_LOG(LogCore, Warning, TEXT("No module named %s is linked into this program"),
               *ModuleName.ToString());
        return nullptr;
    }
    if (!Info->Module)
    {
        // The object is stored before StartupModule runs, so a nested LoadModule of the same name
        // returns it instead of creating another.
        Info->Module.Reset(Info->Initializer());
        Info->LoadOrder = NextLoadOrder++;
        Info->Module->StartupModule();
    }
    return Info->Module.Get();
}

bool FModuleManager::IsModuleLoaded(const FName& ModuleName) const
{
    const FModuleInfo* Info = FindInfo(ModuleName);
    return Info && Info->Module;
}

bool FModuleManager::ModuleExists(const TCHAR* ModuleName) const
{
    return FindInfo(FName(ModuleName)) != nullptr;
}

bool FModuleManager::UnloadModule(const FName& ModuleName)
{
    FModuleInfo* Info = FindInfo(ModuleName);
    if (!Info || !Info->Module)
    {
        return false;
    }
    Info->Module->PreUnloadCallback();
    Info->Module->ShutdownModule();
    Info->Module.Reset();
    // The entry stays registered, so the module can be loaded again and then gets a new, higher
    // number.
    Info->LoadOrder = -1;
    return true;
}

void FModuleManager::ShutdownAllModules()
{
    // Each pass unloads the module with the highest number, so 0, 1, 2 go as 2, 1, 0. Searching
    // afresh takes in whatever a shutdown callback loaded or unloaded.
    for (;;)
    {
        FModuleInfo* Latest = nullptr;
        for (FModuleInfo& Info : Modules)
        {
            if (Info.Module && (!Latest || Info.LoadOrder > Latest->LoadOrder))
            {
                Latest = &Info;
            }
        }
        if (!Latest)
        {
            break;
        }
        UnloadModule(Latest->Name);
    }
}

TArray<FName> FModuleManager::GetRegisteredModuleNames() const
{
    TArray<FName> Names;
    for (const FModuleInfo& Info : Modules)
    {
        Names.Add(Info.Name);
    }
    return Names;
}
