/*
 * Defines the UMG module and describes its classes to the reflection system. A static registrant
 * is given a lambda that registers each class with its parent, its name and its flags under one
 * script package. Base classes come before the classes derived from them.
 */
#include "CanvasPanel.h"
#include "CanvasPanelSlot.h"
#include "EditableTextBox.h"
#include "GridPanel.h"
#include "GridSlot.h"
#include "HorizontalBox.h"
#include "HorizontalBoxSlot.h"
#include "Image.h"
#include "ModuleManager.h"
#include "Overlay.h"
#include "OverlaySlot.h"
#include "PanelSlot.h"
#include "PanelWidget.h"
#include "ReflectionRegistry.h"
#include "TextBlock.h"
#include "UserWidget.h"
#include "VerticalBox.h"
#include "VerticalBoxSlot.h"
#include "Widget.h"
#include "WidgetAnimation.h"
#include "WidgetBlueprintLibrary.h"
#include "WidgetTree.h"

// The module uses the engine's default implementation, so it has no startup or shutdown code of
// its own.
IMPLEMENT_MODULE(FDefaultModuleImpl, UMG)

static FCompiledInRegistrant GRegisterUMG(
    []
    {
        // Shared by all registrations below. A class path is made of the package and the class
        // name, such as /Script/UMG.TextBlock, so a change here changes the path of every class in
        // the list.
        const TCHAR* const Package = TEXT("/Script/UMG");
        // The second template argument is the parent class, and the name leaves out the C++
        // prefix: UWidget becomes Widget. CLASS_Abstract marks a class that is there to be derived
        // from, not created itself.
        RegisterCompiledInInfo(Package, TClassRegistration<UWidget, UObject>(
                                            TEXT("Widget"), CLASS_RequiredAPI | CLASS_Abstract));
        // Not abstract, because UPanelWidget::CreateSlot makes plain UPanelSlot objects for panels
        // that do not override it.
        RegisterCompiledInInfo(Package,
                               TClassRegistration<UPanelSlot, UObject>(TEXT("PanelSlot"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(Package, TClassRegistration<UPanelWidget, UWidget>(
                                            TEXT("PanelWidget"), CLASS_RequiredAPI | CLASS_Abstract));
        RegisterCompiledInInfo(
            Package, TClassRegistration<UCanvasPanel, UPanelWidget>(TEXT("CanvasPanel"), CLASS_RequiredAPI));
        // Each panel with its own slot class needs that class registered as well: its CreateSlot
        // makes such an object, and the panel code casts UPanelSlot pointers back to it.
        RegisterCompiledInInfo(Package, TClassRegistration<UCanvasPanelSlot, UPanelSlot>(
                                            TEXT("CanvasPanelSlot"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(
            Package, TClassRegistration<UVerticalBox, UPanelWidget>(TEXT("VerticalBox"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(Package, TClassRegistration<UVerticalBoxSlot, UPanelSlot>(
                                            TEXT("VerticalBoxSlot"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(Package, TClassRegistration<UHorizontalBox, UPanelWidget>(
                                            TEXT("HorizontalBox"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(Package, TClassRegistration<UHorizontalBoxSlot, UPanelSlot>(
                                            TEXT("HorizontalBoxSlot"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(
            Package, TClassRegistration<UGridPanel, UPanelWidget>(TEXT("GridPanel"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(
            Package, TClassRegistration<UGridSlot, UPanelSlot>(TEXT("GridSlot"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(
            Package, TClassRegistration<UOverlay, UPanelWidget>(TEXT("Overlay"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(
            Package, TClassRegistration<UOverlaySlot, UPanelSlot>(TEXT("OverlaySlot"), CLASS_RequiredAPI));
        // The text block, the image and the editable text box have UWidget as their parent and not
        // UPanelWidget, so they have no slots for children.
        RegisterCompiledInInfo(Package,
                               TClassRegistration<UTextBlock, UWidget>(TEXT("TextBlock"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(Package,
                               TClassRegistration<UImage, UWidget>(TEXT("Image"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(Package, TClassRegistration<UEditableTextBox, UWidget>(TEXT("EditableTextBox"),
                                                                                      CLASS_RequiredAPI));
        RegisterCompiledInInfo(Package, TClassRegistration<UUserWidget, UWidget>(
                                            TEXT("UserWidget"), CLASS_RequiredAPI | CLASS_Abstract));
        // The tree and the animation are plain objects and not widgets, so neither can be passed
        // to AddChild as content.
        RegisterCompiledInInfo(
            Package, TClassRegistration<UWidgetTree, UObject>(TEXT("WidgetTree"), CLASS_RequiredAPI));
        RegisterCompiledInInfo(Package, TClassRegistration<UWidgetAnimation, UObject>(TEXT("WidgetAnimation"),
                                                                                      CLASS_RequiredAPI));
        RegisterCompiledInInfo(Package,
                               TClassRegistration<UWidgetBlueprintLibrary, UBlueprintFunctionLibrary>(
                                   TEXT("WidgetBlueprintLibrary"), CLASS_RequiredAPI));
    });
