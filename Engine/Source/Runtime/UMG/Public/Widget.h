#pragma once

#include "CoreMinimal.h"
#include "CoreUObjectMinimal.h"
#include "SlateVisibility.h"
#include "Visibility.h"
#include "WidgetTransform.h"

class APlayerController;
class SWidget;
class UPanelSlot;
class UPanelWidget;

// The design-side object of one Slate widget. It keeps its settings itself, so that they can be made before
// the Slate widget exists: TakeWidget builds the Slate widget once (RebuildWidget) and then pushes every
// setting to it (SynchronizeProperties); later changes go to both.
UCLASS()
class UWidget : public UObject
{
    GENERATED_BODY()

public:
    UWidget();

    // The Slate widget, built on first use.
    TSharedRef<SWidget> TakeWidget();
    // The Slate widget if it is built, else null.
    TSharedPtr<SWidget> GetCachedWidget() const { return MyWidget; }
    // Pushes the kept settings to the built Slate widget. Overrides call the base first.
    virtual void SynchronizeProperties();
    // Drops the Slate widget (and, when asked, those of the children); the next TakeWidget builds a new one.
    // Overrides call the base first.
    virtual void ReleaseSlateResources(bool bReleaseChildren);

    void SetVisibility(ESlateVisibility InVisibility);
    // The built Slate widget's visibility, else the kept one.
    ESlateVisibility GetVisibility() const;
    // Neither collapsed nor hidden.
    bool IsVisible() const;

    void SetRenderOpacity(float InOpacity);
    float GetRenderOpacity() const { return RenderOpacity; }
    const FWidgetTransform& GetRenderTransform() const { return RenderTransform; }
    void SetRenderTranslation(const FVector2D& Translation);
    void SetRenderScale(const FVector2D& Scale);
    void SetRenderTransformAngle(float Angle);
    // The point the render transform turns about, as a fraction of the widget's size; (0.5, 0.5) by default.
    void SetRenderTransformPivot(const FVector2D& Pivot);

    // Gives the keyboard focus to the built Slate widget; nothing when it is not built or takes no focus.
    void SetFocus();
    bool HasKeyboardFocus() const;

    // The player of the user widget whose tree holds this widget.
    virtual APlayerController* GetOwningPlayer() const;
    // The panel holding this widget, or null.
    UPanelWidget* GetParent() const;
    // Takes the widget out of its panel.
    virtual void RemoveFromParent();

    void AddReferencedObjects(FReferenceCollector& Collector) const override;

    static EVisibility ConvertSerializedVisibilityToRuntime(ESlateVisibility Visibility);
    static ESlateVisibility ConvertRuntimeToSerializedVisibility(EVisibility Visibility);

    // The slot of the panel holding this widget; null outside a panel.
    UPanelSlot* Slot = nullptr;

    // Whether a design's logic may refer to the widget by name.
    bool bIsVariable = true;

protected:
    // Makes a new Slate widget for this widget; the base makes an empty one.
    virtual TSharedRef<SWidget> RebuildWidget();

    ESlateVisibility Visibility = ESlateVisibility::Visible;
    float RenderOpacity = 1.f;
    FWidgetTransform RenderTransform;
    FVector2D RenderTransformPivot = FVector2D(0.5, 0.5);

private:
    void UpdateRenderTransform() const;

    TSharedPtr<SWidget> MyWidget;
};
