#include "PanelWidget.h"

#include "PanelSlot.h"
#include "WidgetTree.h"

namespace
{
// Without the collector the tree would keep a widget it no longer shows until the program ends. The widgets
// under it go with it: their slots belong to its panels.
void SetReclaimable(UWidget* const Widget, const bool bReclaimable)
{
    if (!bReclaimable)
    {
        FUObjectRegistry::RemoveReclaimCandidate(Widget);
    }
    else if (Cast<UWidgetTree>(Widget->GetOuter()))
    {
        FUObjectRegistry::AddReclaimCandidate(Widget);
    }
    if (const UPanelWidget* const Panel = Cast<UPanelWidget>(Widget))
    {
        for (const UPanelSlot* const PanelSlot : Panel->GetSlots())
        {
            if (PanelSlot->Content)
            {
                SetReclaimable(PanelSlot->Content, bReclaimable);
            }
        }
    }
}
} // namespace

UWidget* UPanelWidget::GetChildAt(const int32 Index) const
{
    return Slots.IsValidIndex(Index) && Slots[Index] ? Slots[Index]->Content : nullptr;
}

int32 UPanelWidget::GetChildIndex(const UWidget* Content) const
{
    if (!Content)
    {
        return INDEX_NONE;
    }
    for (int32 Index = 0; Index < Slots.Num(); ++Index)
    {
        if (Slots[Index]->Content == Content)
        {
            return Index;
        }
    }
    return INDEX_NONE;
}

UPanelSlot* UPanelWidget::AddChild(UWidget* Content)
{
    if (!Content || Content == this || (!bCanHaveMultipleChildren && Slots.Num() > 0))
    {
        return nullptr;
    }
    Content->RemoveFromParent();

    UPanelSlot* const NewSlot = CreateSlot();
    NewSlot->Parent = this;
    NewSlot->Content = Content;
    Content->Slot = NewSlot;
    Slots.Add(NewSlot);
    OnSlotAdded(NewSlot);
    // On a panel that was itself taken off, it is as unused as that panel.
    SetReclaimable(Content, FUObjectRegistry::IsReclaimCandidate(this));
    return NewSlot;
}

bool UPanelWidget::RemoveChildAt(const int32 Index)
{
    if (!Slots.IsValidIndex(Index))
    {
        return false;
    }
    UPanelSlot* const PanelSlot = Slots[Index];
    Slots.RemoveAt(Index);
    // Off the Slate panel first: that needs the child's Slate widget, which the release then drops.
    OnSlotRemoved(PanelSlot);
    PanelSlot->ReleaseSlateResources(true);
    UWidget* const Content = PanelSlot->Content;
    if (Content)
    {
        Content->Slot = nullptr;
    }
    FUObjectRegistry::DestroyObject(PanelSlot);
    if (Content)
    {
        SetReclaimable(Content, true);
    }
    return true;
}

bool UPanelWidget::RemoveChild(UWidget* Content)
{
    return RemoveChildAt(GetChildIndex(Content));
}

void UPanelWidget::ClearChildren()
{
    for (int32 Index = Slots.Num() - 1; Index >= 0; --Index)
    {
        RemoveChildAt(Index);
    }
}

void UPanelWidget::SynchronizeProperties()
{
    UWidget::SynchronizeProperties();
    for (UPanelSlot* const PanelSlot : Slots)
    {
        PanelSlot->SynchronizeProperties();
    }
}

void UPanelWidget::ReleaseSlateResources(const bool bReleaseChildren)
{
    UWidget::ReleaseSlateResources(bReleaseChildren);
    for (UPanelSlot* const PanelSlot : Slots)
    {
        PanelSlot->ReleaseSlateResources(bReleaseChildren);
    }
}

void UPanelWidget::BeginDestroy()
{
    UWidget::BeginDestroy();
    ClearChildren();
}

void UPanelWidget::ReserveChildren(const int32 Count)
{
    NumReservedChildren = FMath::Max(NumReservedChildren, Count);
    Slots.Reserve(NumReservedChildren);
    // The panel owns its slots.
    ReserveOwnedObjects(NumReservedChildren - Slots.Num());
    OnReserveChildren();
}

UPanelSlot* UPanelWidget::CreateSlot()
{
    return NewObject<UPanelSlot>(this);
}
