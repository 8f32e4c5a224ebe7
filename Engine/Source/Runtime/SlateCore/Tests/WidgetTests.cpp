#include "SCompoundWidget.h"
#include "SlateApplication.h"
#include "SlateDrawer.h"
#include "SlateFontMeasure.h"
#include "TestLeaf.h"

#include <gtest/gtest.h>

namespace
{
// A class over a widget that adds no arguments of its own, as the library's play objects do.
template <typename WidgetType> class TDerived : public WidgetType
{
public:
    int32 Extra = 7;
};

// A compound holding one child, standing in for a parent panel.
class STestCompound : public SCompoundWidget
{
public:
    SLATE_BEGIN_ARGS(STestCompound) {}
    SLATE_DEFAULT_SLOT(FArguments, Content)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs) { ChildSlot[InArgs._Content.Widget]; }
};

class FSlateFocusTest : public ::testing::Test
{
protected:
    void TearDown() override { FSlateApplication::Get().ClearKeyboardFocus(); }
};
} // namespace

TEST(SWidget, DeclarationRecordsTypeLocationAndBaseArguments)
{
    const int32 Line = __LINE__ + 1;
    const TSharedRef<STestLeaf> Leaf = SNew(STestLeaf).Size(FVector2D(3, 4)).Id(2).RenderOpacity(0.25f);
    EXPECT_EQ(Leaf->GetTypeAsString(), FString(TEXT("STestLeaf")));
    EXPECT_EQ(Leaf->GetCreatedInLine(), Line);
    EXPECT_TRUE(Leaf->GetCreatedInFile().EndsWith(TEXT("WidgetTests.cpp")));
    EXPECT_EQ(Leaf->GetReadableLocation(), FString::Printf(TEXT("WidgetTests.cpp(%d)"), Line));
    // The argument constructor's clipping, the chained base argument, and the widget's own arguments.
    EXPECT_EQ(Leaf->GetClipping(), EWidgetClipping::OnDemand);
    EXPECT_EQ(Leaf->GetRenderOpacity(), 0.25f);
    EXPECT_EQ(Leaf->GetVisibility(), EVisibility::Visible);
    EXPECT_EQ(Leaf->GetRenderTransformPivot(), FVector2D(0, 0));
    EXPECT_FALSE(Leaf->GetRenderTransform().IsSet());
    EXPECT_EQ(Leaf->Size, FVector2D(3, 4));

    // A derived class is made with its base's arguments and Construct.
    TSharedPtr<SWidget> Assigned;
    const TSharedRef<TDerived<STestLeaf>> Derived =
        SAssignNew(Assigned, TDerived<STestLeaf>).Size(FVector2D(5, 6)).Visibility(EVisibility::Hidden);
    EXPECT_EQ(Assigned.Get(), &Derived.Get());
    EXPECT_EQ(Derived->GetTypeAsString(), FString(TEXT("TDerived<STestLeaf>")));
    EXPECT_EQ(Derived->Size, FVector2D(5, 6));
    EXPECT_EQ(Derived->Extra, 7);
    EXPECT_EQ(Derived->GetVisibility(), EVisibility::Hidden);
}

TEST(SWidget, CollapsedAndHiddenWidgetsAreNotPainted)
{
    struct FCase
    {
        EVisibility Visibility;
        bool bPainted;
        FVector2D Desired;
    };
    const FCase Cases[] = {
        {EVisibility::Visible, true, FVector2D(30, 20)},
        {EVisibility::HitTestInvisible, true, FVector2D(30, 20)},
        {EVisibility::SelfHitTestInvisible, true, FVector2D(30, 20)},
        {EVisibility::Hidden, false, FVector2D(30, 20)},
        {EVisibility::Collapsed, false, FVector2D(0, 0)},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(static_cast<int32>(Case.Visibility));
        const TSharedRef<STestLeaf> Leaf =
            SNew(STestLeaf).Size(FVector2D(30, 20)).Id(1).Visibility(Case.Visibility);
        FSlateWindowElementList List;
        FSlateDrawer::DrawWindow(Leaf, FVector2D(1920, 1080), List);
        EXPECT_EQ(List.Num(), Case.bPainted ? 1 : 0);
        EXPECT_EQ(Leaf->GetDesiredSize(), Case.Desired);
    }

    // A collapsed parent hides its child too.
    const TSharedRef<STestLeaf> Child = SNew(STestLeaf).Id(1);
    const TSharedRef<STestCompound> Parent = SNew(STestCompound).Visibility(EVisibility::Collapsed)[Child];
    FSlateWindowElementList List;
    FSlateDrawer::DrawWindow(Parent, FVector2D(100, 100), List);
    EXPECT_EQ(List.Num(), 0);
    EXPECT_FALSE(Child->IsShownInHierarchy());
    EXPECT_EQ(Child->GetParentWidget(), TSharedPtr<SWidget>(Parent));
}

TEST(SlateDrawer, RootFillsTheWindowWithItsRenderTransform)
{
    const TSharedRef<STestLeaf> Leaf = SNew(STestLeaf).Id(1).RenderOpacity(0.5f);
    Leaf->SetRenderTransform(FSlateRenderTransform(FVector2f(5, 6)));
    FSlateWindowElementList List;
    EXPECT_EQ(FSlateDrawer::DrawWindow(Leaf, FVector2D(1920, 1080), List, 4), 4);
    ASSERT_EQ(List.Num(), 1);
    const FSlateDrawElement& Box = List.GetElement(0);
    EXPECT_EQ(Box.GetLayer(), 4);
    EXPECT_EQ(Box.GetLocalSize(), FVector2f(1920, 1080));
    EXPECT_EQ(Box.GetRenderTransform().GetTranslation(), FVector2f(5, 6));
    EXPECT_EQ(Leaf->GetCachedGeometry().GetLocalSize(), FVector2D(1920, 1080));
}

TEST(SCompoundWidget, RenderOpacityReachesTheChildThroughTheStyle)
{
    const TSharedRef<STestLeaf> Child = SNew(STestLeaf).Id(1).RenderOpacity(0.5f);
    const TSharedRef<STestCompound> Parent = SNew(STestCompound).RenderOpacity(0.25f)[Child];
    FSlateWindowElementList List;
    FSlateDrawer::DrawWindow(Parent, FVector2D(100, 100), List);
    ASSERT_EQ(List.Num(), 1);
    // The child's own opacity is its own business: the style carries only the parent's.
    EXPECT_EQ(List.GetElement(0).GetTint().A, 0.25f);
}

TEST_F(FSlateFocusTest, FocusGoesOnlyToShownFocusableWidgetsAndRoutesKeys)
{
    FSlateApplication& App = FSlateApplication::Get();
    const TSharedRef<STestLeaf> Plain = SNew(STestLeaf);
    EXPECT_FALSE(App.SetKeyboardFocus(Plain));

    const TSharedRef<STestLeaf> Field = SNew(STestLeaf);
    Field->bFocusable = true;
    const TSharedRef<STestCompound> Parent = SNew(STestCompound)[Field];
    Parent->SetVisibility(EVisibility::Collapsed);
    EXPECT_FALSE(App.SetKeyboardFocus(Field));
    EXPECT_FALSE(App.ProcessKeyDown(EKeys::SpaceBar));

    Parent->SetVisibility(EVisibility::Visible);
    ASSERT_TRUE(App.SetKeyboardFocus(Field));
    EXPECT_TRUE(Field->HasKeyboardFocus());
    EXPECT_TRUE(App.ProcessKeyDown(EKeys::SpaceBar));
    EXPECT_FALSE(App.ProcessKeyDown(EKeys::Escape));
    EXPECT_EQ(Field->LastKey, EKeys::Escape);
    EXPECT_FALSE(App.ProcessKeyChar(TEXT('x')));

    // Hiding a parent takes the focus away, once.
    Parent->SetVisibility(EVisibility::Hidden);
    EXPECT_FALSE(App.ProcessKeyDown(EKeys::SpaceBar));
    EXPECT_EQ(App.GetKeyboardFocusedWidget(), nullptr);
    EXPECT_EQ(Field->FocusLostCount, 1);
    Parent->SetVisibility(EVisibility::Visible);
    EXPECT_EQ(App.GetKeyboardFocusedWidget(), nullptr);
}

TEST_F(FSlateFocusTest, ADestroyedWidgetHoldsNoFocus)
{
    FSlateApplication& App = FSlateApplication::Get();
    {
        const TSharedRef<STestLeaf> Field = SNew(STestLeaf);
        Field->bFocusable = true;
        ASSERT_TRUE(App.SetKeyboardFocus(Field));
    }
    EXPECT_EQ(App.GetKeyboardFocusedWidget(), nullptr);
    EXPECT_FALSE(App.ProcessKeyDown(EKeys::SpaceBar));
}

TEST(FKey, NamesCompareIgnoringCaseAndAreClassified)
{
    EXPECT_EQ(FKey(TEXT("spacebar")), EKeys::SpaceBar);
    EXPECT_EQ(GetTypeHash(FKey("ENTER")), GetTypeHash(EKeys::Enter));
    EXPECT_EQ(EKeys::FromName(FName(TEXT("gamepad_leftx"))), EKeys::Gamepad_LeftX);
    EXPECT_EQ(EKeys::FromName(FName(TEXT("NoSuchKey"))), EKeys::Invalid);
    EXPECT_FALSE(EKeys::Invalid.IsValid());

    struct FCase
    {
        FKey Key;
        bool bGamepad, bMouse, bAxis;
    };
    const FCase Cases[] = {
        {EKeys::A, false, false, false},
        {EKeys::LeftMouseButton, false, true, false},
        {EKeys::MouseX, false, false, true},
        {EKeys::Gamepad_LeftTriggerAxis, true, false, true},
        {EKeys::Gamepad_FaceButton_Bottom, true, false, false},
        {EKeys::Gamepad_DPad_Left, true, false, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Key.GetFName().ToString().ToUTF8());
        EXPECT_TRUE(Case.Key.IsValid());
        EXPECT_EQ(Case.Key.IsGamepadKey(), Case.bGamepad);
        EXPECT_EQ(Case.Key.IsMouseButton(), Case.bMouse);
        EXPECT_EQ(Case.Key.IsAxis1D(), Case.bAxis);
    }
}

TEST(FSlateFontMeasure, InstalledMeasureReplacesTheEstimate)
{
    class FFixedMeasure : public FSlateFontMeasure
    {
    public:
        FVector2D Measure(const FString& Text, const FSlateFontInfo&) const override
        {
            return FVector2D(Text.Len() * 10, 7);
        }
    };
    const FSlateFontInfo Font(nullptr, 12.f);
    const FVector2D Estimate = FSlateFontMeasure::Get().Measure(TEXT("abc"), Font);
    EXPECT_EQ(FSlateFontMeasure::Get().Measure(FString(), Font).X, 0.0);
    EXPECT_GT(Estimate.X, 0.0);

    const uint32 Generation = FSlateFontMeasure::GetGeneration();
    FSlateFontMeasure::SetFontMeasure(MakeShared<FFixedMeasure>());
    EXPECT_NE(FSlateFontMeasure::GetGeneration(), Generation);
    EXPECT_EQ(FSlateFontMeasure::Get().Measure(TEXT("abc"), Font), FVector2D(30, 7));
    FSlateFontMeasure::SetFontMeasure(nullptr);
    EXPECT_EQ(FSlateFontMeasure::Get().Measure(TEXT("abc"), Font), Estimate);
}
