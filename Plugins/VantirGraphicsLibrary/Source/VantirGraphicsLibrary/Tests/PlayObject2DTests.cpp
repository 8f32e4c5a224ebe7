/*
 * Exercises play objects on a real UCanvasPanel, from Install through Spawn, Move and SetAngle to
 * Uninstall. The PlayObject fixture builds the panel's Slate canvas and publishes the panel as
 * Vantir::RootCanvas, the global that Install works on. An installed object keeps its position and
 * size in its canvas slot; without a slot it reads as zero and ignores changes. Results are
 * checked on the object, on the slot through SlateCanvas, and on the elements that the canvas
 * draws.
 */
#include "CanvasPanel.h"
#include "ImagePlayObject2D.h"
#include "PaintTestUtils.h"
#include "PlayObject2D.h"
#include "SOverlay.h"
#include "SlateDrawer.h"
#include "SpritePlayObject2D.h"
#include "UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
// A game-style kind, so that the canvas functions are reached through the caller's own class.
class FTestRock : public Vantir::SpritePlayObject2D
{
};

// Built on a Slate panel instead of a sprite, to show that the template accepts such a base and
// that the object can still take child slots in SNew.
class FTestBoss : public Vantir::PlayObject2D<SOverlay>
{
public:
    FVector2D GetActualSize() const override { return FVector2D(1, 1); }
};

// Both the area that WrapToField wraps around and the window size of the drawing test.
const FVector2D Field(1920, 1080);

// Shifts each coordinate by whole field sizes until it lies in 0 to Size: an X of 1950 becomes 30,
// and -10 becomes 1910. Both ends are kept, so an X of exactly 1920 stays 1920.
FVector2D WrapToField(const FVector2D& P)
{
    const auto Wrap = [](double V, const double Size)
    {
        while (V < 0)
        {
            V += Size;
        }
        while (V > Size)
        {
            V -= Size;
        }
        return V;
    };
    return FVector2D(Wrap(P.X, Field.X), Wrap(P.Y, Field.Y));
}

class PlayObject : public testing::Test
{
protected:
    void SetUp() override
    {
        Canvas = NewObject<UCanvasPanel>();
        // Builds the Slate canvas. Without this call Install would find no canvas to add a slot to
        // and would leave the object uninstalled.
        Canvas->TakeWidget();
        Vantir::RootCanvas = Canvas;
    }
    // The pointer is global, so it would otherwise still name this test's panel when the next test
    // begins.
    void TearDown() override { Vantir::RootCanvas = nullptr; }

    SConstraintCanvas& SlateCanvas() const { return *Canvas->GetCanvasWidget(); }

    // Returns a rock that is not installed yet. Its atlas keeps the default single cel and has a
    // resource, so the rock can be drawn.
    TSharedPtr<FTestRock> MakeRock(const FVector2D& Size = FVector2D(40, 20)) const
    {
        TSharedPtr<FTestRock> Rock = SNew(FTestRock).Size(Size);
        FVantirSpriteAtlas Atlas;
        Atlas.AtlasBrush.SetResourceObject(Texture);
        Rock->SetAtlas(Atlas);
        return Rock;
    }

    UCanvasPanel* Canvas = nullptr;
    UObject* Texture = NewObject<UObject>();
};
} // namespace

TEST_F(PlayObject, BeforeInstallEveryOperationIgnoresTheObject)
{
    const TSharedPtr<FTestRock> Rock = MakeRock();
    Rock->SetPosition(FVector2D(10, 10));
    Rock->SetAngle(45);
    Rock->Spawn(FVector2D(5, 5), FVector2D(1, 1), 3.0f);
    EXPECT_EQ(Rock->GetPosition(), FVector2D(0, 0));
    EXPECT_EQ(Rock->GetSize(), FVector2D(0, 0));
    EXPECT_EQ(Rock->GetRadius(), 0.0f);
    EXPECT_EQ(Rock->GetAngle(), 0.0f) << "the angle is not stored either";
    // Life and inertia are members of the object, not of a slot, yet Spawn leaves them alone too:
    // it is ignored as a whole, not just its placement.
    EXPECT_EQ(Rock->LifeRemaining, 0.0f);
    EXPECT_EQ(Rock->Inertia, FVector2D(0, 0));
    EXPECT_FALSE(Rock->IsShown());
    EXPECT_FALSE(Rock->IsInstalled());
}

TEST_F(PlayObject, InstallWithoutARootCanvasDoesNothing)
{
    Vantir::RootCanvas = nullptr;
    const TSharedPtr<FTestRock> Rock = MakeRock();
    Vantir::Install(Rock, 0.4f);
    EXPECT_FALSE(Rock->IsInstalled());
    // Still the default and not the 0.4 passed in: Install gives up before it changes the object,
    // which the untouched pivot confirms as well.
    EXPECT_EQ(Rock->RadiusFactor, 0.5f);
    EXPECT_EQ(Rock->GetRenderTransformPivot(), FVector2D(0, 0));

    // A panel whose Slate canvas is not built yet.
    Vantir::RootCanvas = NewObject<UCanvasPanel>();
    Vantir::Install(Rock, 0.4f);
    EXPECT_FALSE(Rock->IsInstalled());
    // The cast selects the widget form of Uninstall, which has to cope with a panel that has no
    // Slate canvas.
    Vantir::Uninstall(TSharedPtr<SWidget>(Rock));
}

TEST_F(PlayObject, InstallAddsACentredAutoSizedSlot)
{
    const TSharedPtr<FTestRock> Rock = MakeRock();
    Vantir::Install(Rock, 0.4f);
    ASSERT_TRUE(Rock->IsInstalled());
    ASSERT_EQ(SlateCanvas().NumSlots(), 1);
    const SConstraintCanvas::FSlot& Slot = SlateCanvas().GetSlot(0);
    EXPECT_EQ(&Slot.GetWidget().Get(), Rock.Get());
    EXPECT_TRUE(Slot.GetAutoSize());
    EXPECT_EQ(Slot.GetAlignment(), FVector2D(0.5, 0.5));
    EXPECT_EQ(Slot.GetAnchors(), FAnchors());
    EXPECT_EQ(Slot.GetZOrder(), 0.0f);
    EXPECT_EQ(Rock->GetRenderTransformPivot(), FVector2D(0.5, 0.5));
    EXPECT_EQ(Rock->RadiusFactor, 0.4f);

    EXPECT_EQ(Rock->GetPosition(), FVector2D(0, 0));
    // A new slot measures 1 x 1 until a size is set, so the radius starts at 1 * 0.4.
    EXPECT_EQ(Rock->GetSize(), FVector2D(1, 1));
    EXPECT_EQ(Rock->GetRadius(), 0.4f);
    // Install does not size the slot; this call copies the object's GetActualSize, here 40 x 20,
    // into it.
    Rock->UpdateWidgetSize();
    EXPECT_EQ(Rock->GetSize(), FVector2D(40, 20));
    Rock->SetWidgetSize(FVector2D(32, 32));
    // 32 * 0.4 = 12.8. The radius follows the slot's current size, so it changes whenever the size
    // does.
    EXPECT_FLOAT_EQ(Rock->GetRadius(), 12.8f);
    EXPECT_EQ(Rock->GetPosition(), FVector2D(0, 0)) << "the size leaves the position alone";

    Vantir::Install(Rock, 0.9f);
    EXPECT_EQ(SlateCanvas().NumSlots(), 1) << "never twice on the canvas";
}

TEST_F(PlayObject, PositionsLiveInTheSlotInSinglePrecision)
{
    const TSharedPtr<FTestRock> Rock = MakeRock();
    Vantir::Install(Rock, 0.5f);
    Rock->SetWidgetSize(FVector2D(40, 20));
    Rock->SetPosition(FVector2D(100.3, 50.7));
    // The slot stores floats, so 100.3 comes back as the nearest float widened to double.
    // Comparing with the double 100.3 would fail.
    EXPECT_EQ(Rock->GetPosition(), FVector2D(100.30000305175781, 50.70000076293945));
    EXPECT_EQ(Rock->GetSize(), FVector2D(40, 20)) << "the position leaves the size alone";
}

TEST_F(PlayObject, MoveRecordsTheUnwrappedPath)
{
    const TSharedPtr<FTestRock> Rock = MakeRock();
    Vantir::Install(Rock, 0.5f);
    Rock->Spawn(FVector2D(1900, 10), FVector2D(100, 0), 2.0f);
    Rock->Move(0.5f, WrapToField);
    EXPECT_EQ(Rock->OldPosition, FVector2D(1900, 10));
    // 1900 + 100 * 0.5 = 1950, which lies past the right edge at 1920. The recorded path keeps
    // 1950, so it runs straight from OldPosition, while the slot receives the wrapped 30.
    EXPECT_EQ(Rock->UnwrappedNewPosition, FVector2D(1950, 10));
    EXPECT_EQ(Rock->GetPosition(), FVector2D(30, 10));

    // Never installed, so its position reads as 0 and the step gives 0 + 10 * 1 = 10. That is
    // recorded in the object, but there is no slot to store it in.
    const TSharedPtr<FTestRock> Loose = MakeRock();
    Loose->Inertia = FVector2D(10, 0);
    int32 Calls = 0;
    Loose->Move(1.0f,
                [&Calls](const FVector2D& P)
                {
                    ++Calls;
                    return P;
                });
    EXPECT_EQ(Calls, 1) << "the wrap runs even when the object is not installed";
    EXPECT_EQ(Loose->UnwrappedNewPosition, FVector2D(10, 0));
    EXPECT_EQ(Loose->GetPosition(), FVector2D(0, 0));
}

TEST_F(PlayObject, SpawnArmsPlacesAndShows)
{
    const TSharedPtr<FTestRock> Rock = MakeRock();
    Vantir::Install(Rock, 0.5f);
    // Hidden first, so that the visibility checked below can only come from Spawn.
    Vantir::Show(Rock.Get(), false);
    EXPECT_FALSE(Rock->IsShown());
    Rock->Spawn(FVector2D(300, 200), FVector2D(5, -5), 1.5f);
    EXPECT_EQ(Rock->GetPosition(), FVector2D(300, 200));
    // Both ends of the recorded path are set to the spawn point, so no movement from before the
    // spawn is left in it.
    EXPECT_EQ(Rock->OldPosition, FVector2D(300, 200));
    EXPECT_EQ(Rock->UnwrappedNewPosition, FVector2D(300, 200));
    EXPECT_EQ(Rock->Inertia, FVector2D(5, -5));
    EXPECT_TRUE(Rock->IsAlive());
    EXPECT_TRUE(Rock->IsShown());
    EXPECT_EQ(Rock->GetVisibility(), EVisibility::HitTestInvisible);
    Vantir::Show(Rock.Get(), false);
    EXPECT_EQ(Rock->GetVisibility(), EVisibility::Collapsed);
    EXPECT_FALSE(Rock->IsShown());
    // Hidden keeps its layout space while Collapsed gives it up; IsShown counts both as not shown.
    Rock->SetVisibility(EVisibility::Hidden);
    EXPECT_FALSE(Rock->IsShown());
    // Show takes Slate widgets and design widgets alike, so a bare nullptr needs the cast to pick
    // one. A null widget is ignored.
    Vantir::Show(static_cast<SWidget*>(nullptr), true);
}

TEST_F(PlayObject, SetAngleTurnsClockwiseAboutTheCentre)
{
    const TSharedPtr<FTestRock> Rock = MakeRock();
    Vantir::Install(Rock, 0.5f);
    Rock->SetAngle(90);
    EXPECT_EQ(Rock->GetAngle(), 90.0f);
    ASSERT_TRUE(Rock->GetRenderTransform().IsSet());
    // The matrix multiplies row vectors, so an angle a gives cos a, sin a in the first row and
    // -sin a, cos a in the second: 0, 1, -1, 0 for 90 degrees. The tolerance is there because the
    // float cosine of 90 degrees is not exactly 0.
    float M00;
    float M01;
    float M10;
    float M11;
    Rock->GetRenderTransform().GetValue().GetMatrix().GetMatrix(M00, M01, M10, M11);
    EXPECT_NEAR(M00, 0.0f, 1e-7f);
    EXPECT_NEAR(M01, 1.0f, 1e-7f);
    EXPECT_NEAR(M10, -1.0f, 1e-7f);
    EXPECT_NEAR(M11, 0.0f, 1e-7f);
    // Y grows downwards on screen, so a turn from (1, 0) to (0, 1) is clockwise.
    const FVector2f Turned = Rock->GetRenderTransform().GetValue().TransformPoint(FVector2f(1, 0));
    EXPECT_NEAR(Turned.X, 0.0f, 1e-7f);
    EXPECT_NEAR(Turned.Y, 1.0f, 1e-7f);
}

TEST_F(PlayObject, TheFirstAngleIsAppliedEvenWhenItIsZeroAndEachChangeAfterIt)
{
    const TSharedPtr<FTestRock> Rock = MakeRock();
    Vantir::Install(Rock, 0.5f);
    // GetAngle reads 0 even before this call, so comparing angles alone would skip it and leave
    // the render transform unset.
    Rock->SetAngle(0.0f);
    ASSERT_TRUE(Rock->GetRenderTransform().IsSet());
    Rock->SetAngle(90.0f);
    Rock->SetAngle(90.0f);
    // Going back to 0 must replace the quarter turn. The result is exact, since the sine and
    // cosine of 0 are exactly 0 and 1.
    Rock->SetAngle(0.0f);
    const FVector2f Turned = Rock->GetRenderTransform().GetValue().TransformPoint(FVector2f(1, 0));
    EXPECT_EQ(Turned, FVector2f(1, 0));
}

TEST_F(PlayObject, TheCanvasDrawsEachCentreAtItsSlotAndLaterInstallsOnTop)
{
    const TSharedPtr<FTestRock> First = MakeRock(FVector2D(40, 20));
    const TSharedPtr<FTestRock> Second = MakeRock(FVector2D(10, 10));
    Vantir::Install(First, 0.5f);
    Vantir::Install(Second, 0.5f);
    First->UpdateWidgetSize();
    Second->UpdateWidgetSize();
    First->SetPosition(FVector2D(500, 300));
    // Only 5 pixels from the first centre, so the two boxes overlap and the drawing order matters.
    // Both slots have the same Z order, which leaves the order of installation to decide.
    Second->SetPosition(FVector2D(505, 300));
    Second->SetAngle(90);

    FSlateWindowElementList List;
    FSlateDrawer::DrawWindow(Canvas->TakeWidget(), Field, List);
    const TArray<const FSlateDrawElement*>& Sorted = List.GetSortedElements();
    ASSERT_EQ(Sorted.Num(), 2);
    const FSlateRenderTransform FirstBox = Sorted[0]->GetUnitToWindowTransform();
    // The slot position is the centre: 500 - 40 / 2 = 480 and 300 - 20 / 2 = 290, with the
    // opposite corner at 520, 310.
    EXPECT_EQ(FirstBox.TransformPoint(FVector2f(0, 0)), FVector2f(480, 290));
    EXPECT_EQ(FirstBox.TransformPoint(FVector2f(1, 1)), FVector2f(520, 310));
    // The second, drawn over the first, turned a quarter about its centre.
    const FSlateRenderTransform SecondBox = Sorted[1]->GetUnitToWindowTransform();
    const FVector2f Center = SecondBox.TransformPoint(FVector2f(0.5f, 0.5f));
    EXPECT_NEAR(Center.X, 505.0f, 1e-4f);
    EXPECT_NEAR(Center.Y, 300.0f, 1e-4f);
    // Unturned, this corner lies at (-5, -5) from the centre. A clockwise quarter turn takes it to
    // (5, -5), hence 505 + 5 = 510 and 300 - 5 = 295.
    const FVector2f TopLeft = SecondBox.TransformPoint(FVector2f(0, 0));
    EXPECT_NEAR(TopLeft.X, 510.0f, 1e-4f);
    EXPECT_NEAR(TopLeft.Y, 295.0f, 1e-4f);
}

TEST_F(PlayObject, ANegativeValueKeepsTheLibraryAway)
{
    const TSharedPtr<FTestRock> Rock = MakeRock();
    Vantir::Install(Rock, 0.5f);
    Rock->SetPosition(FVector2D(70, 80));
    // While Value is negative the object acts as if it were not installed: reads give zero and
    // changes are dropped, although its slot remains.
    Rock->Value = -1;
    Rock->SetPosition(FVector2D(10, 10));
    Rock->SetAngle(30);
    Rock->Spawn(FVector2D(1, 1), FVector2D(1, 1), 9.0f);
    EXPECT_EQ(Rock->GetPosition(), FVector2D(0, 0));
    EXPECT_EQ(Rock->LifeRemaining, 0.0f);
    EXPECT_EQ(Rock->GetAngle(), 0.0f);
    // Reached through the object form (the widget form would remove it): it stays on the canvas.
    Vantir::Uninstall(Rock);
    EXPECT_EQ(SlateCanvas().NumSlots(), 1);
    Rock->Value = 0;
    // The slot still holds the position set before Value went negative, so neither SetPosition nor
    // Spawn reached it in between.
    EXPECT_EQ(Rock->GetPosition(), FVector2D(70, 80));
}

TEST_F(PlayObject, UninstallRemovesOnce)
{
    const TSharedPtr<FTestRock> Rock = MakeRock();
    const TSharedPtr<FTestRock> Other = MakeRock();
    Vantir::Install(Rock, 0.5f);
    Vantir::Install(Other, 0.5f);
    Vantir::Uninstall(Rock);
    EXPECT_FALSE(Rock->IsInstalled());
    EXPECT_EQ(SlateCanvas().NumSlots(), 1);
    // A repeated call must not take away another object's slot; the one that is left belongs to
    // Other.
    Vantir::Uninstall(Rock);
    EXPECT_EQ(SlateCanvas().NumSlots(), 1);
    EXPECT_TRUE(Other->IsInstalled());
    Vantir::Uninstall(TSharedPtr<FTestRock>());

    Vantir::Install(Rock, 0.5f);
    EXPECT_TRUE(Rock->IsInstalled()) << "an uninstalled object can come back";
}

TEST_F(PlayObject, AfterTheCanvasDropsTheSlotTheObjectIsNotInstalled)
{
    const TSharedPtr<FTestRock> Rock = MakeRock();
    Vantir::Install(Rock, 0.5f);
    Rock->SetPosition(FVector2D(12, 34));
    // The widget form works on the canvas and removes the slot without going through the object's
    // own state. The object has to notice that its slot is gone, or the calls below would use a
    // slot that no longer exists.
    Vantir::Uninstall(TSharedPtr<SWidget>(Rock));
    EXPECT_EQ(SlateCanvas().NumSlots(), 0);
    EXPECT_FALSE(Rock->IsInstalled());
    EXPECT_EQ(Rock->GetPosition(), FVector2D(0, 0));
    Rock->SetPosition(FVector2D(1, 1));
    Rock->SetWidgetSize(FVector2D(5, 5));
    EXPECT_EQ(Rock->GetSize(), FVector2D(0, 0));
    // The object form must accept an object whose slot has already been removed.
    Vantir::Uninstall(Rock);

    const TSharedPtr<FTestRock> Cleared = MakeRock();
    Vantir::Install(Cleared, 0.5f);
    // Drops the slots from the canvas directly, with no call to the library at all; the object
    // must detect this too.
    SlateCanvas().ClearChildren();
    EXPECT_FALSE(Cleared->IsInstalled());
    Cleared->SetAngle(10);
    EXPECT_EQ(Cleared->GetAngle(), 0.0f);
}

TEST_F(PlayObject, LibraryKindsReportTheirOwnSizes)
{
    const TSharedPtr<FTestRock> Rock = MakeRock(FVector2D(24, 12));
    EXPECT_EQ(Rock->GetActualSize(), FVector2D(24, 12));
    FVantirSpriteAtlas Atlas;
    Atlas.NumCels = 4;
    // A cel lasts 1 / 8 = 0.125 s, and after two updates of that length the sprite stands at cel
    // 1, not cel 2.
    Atlas.FrameRate = 8;
    Rock->SetAtlas(Atlas);
    Rock->Update(0.125f);
    Rock->Update(0.125f);
    EXPECT_EQ(Rock->CurrentCelIndex, 1) << "Update advances the animation";

    const TSharedPtr<Vantir::ImagePlayObject2D> Image = SNew(Vantir::ImagePlayObject2D);
    Image->Brush.ImageSize = FVector2D(60, 30);
    // The image points at the brush inside the same object, so the brush lives as long as the
    // widget that shows it. Its ImageSize supplies the size that UpdateWidgetSize copies to the
    // slot.
    Image->SetImage(&Image->Brush);
    Vantir::Install(Image, 0.5f);
    Image->UpdateWidgetSize();
    EXPECT_EQ(Image->GetSize(), FVector2D(60, 30));

    // The child sprite belongs to the overlay, so installing and uninstalling the boss moves both
    // as one.
    const TSharedPtr<FTestBoss> Boss = SNew(FTestBoss) + SOverlay::Slot()[SNew(SVantirSprite)];
    Vantir::Install(Boss, 0.5f);
    EXPECT_TRUE(Boss->IsInstalled());
    EXPECT_EQ(Boss->GetNumWidgets(), 1);
    Vantir::Uninstall(Boss);
    EXPECT_FALSE(Boss->IsInstalled());
}

TEST_F(PlayObject, ShowAndHideDesignWidgets)
{
    UCanvasPanel* const Panel = NewObject<UCanvasPanel>();
    Vantir::Show(Panel, false);
    EXPECT_EQ(Panel->GetVisibility(), ESlateVisibility::Collapsed);
    Vantir::Show(Panel, true);
    EXPECT_EQ(Panel->GetVisibility(), ESlateVisibility::HitTestInvisible);
    Vantir::Hide(Panel);
    EXPECT_EQ(Panel->GetVisibility(), ESlateVisibility::Collapsed);
    // The cast picks the design widget overload this time; null is ignored here as well.
    Vantir::Show(static_cast<UWidget*>(nullptr), true);
    Vantir::Hide(nullptr);
}
