/*
 * Links a slot and its watching pointer both ways, so that ending the link clears both sides.
 */
#include "SlotPointer.h"

#include "SlotBase.h"

void FSlotPointerBase::Reset()
{
    if (Slot)
    {
        Slot->Watcher = nullptr;
        Slot = nullptr;
    }
}

void FSlotPointerBase::Watch(FSlotBase* const InSlot)
{
    Reset();
    if (InSlot)
    {
        if (InSlot->Watcher)
        {
            // A slot has one watcher; the previous one now reads null.
            InSlot->Watcher->Slot = nullptr;
        }
        InSlot->Watcher = this;
        Slot = InSlot;
    }
}
