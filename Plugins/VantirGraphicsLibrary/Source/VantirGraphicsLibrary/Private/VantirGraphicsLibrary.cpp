/*
 * Declares the plugin's module and registers its reflected types, one struct and four classes,
 * under a single script package. A static object carries the registration function, so no other
 * code has to call it by name. Register gives each type its name, flags and, for the classes, the
 * base class, along with the properties to expose.
 */
#include "CoreMinimal.h"
#include "CoreUObjectMinimal.h"
#include "ModuleManager.h"
#include "VantirParticlesWidget.h"
#include "VantirSpriteAtlas.h"
#include "VantirSpriteWidget.h"
#include "VantirSpriteWidgetAtlas.h"
#include "VantirUtils.h"

// The default implementation adds no startup or shutdown work. The second argument has to match
// the module's name.
IMPLEMENT_MODULE(FDefaultModuleImpl, VantirGraphicsLibrary)

namespace
{
// Unreal addresses native types as /Script/ plus the module name, so changing this path breaks
// saved references to them.
constexpr const TCHAR* PackageName = TEXT("/Script/VantirGraphicsLibrary");
constexpr EPropertyFlags EditableReadOnly = CPF_Edit | CPF_ReadOnly | CPF_Public;
} // namespace

// Reaches the protected members of the reflected classes.
struct FVantirGraphicsLibraryReflection
{
    static void Register()
    {
        RegisterCompiledInInfo(
            PackageName,
            TStructRegistration<FVantirSpriteAtlas>(TEXT("VantirSpriteAtlas"), STRUCT_RequiredAPI)
                .Property(TEXT("AtlasBrush"), &FVantirSpriteAtlas::AtlasBrush, EditableReadOnly)
                .Property(TEXT("CelsAcross"), &FVantirSpriteAtlas::CelsAcross, EditableReadOnly)
                .Property(TEXT("CelsDown"), &FVantirSpriteAtlas::CelsDown, EditableReadOnly)
                .Property(TEXT("NumCels"), &FVantirSpriteAtlas::NumCels, EditableReadOnly)
                .Property(TEXT("FrameRate"), &FVantirSpriteAtlas::FrameRate, EditableReadOnly));
        // Only the class is registered here, with no properties listed.
        RegisterCompiledInInfo(PackageName, TClassRegistration<UVantirUtils, UBlueprintFunctionLibrary>(
                                                TEXT("VantirUtils"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(PackageName, TClassRegistration<UVantirParticlesWidget, UWidget>(
                                                TEXT("VantirParticlesWidget"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(
            PackageName, TClassRegistration<UVantirSpriteWidgetAtlas, UDataAsset>(
                             TEXT("VantirSpriteWidgetAtlas"), CLASS_RequiredAPI)
                             .Property(TEXT("Atlas"), &UVantirSpriteWidgetAtlas::Atlas, EditableReadOnly));
        RegisterCompiledInInfo(
            PackageName,
            TClassRegistration<UVantirSpriteWidget, UWidget>(TEXT("VantirSpriteWidget"), CLASS_RequiredAPI)
                .Property(TEXT("TextureAtlas"), &UVantirSpriteWidget::TextureAtlas, EditableReadOnly));
    }
};

// Constructed during static initialisation, so the lambda must not rely on other files'
// dynamically initialised globals.
static FCompiledInRegistrant
    GRegisterVantirGraphicsLibrary([] { FVantirGraphicsLibraryReflection::Register(); });
