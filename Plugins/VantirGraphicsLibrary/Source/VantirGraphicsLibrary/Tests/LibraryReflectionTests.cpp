/*
 * Checks what the library registers with the engine: its module, and the reflection data of its
 * package, down to the flags and types of the properties. Nothing here creates an object or
 * paints. The tests look things up by name in the process-wide module manager and reflection
 * registry, where types appear without their F or U prefix. Several checks go by position, so the
 * order of registration and declaration matters as well as the names.
 */
#include "CoreUObjectMinimal.h"
#include "ModuleManager.h"
#include "VantirParticlesWidget.h"
#include "VantirSpriteAtlas.h"
#include "VantirSpriteWidget.h"
#include "VantirSpriteWidgetAtlas.h"
#include "VantirUtils.h"

#include <gtest/gtest.h>

TEST(LibraryModule, RegistersUnderItsNameWithTheDefaultImplementation)
{
    FModuleManager& Modules = FModuleManager::Get();
    ASSERT_TRUE(Modules.ModuleExists(TEXT("VantirGraphicsLibrary")));
    IModuleInterface* const Module = Modules.LoadModule(FName(TEXT("VantirGraphicsLibrary")));
    ASSERT_NE(Module, nullptr);
    // The cast also accepts a class derived from FDefaultModuleImpl.
    EXPECT_NE(dynamic_cast<FDefaultModuleImpl*>(Module), nullptr);
    EXPECT_FALSE(Module->IsGameModule());
    EXPECT_TRUE(Module->SupportsDynamicReloading());
    EXPECT_TRUE(Module->SupportsAutomaticShutdown());
    // Unloading comes last because the checks above go through the pointer that LoadModule
    // returned.
    EXPECT_TRUE(Modules.UnloadModule(FName(TEXT("VantirGraphicsLibrary"))));
}

TEST(LibraryReflection, PackageHoldsOneStructAndFourClassesInOrder)
{
    const FReflectedPackage* const Package =
        FReflectionRegistry::Get().FindPackage(TEXT("/Script/VantirGraphicsLibrary"));
    ASSERT_NE(Package, nullptr);
    ASSERT_EQ(Package->Structs.Num(), 1);
    EXPECT_EQ(Package->Structs[0]->GetName(), FString(TEXT("VantirSpriteAtlas")));
    EXPECT_TRUE((Package->Structs[0]->GetStructFlags() & STRUCT_RequiredAPI) != 0);

    // Names and Supers run in parallel and follow the order of Package->Classes. A new class needs
    // an entry in both, and the count and loop bound below raised.
    const TCHAR* const Names[] = {TEXT("VantirUtils"), TEXT("VantirParticlesWidget"),
                                  TEXT("VantirSpriteWidgetAtlas"), TEXT("VantirSpriteWidget")};
    const TCHAR* const Supers[] = {TEXT("BlueprintFunctionLibrary"), TEXT("Widget"), TEXT("DataAsset"),
                                   TEXT("Widget")};
    ASSERT_EQ(Package->Classes.Num(), 4);
    for (int32 Index = 0; Index < 4; ++Index)
    {
        const UClass* const Class = Package->Classes[Index];
        SCOPED_TRACE(Index);
        EXPECT_EQ(Class->GetName(), FString(Names[Index]));
        ASSERT_NE(Class->GetSuperClass(), nullptr);
        EXPECT_EQ(Class->GetSuperClass()->GetName(), FString(Supers[Index]));
        EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_RequiredAPI));
        EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract));
        EXPECT_TRUE(Class->CanCreateInstance());
        EXPECT_TRUE(Class->GetOwnFunctions().IsEmpty());
    }
    EXPECT_TRUE(Package->Classes[0]->GetOwnProperties().IsEmpty());
    // UVantirParticlesWidget has settings, but none carries UPROPERTY, so reflection lists nothing
    // for it.
    EXPECT_TRUE(Package->Classes[1]->GetOwnProperties().IsEmpty());
}

TEST(LibraryReflection, PropertiesAreEditableAndReadOnlyToDesigns)
{
    struct FExpected
    {
        const TCHAR* Name;
        const TCHAR* Type;
    };
    // Compares by position, in declaration order. A failed ASSERT leaves just the lambda, so the
    // Check calls after it still run.
    const auto Check =
        [](const TArray<TUniquePtr<FProperty>>& Properties, std::initializer_list<FExpected> Expected)
    {
        ASSERT_EQ(Properties.Num(), int32(Expected.size()));
        int32 Index = 0;
        for (const FExpected& Entry : Expected)
        {
            const FProperty& Property = *Properties[Index++];
            // Index has already been advanced, so the trace counts from 1: a failure on AtlasBrush
            // is reported with 1.
            SCOPED_TRACE(Index);
            EXPECT_EQ(Property.GetName(), FString(Entry.Name));
            EXPECT_EQ(Property.GetCPPType(), FString(Entry.Type));
            EXPECT_TRUE(Property.HasAllPropertyFlags(CPF_Edit | CPF_ReadOnly | CPF_Public));
        }
    };
    const FReflectionRegistry& Registry = FReflectionRegistry::Get();
    // CelPixelSize and UVSize are absent because they are not marked UPROPERTY; marking one would
    // change the count and fail here.
    Check(Registry.FindStruct(TEXT("VantirSpriteAtlas"))->GetOwnProperties(),
          {{TEXT("AtlasBrush"), TEXT("FSlateBrush")},
           {TEXT("CelsAcross"), TEXT("int32")},
           {TEXT("CelsDown"), TEXT("int32")},
           {TEXT("NumCels"), TEXT("int32")},
           {TEXT("FrameRate"), TEXT("float")}});
    Check(Registry.FindClass(TEXT("VantirSpriteWidgetAtlas"))->GetOwnProperties(),
          {{TEXT("Atlas"), TEXT("FVantirSpriteAtlas")}});
    const UClass* const SpriteWidget =
        Registry.FindClass(TEXT("/Script/VantirGraphicsLibrary.VantirSpriteWidget"));
    ASSERT_NE(SpriteWidget, nullptr);
    Check(SpriteWidget->GetOwnProperties(), {{TEXT("TextureAtlas"), TEXT("UVantirSpriteWidgetAtlas*")}});
    // The type checked above is only text; this ties the property to the registered class object
    // itself.
    EXPECT_EQ(SpriteWidget->GetOwnProperties()[0]->GetPropertyClass(),
              StaticClass<UVantirSpriteWidgetAtlas>());
}
