/*
 * Holds the widgets shown over the viewport, sorted by z-order, and the tick functions that
 * objects register with it. Painting walks the widgets from back to front and gives each a layer
 * range above the one before. Ticking tolerates callbacks that add or remove tickables or tick
 * again: removals during a walk only mark entries, and the outermost tick drops them.
 */
#include "GameViewportClient.h"

#include "ReferenceCollector.h"
#include "SlateDrawer.h"
#include "SlateWindowElementList.h"

void UGameViewportClient::AddViewportWidgetContent(const TSharedRef<SWidget>& Widget, const int32 ZOrder)
{
    // Removing first makes a second add a move to the new z-order instead of a duplicate.
    RemoveViewportWidgetContent(Widget);
    // After every widget of the same or a lower z-order: equal z-orders keep the order of adding.
    int32 Index = 0;
    // With z-orders 0, 5, 5, 10 and a new 5, the scan stops at index 3, in front of the 10.
    while (Index < Widgets.Num() && Widgets[Index].ZOrder <= ZOrder)
    {
        ++Index;
    }
    Widgets.Insert(FViewportWidget{Widget, ZOrder}, Index);
}

void UGameViewportClient::RemoveViewportWidgetContent(const TSharedRef<SWidget>& Widget)
{
    Widgets.RemoveAll([&Widget](const FViewportWidget& Entry) { return Entry.Widget == Widget; });
}

bool UGameViewportClient::HasViewportWidget(const TSharedRef<SWidget>& Widget) const
{
    return Widgets.ContainsByPredicate([&Widget](const FViewportWidget& Entry)
                                       { return Entry.Widget == Widget; });
}

void UGameViewportClient::AddTickable(UObject* Owner, FTickFunction Tick)
{
    // An owner has at most one live entry, so registering again replaces its tick function.
    RemoveTickable(Owner);
    Tickables.Add(FTickable{FWeakObjectPtr(Owner), Owner, std::move(Tick), false});
}

void UGameViewportClient::RemoveTickable(const UObject* Owner)
{
    // Walks backwards so that RemoveAt shifts only entries already visited.
    for (int32 Index = Tickables.Num() - 1; Index >= 0; --Index)
    {
        if (Tickables[Index].OwnerKey == Owner && !Tickables[Index].bRemoved)
        {
            if (TickDepth > 0)
            {
                // The list is being walked: drop the entry after the walk.
                Tickables[Index].bRemoved = true;
            }
            else
            {
                Tickables.RemoveAt(Index, 1, false);
            }
        }
    }
}

bool UGameViewportClient::HasTickable(const UObject* Owner) const
{
    return Tickables.ContainsByPredicate([Owner](const FTickable& Entry)
                                         { return Entry.OwnerKey == Owner && !Entry.bRemoved; });
}

TArray<UObject*> UGameViewportClient::GetTickableOwners() const
{
    TArray<UObject*> Owners;
    for (const FTickable& Entry : Tickables)
    {
        if (UObject* Owner = Entry.bRemoved ? nullptr : Entry.Owner.Get())
        {
            Owners.Add(Owner);
        }
    }
    return Owners;
}

void UGameViewportClient::TickViewportWidgets(const FGeometry& ViewportGeometry, const float DeltaTime)
{
    ++TickDepth;
    // Tickables added during this walk lie past NumAtStart and wait for the next tick.
    const int32 NumAtStart = Tickables.Num();
    for (int32 Index = 0; Index < NumAtStart; ++Index)
    {
        if (Tickables[Index].bRemoved || !Tickables[Index].Owner.IsValid())
        {
            continue;
        }
        // Copied because the tick may add tickables, which can move the array.
        const FTickFunction Tick = Tickables[Index].Tick;
        Tick(ViewportGeometry, DeltaTime);
    }
    --TickDepth;
    if (TickDepth == 0)
    {
        // Compacting in a nested tick would shift the entries under the outer loop's index, so
        // only the outermost one does it.
        Tickables.RemoveAll([](const FTickable& Entry) { return Entry.bRemoved || Entry.Owner.IsStale(); });
    }
}

void UGameViewportClient::AddReferencedObjects(FReferenceCollector& Collector) const
{
    UObject::AddReferencedObjects(Collector);
    for (const FTickable& Tickable : Tickables)
    {
        // A weak pointer keeps nothing alive by itself, so listed owners are reported to the
        // collector here.
        Collector.AddReferencedObject(Tickable.Owner.Get(true));
    }
}

void UGameViewportClient::PaintViewportWidgets(FSlateWindowElementList& OutElements)
{
    OutElements.Reset();
    int32 Layer = 0;
    for (const FViewportWidget& Entry : Widgets)
    {
        FSlateDrawer::Prepass(Entry.Widget);
        // If Paint returns layer 3, the next widget starts at layer 4 and so draws over this one.
        Layer = FSlateDrawer::Paint(Entry.Widget, GetViewportSize(), OutElements, Layer) + 1;
    }
    if (NumElementsToReserve > 0)
    {
        // Reserves on top of what this paint produced, then clears the request so that it applies
        // once.
        OutElements.Reserve(OutElements.Num() + NumElementsToReserve);
        NumElementsToReserve = 0;
    }
    if (NumLinesToReserve > 0)
    {
        OutElements.ReserveLines(OutElements.NumLines() + NumLinesToReserve, 2);
        NumLinesToReserve = 0;
    }
}

void UGameViewportClient::ReserveDrawElements(const int32 NumMore, const int32 NumMoreLines)
{
    // Requests made before a paint combine by maximum, not by sum: 100 and then 40 reserve 100.
    NumElementsToReserve = FMath::Max(NumElementsToReserve, NumMore);
    NumLinesToReserve = FMath::Max(NumLinesToReserve, NumMoreLines);
}
