// The level of the game: its start-up selects the game mode and shows the widget design; the design's class
// is reflected like a widget design's class, so that calls by name reach the play widget's functions.

#include "GameTrace.h"
#include "LevelStartup.h"
#include "PlayerController.h"
#include "ReflectionRegistry.h"
#include "UserWidget.h"
#include "VoidmereGameModeBase.h"
#include "VoidmerePlayView.h"
#include "WidgetBlueprintLibrary.h"
#include "World.h"

struct FVoidmerePlayViewReflection
{
    static void Register()
    {
        RegisterCompiledInInfo(
            TEXT("/Script/VoidmereContent"),
            TClassRegistration<UVoidmerePlayView, UPlayViewBase>(TEXT("VoidmerePlayView")));
    }
};

namespace
{

void StartLevel(UWorld& World)
{
    World.SetGameMode(StaticClass<AVoidmereGameModeBase>());
    UVoidmerePlayView* const View = CreateWidget<UVoidmerePlayView>(&World);
    if (!View)
    {
        return;
    }
    View->AddToViewport();
    UWidgetBlueprintLibrary::SetInputMode_GameOnly(World.GetFirstPlayerController());

    const TWeakObjectPtr<UVoidmerePlayView> WeakView(View);
    FGameTrace::SetReporter(
        [WeakView]() -> FString
        {
            const UVoidmerePlayView* const Shown = WeakView.Get();
            return Shown ? Shown->DescribeState() : FString(TEXT("{}"));
        });
}

const FCompiledInRegistrant GRegisterVoidmereContent(
    []
    {
        FVoidmerePlayViewReflection::Register();
        FLevelStartup::Register(&StartLevel);
    });

} // namespace
