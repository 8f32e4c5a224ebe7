/*
 * Checks how UMG wrappers and the Slate widgets they build share state. A wrapper holds the
 * settings made before TakeWidget and applies them when it builds its Slate widget; after that,
 * changes made on either side show on the other. The tests follow one path: NewObject, some
 * setters, TakeWidget, then reads from the opposite side. Each test creates its own objects, while
 * keyboard focus is read from the one shared FSlateApplication.
 */
#include "CanvasPanel.h"
#include "CanvasPanelSlot.h"
#include "Image.h"
#include "SImage.h"
#include "STextBlock.h"
#include "SlateApplication.h"
#include "TextBlock.h"
#include "UObjectGlobals.h"

#include <gtest/gtest.h>

TEST(Widget, SettingsMadeBeforeTheSlateWidgetExistsReachItWhenBuilt)
{
    UTextBlock* const Text = NewObject<UTextBlock>();
    Text->SetVisibility(ESlateVisibility::HitTestInvisible);
    Text->SetRenderOpacity(0.25f);
    Text->SetRenderTranslation(FVector2D(10.0, 20.0));
    Text->SetRenderTransformPivot(FVector2D(0.0, 1.0));
    Text->SetText(FText::FromString(TEXT("Score")));
    Text->SetColorAndOpacity(FSlateColor(FLinearColor(1.f, 0.5f, 0.f, 1.f)));
    FSlateFontInfo Font;
    Font.Size = 40.f;
    Text->SetFont(Font);
    Text->SetJustification(ETextJustify::Right);
    // Guards the premise of the test: had a setter already built the widget, the checks below
    // would no longer cover stored settings.
    ASSERT_EQ(Text->GetCachedWidget(), nullptr);

    // The static cast does no type check, so it relies on a UTextBlock building an STextBlock.
    const TSharedRef<STextBlock> Slate = StaticCastSharedRef<STextBlock>(Text->TakeWidget());
    EXPECT_EQ(Slate->GetVisibility(), EVisibility::HitTestInvisible);
    EXPECT_FLOAT_EQ(Slate->GetRenderOpacity(), 0.25f);
    EXPECT_EQ(Slate->GetRenderTransformPivot(), FVector2D(0.0, 1.0));
    // The transform is optional and GetValue needs it set, so a failure here has to end the test.
    ASSERT_TRUE(Slate->GetRenderTransform().IsSet());
    EXPECT_EQ(FVector2D(Slate->GetRenderTransform().GetValue().GetTranslation()), FVector2D(10.0, 20.0));
    EXPECT_EQ(Slate->GetText().ToString(), FString(TEXT("Score")));
    EXPECT_EQ(Slate->GetColorAndOpacity().GetSpecifiedColor(), FLinearColor(1.f, 0.5f, 0.f, 1.f));
    EXPECT_FLOAT_EQ(Slate->GetFont().Size, 40.f);
    EXPECT_EQ(Slate->GetJustification(), ETextJustify::Right);

    // Built once: later calls hand out the same widget, and later changes go straight to it.
    EXPECT_EQ(Text->TakeWidget(), Slate);
    Text->SetVisibility(ESlateVisibility::Collapsed);
    EXPECT_EQ(Slate->GetVisibility(), EVisibility::Collapsed);
    Text->SetRenderTranslation(FVector2D(0.0, 0.0));
    // A zero translation clears the optional instead of storing an identity transform. The pivot
    // of (0, 1) set earlier does not count as a transform.
    EXPECT_FALSE(Slate->GetRenderTransform().IsSet());
}

TEST(Widget, VisibilityFollowsTheBuiltSlateWidget)
{
    UImage* const Image = NewObject<UImage>();
    EXPECT_EQ(Image->GetVisibility(), ESlateVisibility::Visible);
    const TSharedRef<SWidget> Slate = Image->TakeWidget();
    const ESlateVisibility All[] = {ESlateVisibility::Visible, ESlateVisibility::Collapsed,
                                    ESlateVisibility::Hidden, ESlateVisibility::HitTestInvisible,
                                    ESlateVisibility::SelfHitTestInvisible};
    for (const ESlateVisibility Visibility : All)
    {
        // Written on the Slate side, past the image, so the getter can only match by reading the
        // built widget back and converting its value.
        Slate->SetVisibility(UWidget::ConvertSerializedVisibilityToRuntime(Visibility));
        EXPECT_EQ(Image->GetVisibility(), Visibility);
    }
    Slate->SetVisibility(EVisibility::Hidden);
    EXPECT_FALSE(Image->IsVisible());
}

TEST(Widget, ReleasedWidgetIsRebuiltWithItsSettings)
{
    UImage* const Image = NewObject<UImage>();
    FSlateBrush Brush;
    Brush.ImageSize = FVector2D(24.0, 24.0);
    Image->SetBrush(Brush);
    Image->SetRenderOpacity(0.5f);
    // First stays referenced until the test ends, so the rebuilt widget cannot land at the same
    // address and spoil the inequality check.
    const TSharedRef<SWidget> First = Image->TakeWidget();

    Image->ReleaseSlateResources(true);
    EXPECT_EQ(Image->GetCachedWidget(), nullptr);
    const TSharedRef<SImage> Second = StaticCastSharedRef<SImage>(Image->TakeWidget());
    EXPECT_NE(Second, First);
    EXPECT_FLOAT_EQ(Second->GetRenderOpacity(), 0.5f);
    ASSERT_NE(Second->GetImage(), nullptr);
    EXPECT_EQ(Second->GetImage()->ImageSize, FVector2D(24.0, 24.0));
}

TEST(TextBlock, OpacityIsTheAlphaOfTheTextColour)
{
    UTextBlock* const Text = NewObject<UTextBlock>();
    Text->SetColorAndOpacity(FSlateColor(FLinearColor(1.f, 0.5f, 0.25f, 1.f)));
    Text->SetOpacity(0.5f);
    // Only the alpha is replaced, from 1 to 0.5; red, green and blue keep their values.
    EXPECT_EQ(Text->GetColorAndOpacity().GetSpecifiedColor(), FLinearColor(1.f, 0.5f, 0.25f, 0.5f));
    // The widget's render opacity is a separate setting.
    EXPECT_FLOAT_EQ(Text->GetRenderOpacity(), 1.f);

    const TSharedRef<STextBlock> Slate = StaticCastSharedRef<STextBlock>(Text->TakeWidget());
    // The new opacity replaces the old one: the alpha becomes 0.2, not 0.5 * 0.2 = 0.1.
    Text->SetOpacity(0.2f);
    EXPECT_EQ(Slate->GetColorAndOpacity().GetSpecifiedColor(), FLinearColor(1.f, 0.5f, 0.25f, 0.2f));
}

TEST(Widget, FocusGoesToTheBuiltSlateWidgetOnly)
{
    UTextBlock* const Text = NewObject<UTextBlock>();
    // No Slate widget exists yet, so there is nothing to focus and the application's focus has to
    // stay empty.
    Text->SetFocus();
    EXPECT_EQ(FSlateApplication::Get().GetKeyboardFocusedWidget(), nullptr);
    Text->TakeWidget();
    // A text block takes no keyboard focus.
    Text->SetFocus();
    EXPECT_FALSE(Text->HasKeyboardFocus());
}
