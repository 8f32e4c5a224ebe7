#pragma once

#include "CoreMinimal.h"

class FSlotBase;

// A non-owning pointer to a panel's slot that reads as null from the moment the panel removes the slot (or
// the slot is destroyed). Reading it is a plain load, where locking a weak pointer is atomic work: for code
// that reaches its slot many times a frame. A slot is watched by at most one pointer, so pointing another at
// it takes it from the first. Neither copied nor moved, because the slot points back at it.
class FSlotPointerBase
{
public:
    FSlotPointerBase() = default;
    ~FSlotPointerBase() { Reset(); }
    FSlotPointerBase(const FSlotPointerBase&) = delete;
    FSlotPointerBase& operator=(const FSlotPointerBase&) = delete;

    bool IsValid() const { return Slot != nullptr; }
    void Reset();

protected:
    void Watch(FSlotBase* InSlot);

    FSlotBase* Slot = nullptr;

private:
    friend class FSlotBase;
};

template <typename SlotType> class TSlotPointer : public FSlotPointerBase
{
public:
    // Null stops watching.
    void Set(SlotType* InSlot) { Watch(InSlot); }
    SlotType* Get() const { return static_cast<SlotType*>(Slot); }
    SlotType* operator->() const { return Get(); }
};
