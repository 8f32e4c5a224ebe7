/*
 * Checks which widgets garbage collection frees after they were taken off their panels, and which
 * it keeps. The fixture builds one small tree; a test removes children, places some of them again,
 * and then collects. A removed widget survives if it has a place in the tree again or if an
 * animation track refers to it. Tests take weak pointers before the removal, because the fixture's
 * plain pointers do not show whether their object is gone.
 */
#include "CanvasPanel.h"
#include "TestUserWidget.h"
#include "TextBlock.h"
#include "UObjectGlobals.h"
#include "VerticalBox.h"
#include "WeakObjectPtrTemplates.h"
#include "WidgetAnimation.h"
#include "WidgetTree.h"

#include <gtest/gtest.h>

namespace
{
// Root holds the column (with Top and Bottom), Leaf and Animated; an animation tracks Animated itself.
class FWidgetReclaimTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Widget = NewObject<UTestUserWidget>();
        Widget->Design = [this](UTestUserWidget& Design)
        {
            UWidgetTree& Tree = *Design.WidgetTree;
            Root = Tree.ConstructWidget<UCanvasPanel>(TEXT("Root"));
            Tree.RootWidget = Root;
            Column = Tree.ConstructWidget<UVerticalBox>(TEXT("Column"));
            Top = Tree.ConstructWidget<UTextBlock>(TEXT("Top"));
            Bottom = Tree.ConstructWidget<UTextBlock>(TEXT("Bottom"));
            Leaf = Tree.ConstructWidget<UTextBlock>(TEXT("Leaf"));
            Animated = Tree.ConstructWidget<UTextBlock>(TEXT("Animated"));
            Root->AddChildToCanvas(Column);
            Column->AddChildToVerticalBox(Top);
            Column->AddChildToVerticalBox(Bottom);
            Root->AddChildToCanvas(Leaf);
            Root->AddChildToCanvas(Animated);
            Design.CreateAnimation(TEXT("Pulse"))
                ->AddTrack(Animated, EWidgetAnimationProperty::RenderOpacity)
                .AddKey(0.f, 1.f);
        };
        // Runs the design, which fills the fixture's pointers. A failed ASSERT here keeps the test
        // body from running with null pointers.
        ASSERT_TRUE(Widget->Initialize());
        // Built, so that removals also take the Slate widgets off their Slate panels.
        Widget->TakeWidget();
    }
    // Destroys the widget after each test instead of leaving it to the shutdown.
    void TearDown() override { FUObjectRegistry::DestroyObject(Widget); }

    UTestUserWidget* Widget = nullptr;
    UCanvasPanel* Root = nullptr;
    UVerticalBox* Column = nullptr;
    UTextBlock* Top = nullptr;
    UTextBlock* Bottom = nullptr;
    UTextBlock* Leaf = nullptr;
    UTextBlock* Animated = nullptr;
};

TEST_F(FWidgetReclaimTest, ARemovedPanelGoesWithTheWidgetsUnderItExceptOneMovedElsewhere)
{
    const TWeakObjectPtr<UVerticalBox> WeakColumn(Column);
    const TWeakObjectPtr<UTextBlock> WeakTop(Top);
    const TWeakObjectPtr<UTextBlock> WeakBottom(Bottom);
    // Removing the column also frees its slot in Root, but placing Top in Root makes a new one.
    // These two cancel out, which is why the difference below is 4.
    const int32 LiveBefore = FUObjectRegistry::GetNumLiveObjects();

    ASSERT_TRUE(Root->RemoveChild(Column));
    // Moved out of the removed column before the frame ends.
    Root->AddChildToCanvas(Top);
    // Counts the column and Bottom. Top has a parent again by now, and the slots that went are not
    // part of this number.
    EXPECT_EQ(CollectGarbage(), 2);

    EXPECT_FALSE(WeakColumn.IsValid());
    EXPECT_FALSE(WeakBottom.IsValid());
    ASSERT_TRUE(WeakTop.IsValid());
    EXPECT_EQ(Top->GetParent(), Root);
    // The column, its two slots and the bottom text.
    EXPECT_EQ(FUObjectRegistry::GetNumLiveObjects(), LiveBefore - 4);
    // Top now comes last, since adding it to Root put it behind Leaf and Animated.
    const TArray<UWidget*> Expected = {Root, Leaf, Animated, Top};
    EXPECT_EQ(Widget->WidgetTree->GetAllWidgets(), Expected);
}

TEST_F(FWidgetReclaimTest, WidgetsOnAPanelAddedBackOrAnimatedAreKept)
{
    const TWeakObjectPtr<UTextBlock> WeakLeaf(Leaf);
    const TWeakObjectPtr<UTextBlock> WeakAnimated(Animated);
    const TWeakObjectPtr<UTextBlock> WeakTop(Top);

    ASSERT_TRUE(Root->RemoveChild(Leaf));
    Column->AddChildToVerticalBox(Leaf);
    ASSERT_TRUE(Root->RemoveChild(Animated));
    // Nothing is reclaimed: Leaf sits in the column again, and Animated has no parent but is still
    // referenced by the track of "Pulse".
    EXPECT_EQ(CollectGarbage(), 0);

    EXPECT_TRUE(WeakLeaf.IsValid());
    EXPECT_EQ(Leaf->GetParent(), Column);
    EXPECT_TRUE(WeakAnimated.IsValid());
    EXPECT_TRUE(WeakTop.IsValid());
    // The track still points at the same widget, so playing the animation later would not meet a
    // freed object.
    EXPECT_TRUE(Widget->GetAnimations()[0]->GetTracks()[0].Widget == Animated);
}
} // namespace
