#pragma once

#include "CoreMinimal.h"
#include "Geometry.h"
#include "Object.h"
#include "SWidget.h"
#include "WeakObjectPtr.h"

class FSlateWindowElementList;

// The game's view: the Slate widgets shown over the field, in z-order, and the per-frame ticks of the user
// widgets among them. The program calls TickViewportWidgets, then PaintViewportWidgets, once a frame.
UCLASS()
class UGameViewportClient : public UObject
{
    GENERATED_BODY()

public:
    struct FViewportWidget
    {
        TSharedRef<SWidget> Widget;
        int32 ZOrder = 0;
    };
    using FTickFunction = TFunction<void(const FGeometry&, float)>;

    // Adding a widget that is already shown moves it to the new z-order.
    void AddViewportWidgetContent(const TSharedRef<SWidget>& Widget, int32 ZOrder = 0);
    void RemoveViewportWidgetContent(const TSharedRef<SWidget>& Widget);
    bool HasViewportWidget(const TSharedRef<SWidget>& Widget) const;
    // Lowest z-order first; equal z-orders in the order they were added (painted later = on top).
    const TArray<FViewportWidget>& GetViewportWidgets() const { return Widgets; }

    // Per-frame tick of an object shown in the viewport; one tick per owner (a new one replaces the old).
    void AddTickable(UObject* Owner, FTickFunction Tick);
    void RemoveTickable(const UObject* Owner);
    bool HasTickable(const UObject* Owner) const;
    // The owners of the ticks that are still valid, in the order they were added.
    TArray<UObject*> GetTickableOwners() const;
    // Calls each tick whose owner is still valid, in the order they were added. Ticks may add or remove
    // tickables: removed ones are skipped, added ones run from the next frame.
    void TickViewportWidgets(const FGeometry& ViewportGeometry, float DeltaTime);

    // What the viewport ticks stays alive.
    void AddReferencedObjects(FReferenceCollector& Collector) const override;

    // Resets the list, then prepasses and paints every viewport widget in order, each over the layers of the
    // one before.
    void PaintViewportWidgets(FSlateWindowElementList& OutElements);
    // Room in the element list for NumMore elements beyond those the next paint draws, made right after it:
    // a widget about to show many more objects than now asks for their room up front. The larger request
    // wins when several come before a paint. NumMoreLines of them may be two-point lines, whose points get
    // room too.
    void ReserveDrawElements(int32 NumMore, int32 NumMoreLines = 0);

    // The field every viewport widget is laid out in.
    static FVector2D GetViewportSize() { return FVector2D(1920.0, 1080.0); }

private:
    struct FTickable
    {
        FWeakObjectPtr Owner;
        const UObject* OwnerKey = nullptr;
        FTickFunction Tick;
        bool bRemoved = false;
    };

    TArray<FViewportWidget> Widgets;
    TArray<FTickable> Tickables;
    int32 TickDepth = 0;
    int32 NumElementsToReserve = 0;
    int32 NumLinesToReserve = 0;
};
