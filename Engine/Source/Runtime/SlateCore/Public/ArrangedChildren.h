#pragma once

#include "CoreMinimal.h"
#include "Geometry.h"
#include "RecyclingAllocator.h"

class SWidget;

// A child with the geometry its parent gave it.
struct FArrangedWidget
{
    FArrangedWidget(const TSharedRef<SWidget>& InWidget, const FGeometry& InGeometry)
        : Widget(InWidget), Geometry(InGeometry)
    {
    }

    TSharedRef<SWidget> Widget;
    FGeometry Geometry;
};

// The children a panel arranged, in painting order. Collapsed children are left out.
class FArrangedChildren
{
public:
    void AddWidget(const FArrangedWidget& InWidget);
    void AddWidget(const TSharedRef<SWidget>& InWidget, const FGeometry& InGeometry)
    {
        AddWidget(FArrangedWidget(InWidget, InGeometry));
    }

    int32 Num() const { return Widgets.Num(); }
    const FArrangedWidget& operator[](const int32 Index) const { return Widgets[Index]; }
    // Keeps the storage for the next arrangement.
    void Reset() { Widgets.Reset(); }
    void Reserve(const int32 Count) { Widgets.Reserve(Count); }

private:
    // Recycled: every panel keeps one, and panels are made and unmade with the objects they show.
    TArray<FArrangedWidget, TRecyclingAllocator<FArrangedWidget>> Widgets;
};
