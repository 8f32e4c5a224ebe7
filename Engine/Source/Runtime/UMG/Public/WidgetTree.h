#pragma once

#include "CoreMinimal.h"
#include "CoreUObjectMinimal.h"

class UWidget;

// The widgets of one user widget (its outer): every widget the tree constructs is owned by it, and the
// hierarchy hangs from RootWidget through the panels' children.
UCLASS()
class UWidgetTree : public UObject
{
    GENERATED_BODY()

public:
    // A new widget of WidgetClass (T itself when null), owned by the tree and named WidgetName (a made-up
    // name when none is given). Null when the class is not a T or cannot be made. A user widget made here
    // takes the tree's owning player and is initialised.
    template <typename T>
    T* ConstructWidget(UClass* WidgetClass = nullptr, const FName WidgetName = NAME_None)
    {
        T* Widget = nullptr;
        if (!WidgetClass || WidgetClass == StaticClass<T>())
        {
            Widget = NewObject<T>(this, WidgetName);
        }
        else
        {
            Widget = NewObject<T>(this, WidgetClass, WidgetName);
        }
        OnWidgetConstructed(Widget);
        return Widget;
    }
    template <typename T> T* ConstructWidget(const FName WidgetName)
    {
        return ConstructWidget<T>(nullptr, WidgetName);
    }

    // The first widget of the hierarchy with that name, or null.
    UWidget* FindWidget(const FName& Name) const;
    template <typename T> T* FindWidget(const FName& Name) const { return Cast<T>(FindWidget(Name)); }
    // Every widget of the hierarchy: the root first, then depth first, children in child order.
    void ForEachWidget(const TFunction<void(UWidget*)>& Predicate) const;
    TArray<UWidget*> GetAllWidgets() const;

    void AddReferencedObjects(FReferenceCollector& Collector) const override;

    UWidget* RootWidget = nullptr;

private:
    void OnWidgetConstructed(UWidget* Widget) const;
};
