#include "Widget.h"

#include "PanelSlot.h"
#include "PanelWidget.h"
#include "ReferenceCollector.h"
#include "SUMGEmptyWidget.h"
#include "SWidget.h"
#include "SlateApplication.h"
#include "UserWidget.h"

UWidget::UWidget() = default;

TSharedRef<SWidget> UWidget::TakeWidget()
{
    if (!MyWidget)
    {
        MyWidget = RebuildWidget();
        SynchronizeProperties();
    }
    return MyWidget.ToSharedRef();
}

TSharedRef<SWidget> UWidget::RebuildWidget()
{
    return SNew(SUMGEmptyWidget);
}

void UWidget::SynchronizeProperties()
{
    if (!MyWidget)
    {
        return;
    }
    MyWidget->SetVisibility(ConvertSerializedVisibilityToRuntime(Visibility));
    MyWidget->SetRenderOpacity(RenderOpacity);
    MyWidget->SetRenderTransformPivot(RenderTransformPivot);
    UpdateRenderTransform();
}

void UWidget::ReleaseSlateResources(const bool bReleaseChildren)
{
    (void)bReleaseChildren;
    MyWidget.Reset();
}

void UWidget::SetVisibility(const ESlateVisibility InVisibility)
{
    Visibility = InVisibility;
    if (MyWidget)
    {
        MyWidget->SetVisibility(ConvertSerializedVisibilityToRuntime(InVisibility));
    }
}

ESlateVisibility UWidget::GetVisibility() const
{
    return MyWidget ? ConvertRuntimeToSerializedVisibility(MyWidget->GetVisibility()) : Visibility;
}

bool UWidget::IsVisible() const
{
    const ESlateVisibility Current = GetVisibility();
    return Current != ESlateVisibility::Collapsed && Current != ESlateVisibility::Hidden;
}

void UWidget::SetRenderOpacity(const float InOpacity)
{
    RenderOpacity = InOpacity;
    if (MyWidget)
    {
        MyWidget->SetRenderOpacity(InOpacity);
    }
}

void UWidget::SetRenderTranslation(const FVector2D& Translation)
{
    RenderTransform.Translation = Translation;
    UpdateRenderTransform();
}

void UWidget::SetRenderScale(const FVector2D& Scale)
{
    RenderTransform.Scale = Scale;
    UpdateRenderTransform();
}

void UWidget::SetRenderTransformAngle(const float Angle)
{
    RenderTransform.Angle = Angle;
    UpdateRenderTransform();
}

void UWidget::SetRenderTransformPivot(const FVector2D& Pivot)
{
    RenderTransformPivot = Pivot;
    if (MyWidget)
    {
        MyWidget->SetRenderTransformPivot(Pivot);
    }
}

void UWidget::UpdateRenderTransform() const
{
    if (!MyWidget)
    {
        return;
    }
    // The identity is no transform at all, which keeps the widget's layout untouched.
    if (RenderTransform.IsIdentity())
    {
        MyWidget->SetRenderTransform(TOptional<FSlateRenderTransform>());
    }
    else
    {
        MyWidget->SetRenderTransform(RenderTransform.ToSlateRenderTransform());
    }
}

void UWidget::SetFocus()
{
    if (MyWidget)
    {
        FSlateApplication::Get().SetKeyboardFocus(MyWidget);
    }
}

bool UWidget::HasKeyboardFocus() const
{
    return MyWidget && FSlateApplication::Get().HasKeyboardFocus(MyWidget.Get());
}

APlayerController* UWidget::GetOwningPlayer() const
{
    const UUserWidget* const Owner = GetTypedOuter<UUserWidget>();
    return Owner ? Owner->GetOwningPlayer() : nullptr;
}

UPanelWidget* UWidget::GetParent() const
{
    return Slot ? Slot->Parent : nullptr;
}

void UWidget::AddReferencedObjects(FReferenceCollector& Collector) const
{
    UObject::AddReferencedObjects(Collector);
    Collector.AddReferencedObject(Slot);
}

void UWidget::RemoveFromParent()
{
    if (UPanelWidget* const Parent = GetParent())
    {
        Parent->RemoveChild(this);
    }
}

EVisibility UWidget::ConvertSerializedVisibilityToRuntime(const ESlateVisibility InVisibility)
{
    switch (InVisibility)
    {
    case ESlateVisibility::Visible:
        return EVisibility::Visible;
    case ESlateVisibility::Collapsed:
        return EVisibility::Collapsed;
    case ESlateVisibility::Hidden:
        return EVisibility::Hidden;
    case ESlateVisibility::HitTestInvisible:
        return EVisibility::HitTestInvisible;
    case ESlateVisibility::SelfHitTestInvisible:
        return EVisibility::SelfHitTestInvisible;
    }
    return EVisibility::Visible;
}

ESlateVisibility UWidget::ConvertRuntimeToSerializedVisibility(const EVisibility InVisibility)
{
    switch (InVisibility)
    {
    case EVisibility::Visible:
        return ESlateVisibility::Visible;
    case EVisibility::Collapsed:
        return ESlateVisibility::Collapsed;
    case EVisibility::Hidden:
        return ESlateVisibility::Hidden;
    case EVisibility::HitTestInvisible:
        return ESlateVisibility::HitTestInvisible;
    case EVisibility::SelfHitTestInvisible:
        return ESlateVisibility::SelfHitTestInvisible;
    }
    return ESlateVisibility::Visible;
}
