#pragma once

#include "CoreMinimal.h"
#include "Widget.h"

class UPanelSlot;

// A widget with child widgets, each in a slot of the panel's own slot class, in child order.
UCLASS()
class UPanelWidget : public UWidget
{
    GENERATED_BODY()

public:
    int32 GetChildrenCount() const { return Slots.Num(); }
    // Null for an index outside the children.
    UWidget* GetChildAt(int32 Index) const;
    // INDEX_NONE when the widget is not a child.
    int32 GetChildIndex(const UWidget* Content) const;
    bool HasAnyChildren() const { return Slots.Num() > 0; }
    const TArray<UPanelSlot*>& GetSlots() const { return Slots; }

    // Appends Content in a new slot, taking it out of the panel that held it first. Null for a null widget
    // or when the panel holds one child at most and has it already.
    UPanelSlot* AddChild(UWidget* Content);
    // Removing a child takes it off the built Slate panel, drops its Slate widget and frees its slot. A
    // child its widget tree owns is then left to CollectGarbage, with the widgets under it, until it is
    // added to a panel again.
    bool RemoveChildAt(int32 Index);
    bool RemoveChild(UWidget* Content);
    void ClearChildren();

    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;
    // A panel the collector destroys first lets go of its children, which its tree may still use.
    void BeginDestroy() override;
    // Room for Count children, for a panel whose children come and go: their slots, here and on the Slate
    // panel, whenever it is built.
    void ReserveChildren(int32 Count);

protected:
    // A new slot of the panel's slot class, owned by the panel.
    virtual UPanelSlot* CreateSlot();
    // Builds the slot into the Slate panel when the panel is built.
    virtual void OnSlotAdded(UPanelSlot* InSlot) { (void)InSlot; }
    // Takes the slot's content off the Slate panel when the panel is built.
    virtual void OnSlotRemoved(UPanelSlot* InSlot) { (void)InSlot; }
    // Makes the room of ReserveChildren on the Slate panel when the panel is built.
    virtual void OnReserveChildren() {}

    TArray<UPanelSlot*> Slots;
    bool bCanHaveMultipleChildren = true;
    // The room ReserveChildren asked for.
    int32 NumReservedChildren = 0;
};
