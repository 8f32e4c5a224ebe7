#pragma once

#include "Casts.h"
#include "CoreMinimal.h"
#include "PanelSlot.h"
#include "Widget.h"

// How every UMG panel keeps its Slate panel in step with its slots. SlotType is the panel's slot class, whose
// BuildSlot adds the slot (with its content's Slate widget) to the Slate panel.
namespace PanelSlateChildren
{
// Adds every slot to a freshly built Slate panel, in slot order.
template <typename SlotType, typename SlatePanelType>
void BuildAll(const TArray<UPanelSlot*>& Slots, const TSharedRef<SlatePanelType>& SlatePanel)
{
    for (UPanelSlot* const PanelSlot : Slots)
    {
        if (SlotType* const TypedSlot = Cast<SlotType>(PanelSlot))
        {
            TypedSlot->BuildSlot(SlatePanel);
        }
    }
}

// A slot added after the Slate panel was built joins it at once; before that, BuildAll picks it up.
template <typename SlotType, typename SlatePanelType>
void BuildAdded(const TSharedPtr<SlatePanelType>& SlatePanel, UPanelSlot* const PanelSlot)
{
    if (SlatePanel)
    {
        CastChecked<SlotType>(PanelSlot)->BuildSlot(SlatePanel.ToSharedRef());
    }
}

// Takes a removed slot's content off the built Slate panel.
template <typename SlatePanelType>
void Remove(const TSharedPtr<SlatePanelType>& SlatePanel, const UPanelSlot* const PanelSlot)
{
    if (SlatePanel && PanelSlot->Content)
    {
        if (const TSharedPtr<SWidget> Widget = PanelSlot->Content->GetCachedWidget())
        {
            SlatePanel->RemoveSlot(Widget.ToSharedRef());
        }
    }
}
} // namespace PanelSlateChildren
