/*
 * Hands a static registrant a callback that records the engine's native classes under a single
 * script package. Each entry pairs a C++ class with its parent class, gives the reflected name
 * without the U or A prefix, and sets the class flags. Parents are listed before their children,
 * so a new entry belongs somewhere below its parent's.
 */
#include "EngineMinimal.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, Engine)

static FCompiledInRegistrant GRegisterEngine(
    []
    {
        const TCHAR* Package = TEXT("/Script/Engine");
        RegisterCompiledInInfo(Package,
                               TClassRegistration<UTexture2D, UObject>(TEXT("Texture2D"), CLASS_RequiredAPI));
        // Marked abstract because it serves as a base: USoundWave below is the concrete sound
        // registered on top of it.
        RegisterCompiledInInfo(Package, TClassRegistration<USoundBase, UObject>(
                                            TEXT("SoundBase"), CLASS_RequiredAPI | CLASS_Abstract));
        RegisterCompiledInInfo(
            Package, TClassRegistration<USoundWave, USoundBase>(TEXT("SoundWave"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(Package, TClassRegistration<UDataAsset, UObject>(
                                            TEXT("DataAsset"), CLASS_RequiredAPI | CLASS_Abstract));
        // Must stay above the two function libraries at the end of the list, which name it as
        // their parent.
        RegisterCompiledInInfo(Package,
                               TClassRegistration<UBlueprintFunctionLibrary, UObject>(
                                   TEXT("BlueprintFunctionLibrary"), CLASS_RequiredAPI | CLASS_Abstract));
        // The parent of both the game mode and the player controller, so it is registered ahead of
        // them.
        RegisterCompiledInInfo(Package,
                               TClassRegistration<AActor, UObject>(TEXT("Actor"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(
            Package, TClassRegistration<AGameModeBase, AActor>(TEXT("GameModeBase"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(Package, TClassRegistration<APlayerController, AActor>(
                                            TEXT("PlayerController"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(
            Package, TClassRegistration<UInputComponent, UObject>(TEXT("InputComponent"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(Package,
                               TClassRegistration<UWorld, UObject>(TEXT("World"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(Package, TClassRegistration<UGameViewportClient, UObject>(
                                            TEXT("GameViewportClient"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(Package, TClassRegistration<UGameplayStatics, UBlueprintFunctionLibrary>(
                                            TEXT("GameplayStatics"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(Package, TClassRegistration<UKismetSystemLibrary, UBlueprintFunctionLibrary>(
                                            TEXT("KismetSystemLibrary"), CLASS_RequiredAPI));
    });
