/*
 * Tests how a user widget runs its design, ties design objects to registered properties by name,
 * and behaves with a world, a player and a viewport. MakeBindingWidget creates and initialises a
 * widget, which runs BuildBindingDesign on its tree; ExpectBoundByName then checks which
 * properties were filled. Property flags, names and kinds together decide that outcome, so the
 * class, its registration and the design have to be changed together. Other tests reuse this
 * widget for Slate structure, garbage collection and tree search, or create a widget from a world
 * and tick it through the viewport.
 */
#include "CanvasPanel.h"
#include "GameViewportClient.h"
#include "PlayerController.h"
#include "ReflectionRegistry.h"
#include "TestUserWidget.h"
#include "TextBlock.h"
#include "UObjectGlobals.h"
#include "VerticalBox.h"
#include "WeakObjectPtrTemplates.h"
#include "WidgetAnimation.h"
#include "WidgetTree.h"
#include "World.h"

#include <gtest/gtest.h>

namespace
{
// Declared ahead because the constructor below refers to it before its definition.
void BuildBindingDesign(UTestUserWidget& Widget);

// A widget class with bound properties, as a game's widget class declares them.
class UBindingTestWidget : public UTestUserWidget
{
public:
    // Set in the constructor so that the design is in place before Initialize asks for it.
    // Subclasses inherit it the same way.
    UBindingTestWidget() { Design = BuildBindingDesign; }

    UCanvasPanel* RootCanvas = nullptr;
    // A TObjectPtr where the others are plain pointers, so binding is exercised on both kinds of
    // member.
    TObjectPtr<UTextBlock> Title;
    UTextBlock* Missing = nullptr;
    // The design has an object of this name, but it is a vertical box. The name matches and the
    // kind does not, so the property stays null.
    UTextBlock* WrongKind = nullptr;
    // The design has a text block of this name, yet the property is registered without CPF_Bound,
    // so it is left alone.
    UTextBlock* NotBound = nullptr;
    UWidgetAnimation* Flash = nullptr;
    UWidgetAnimation* MissingAnimation = nullptr;

    // A copy of Title taken inside the initialisation hook. It is null if the hook ran before
    // binding.
    UTextBlock* TitleSeenAtInitialization = nullptr;

protected:
    void NativeOnInitialized() override
    {
        UTestUserWidget::NativeOnInitialized();
        TitleSeenAtInitialization = Title;
    }
};

// A design class that nobody registered.
class UUnregisteredDesign : public UBindingTestWidget
{
};

// An object at namespace scope, so the registration is handed over during static initialisation,
// before main runs the tests. The names given here are the ones binding looks up in the design,
// and must match those in BuildBindingDesign.
const FCompiledInRegistrant GRegisterTestWidgets(
    []
    {
        constexpr EPropertyFlags Bound = CPF_Bound | CPF_ReadWrite | CPF_Protected;
        RegisterCompiledInInfo(TEXT("/Script/UMGTests"),
                               TClassRegistration<UBindingTestWidget, UUserWidget>(TEXT("BindingTestWidget"))
                                   .Property(TEXT("RootCanvas"), &UBindingTestWidget::RootCanvas, Bound)
                                   .Property(TEXT("Title"), &UBindingTestWidget::Title, Bound)
                                   .Property(TEXT("Missing"), &UBindingTestWidget::Missing, Bound)
                                   .Property(TEXT("WrongKind"), &UBindingTestWidget::WrongKind, Bound)
                                   .Property(TEXT("NotBound"), &UBindingTestWidget::NotBound, CPF_ReadWrite)
                                   .Property(TEXT("Flash"), &UBindingTestWidget::Flash, Bound | CPF_Transient)
                                   .Property(TEXT("MissingAnimation"), &UBindingTestWidget::MissingAnimation,
                                             Bound | CPF_Transient));
    });

// RootCanvas { Title, WrongKind (a vertical box) { NotBound } }, a "Missing" text block that the tree made
// but never placed, and the animation "Flash".
void BuildBindingDesign(UTestUserWidget& Widget)
{
    UWidgetTree* const Tree = Widget.WidgetTree;
    UCanvasPanel* const Root = Tree->ConstructWidget<UCanvasPanel>(TEXT("RootCanvas"));
    // The tree is walked from RootWidget, so without this line the widgets below could not be
    // found by name.
    Tree->RootWidget = Root;
    Root->AddChildToCanvas(Tree->ConstructWidget<UTextBlock>(TEXT("Title")));
    UVerticalBox* const Box = Tree->ConstructWidget<UVerticalBox>(TEXT("WrongKind"));
    Root->AddChildToCanvas(Box);
    Box->AddChildToVerticalBox(Tree->ConstructWidget<UTextBlock>(TEXT("NotBound")));
    // The result is dropped on purpose: the tree made the widget, but with no parent it is not
    // part of the hierarchy, and a lookup by name gives null.
    Tree->ConstructWidget<UTextBlock>(TEXT("Missing"));
    Widget.CreateAnimation(TEXT("Flash"));
}

// Creates a T and initialises it, which builds the design and binds the properties. T has to
// derive from UBindingTestWidget for Missing to exist.
template <typename T> T* MakeBindingWidget()
{
    T* const Widget = NewObject<T>();
    // Binding writes null where the design has nothing, whatever the property held.
    Widget->Missing = NewObject<UTextBlock>();
    EXPECT_TRUE(Widget->Initialize());
    return Widget;
}

// Compares the bound properties with what the tree and the animation list return for the same
// names. The ASSERT ends only this function when it fails; the calling test carries on.
void ExpectBoundByName(const UBindingTestWidget& Widget)
{
    const UWidgetTree* const Tree = Widget.WidgetTree;
    EXPECT_EQ(Widget.RootCanvas, Tree->RootWidget);
    ASSERT_NE(Widget.Title, nullptr);
    EXPECT_EQ(Widget.Title.Get(), Tree->FindWidget(TEXT("Title")));
    EXPECT_EQ(Widget.Flash, Widget.FindAnimation(TEXT("Flash")));
    EXPECT_NE(Widget.Flash, nullptr);
    EXPECT_EQ(Widget.Missing, nullptr);
    EXPECT_EQ(Widget.WrongKind, nullptr);
    EXPECT_EQ(Widget.NotBound, nullptr);
    EXPECT_EQ(Widget.MissingAnimation, nullptr);
}
} // namespace

TEST(UserWidget, InitializeBindsBoundPropertiesByNameBeforeNativeOnInitialized)
{
    UBindingTestWidget* const Widget = MakeBindingWidget<UBindingTestWidget>();
    ExpectBoundByName(*Widget);
    // Equal pointers mean that Title was already bound when NativeOnInitialized ran.
    EXPECT_EQ(Widget->TitleSeenAtInitialization, Widget->Title.Get());
    // A second call reports false, since the design is built only once.
    EXPECT_FALSE(Widget->Initialize());
}

TEST(UserWidget, AnUnregisteredDesignClassIsBoundByItsRegisteredBase)
{
    // UUnregisteredDesign has no registration of its own, so its properties can be found only
    // through those of UBindingTestWidget.
    ExpectBoundByName(*MakeBindingWidget<UUnregisteredDesign>());
}

TEST(UserWidget, ASlateWidgetHoldsTheRootsSlateWidget)
{
    UBindingTestWidget* const Widget = MakeBindingWidget<UBindingTestWidget>();
    Widget->SetRenderOpacity(0.5f);
    const TSharedRef<SWidget> Slate = Widget->TakeWidget();
    ASSERT_NE(Widget->RootCanvas->GetCanvasWidget(), nullptr);
    // TakeWidget on a root that is already built returns the existing Slate widget, so this
    // compares identity and not just kind.
    EXPECT_EQ(Slate->GetChildren()->GetChildAt(0), Widget->RootCanvas->TakeWidget());
    EXPECT_FLOAT_EQ(Slate->GetRenderOpacity(), 0.5f);
    // The opacity belongs to the outer Slate widget alone. The root stays at 1 and does not
    // receive a copy of the 0.5.
    EXPECT_FLOAT_EQ(Widget->RootCanvas->TakeWidget()->GetRenderOpacity(), 1.f);
}

TEST(UserWidget, ABoundWidgetTakenOffItsPanelIsKeptByItsPropertyAndAnUnboundOneIsReclaimed)
{
    UBindingTestWidget* const Widget = MakeBindingWidget<UBindingTestWidget>();
    // Weak pointers do not keep their objects alive, so they can tell after the collection which
    // of the two was freed.
    const TWeakObjectPtr<UTextBlock> Title(Widget->Title);
    const TWeakObjectPtr<UWidget> Unbound(Widget->WidgetTree->FindWidget(TEXT("NotBound")));
    ASSERT_TRUE(Unbound.IsValid());

    Widget->Title->RemoveFromParent();
    Unbound->RemoveFromParent();
    // Both widgets are off their panels, but Title is still referenced by its registered property.
    // Only the NotBound text block is reclaimed.
    EXPECT_EQ(CollectGarbage(), 1);

    EXPECT_TRUE(Title.IsValid());
    EXPECT_FALSE(Unbound.IsValid());
    // Destroyed here rather than left in the transient package until shutdown.
    FUObjectRegistry::DestroyObject(Widget);
}

TEST(WidgetTree, FindsWidgetsOfTheHierarchyDepthFirst)
{
    UBindingTestWidget* const Widget = MakeBindingWidget<UBindingTestWidget>();
    TArray<FString> Names;
    // A parent is visited before its children, and children in the order they were added: NotBound
    // comes last because it sits under WrongKind.
    Widget->WidgetTree->ForEachWidget([&Names](UWidget* Each) { Names.Add(Each->GetName()); });
    const TArray<FString> Expected = {TEXT("RootCanvas"), TEXT("Title"), TEXT("WrongKind"), TEXT("NotBound")};
    EXPECT_EQ(Names, Expected);
    EXPECT_EQ(Widget->WidgetTree->FindWidget(TEXT("Missing")), nullptr);
    // The name exists, but on a vertical box; the typed lookup gives null rather than a pointer of
    // the wrong type.
    EXPECT_EQ(Widget->WidgetTree->FindWidget<UTextBlock>(TEXT("WrongKind")), nullptr);
    // A class that is not a T gives nothing.
    EXPECT_EQ(Widget->WidgetTree->ConstructWidget<UTextBlock>(StaticClass<UVerticalBox>()), nullptr);
}

TEST(UserWidget, CreateWidgetForAWorldTakesItsPlayerAndItsChildrenReportIt)
{
    UWorld* const World = UWorld::CreateGameWorld();
    APlayerController* const Player = World->GetFirstPlayerController();
    UBindingTestWidget* const Widget = CreateWidget<UBindingTestWidget>(World);
    ASSERT_NE(Widget, nullptr);
    EXPECT_TRUE(Widget->IsInitialized());
    // Only a world was passed to CreateWidget, so the owner is that world's first player
    // controller.
    EXPECT_EQ(Widget->GetOwningPlayer(), Player);
    EXPECT_EQ(Widget->GetWorld(), World);
    EXPECT_EQ(Widget->Title->GetOwningPlayer(), Player);

    // A user widget made by a tree is initialised for the tree's player.
    UTestUserWidget* const Inner = Widget->WidgetTree->ConstructWidget<UTestUserWidget>();
    EXPECT_TRUE(Inner->IsInitialized());
    EXPECT_EQ(Inner->GetOwningPlayer(), Player);

    // A text block is not a UBindingTestWidget, so nothing is created for that class.
    EXPECT_EQ(CreateWidget<UBindingTestWidget>(Player, StaticClass<UTextBlock>()), nullptr);
}

TEST(UserWidget, AddToViewportShowsAndTicksTheWidgetUntilRemoved)
{
    UWorld* const World = UWorld::CreateGameWorld();
    UTestUserWidget* const Widget = CreateWidget<UTestUserWidget>(World->GetFirstPlayerController());
    UWidgetAnimation* const Animation = Widget->CreateAnimation(TEXT("Wait"));
    // The animation has no keys to take a length from, so its end is set by hand, well beyond the
    // 0.25 steps used below.
    Animation->SetEndTime(1.f);
    UGameViewportClient* const Viewport = World->GetGameViewport();
    const FGeometry Geometry = FGeometry::MakeRoot(UGameViewportClient::GetViewportSize());

    Widget->AddToViewport(2);
    EXPECT_TRUE(Widget->IsInViewport());
    ASSERT_EQ(Viewport->GetViewportWidgets().Num(), 1);
    EXPECT_EQ(Viewport->GetViewportWidgets()[0].Widget, Widget->GetCachedWidget().ToSharedRef());
    EXPECT_EQ(Viewport->GetViewportWidgets()[0].ZOrder, 2);

    Widget->PlayAnimation(Animation);
    // Time reaches the widget through the viewport here, not by a direct call to its tick.
    Viewport->TickViewportWidgets(Geometry, 0.25f);
    EXPECT_FLOAT_EQ(Widget->GetAnimationCurrentTime(Animation), 0.25f);

    Widget->RemoveFromParent();
    EXPECT_FALSE(Widget->IsInViewport());
    EXPECT_EQ(Viewport->GetViewportWidgets().Num(), 0);
    EXPECT_FALSE(Viewport->HasTickable(Widget));
    // A second step of the same size. A widget that was still ticked would now stand at 0.5
    // instead of 0.25.
    Viewport->TickViewportWidgets(Geometry, 0.25f);
    EXPECT_FLOAT_EQ(Widget->GetAnimationCurrentTime(Animation), 0.25f);
}
