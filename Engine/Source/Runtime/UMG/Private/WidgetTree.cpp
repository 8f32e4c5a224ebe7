#include "WidgetTree.h"

#include "PanelWidget.h"
#include "ReferenceCollector.h"
#include "UserWidget.h"
#include "Widget.h"

namespace
{
void ForEachWidgetFrom(UWidget* Widget, const TFunction<void(UWidget*)>& Predicate)
{
    if (!Widget)
    {
        return;
    }
    Predicate(Widget);
    // A user widget's own tree is its business: only the panels' children belong to this hierarchy.
    if (const UPanelWidget* const Panel = Cast<UPanelWidget>(Widget))
    {
        for (int32 Index = 0; Index < Panel->GetChildrenCount(); ++Index)
        {
            ForEachWidgetFrom(Panel->GetChildAt(Index), Predicate);
        }
    }
}
} // namespace

UWidget* UWidgetTree::FindWidget(const FName& Name) const
{
    UWidget* Found = nullptr;
    ForEachWidget(
        [&Found, &Name](UWidget* Widget)
        {
            if (!Found && Widget->GetFName() == Name)
            {
                Found = Widget;
            }
        });
    return Found;
}

void UWidgetTree::ForEachWidget(const TFunction<void(UWidget*)>& Predicate) const
{
    ForEachWidgetFrom(RootWidget, Predicate);
}

TArray<UWidget*> UWidgetTree::GetAllWidgets() const
{
    TArray<UWidget*> Widgets;
    ForEachWidget([&Widgets](UWidget* Widget) { Widgets.Add(Widget); });
    return Widgets;
}

void UWidgetTree::AddReferencedObjects(FReferenceCollector& Collector) const
{
    UObject::AddReferencedObjects(Collector);
    Collector.AddReferencedObject(RootWidget);
}

void UWidgetTree::OnWidgetConstructed(UWidget* Widget) const
{
    UUserWidget* const UserWidget = Cast<UUserWidget>(Widget);
    if (!UserWidget)
    {
        return;
    }
    if (const UUserWidget* const Owner = GetTypedOuter<UUserWidget>())
    {
        UserWidget->SetOwningPlayer(Owner->GetOwningPlayer());
        UserWidget->SetWorld(Owner->GetWorld());
    }
    UserWidget->Initialize();
}
