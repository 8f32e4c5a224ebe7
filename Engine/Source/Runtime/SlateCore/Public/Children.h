#pragma once

#include "CoreMinimal.h"
#include "PlatformMisc.h"
#include "RecyclingAllocator.h"

class SWidget;

// The children of a widget, in the order the widget keeps them.
class FChildren
{
public:
    virtual ~FChildren() = default;
    virtual int32 Num() const = 0;
    virtual TSharedRef<SWidget> GetChildAt(int32 Index) = 0;
    virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const = 0;
};

class FNoChildren final : public FChildren
{
public:
    static FNoChildren NoChildrenInstance;

    int32 Num() const override { return 0; }
    TSharedRef<SWidget> GetChildAt(int32 Index) override;
    TSharedRef<const SWidget> GetChildAt(int32 Index) const override;
};

// A panel's slots, owned through shared pointers. Adding a slot makes the panel the parent of its child.
template <typename SlotType> class TPanelChildren final : public FChildren
{
public:
    explicit TPanelChildren(SWidget* InOwner) : Owner(InOwner) {}
    ~TPanelChildren() override { Empty(); }
    TPanelChildren(const TPanelChildren&) = delete;
    TPanelChildren& operator=(const TPanelChildren&) = delete;

    int32 Num() const override { return Slots.Num(); }
    TSharedRef<SWidget> GetChildAt(const int32 Index) override { return Slots[Index]->GetWidget(); }
    TSharedRef<const SWidget> GetChildAt(const int32 Index) const override
    {
        return Slots[Index]->GetWidget();
    }

    SlotType& operator[](const int32 Index) { return *Slots[Index]; }
    const SlotType& operator[](const int32 Index) const { return *Slots[Index]; }

    void Reserve(const int32 Count) { Slots.Reserve(Count); }
    int32 Add(const TSharedRef<SlotType>& InSlot) { return Insert(InSlot, Slots.Num()); }
    int32 Insert(const TSharedRef<SlotType>& InSlot, const int32 Index)
    {
        InSlot->SetOwner(Owner);
        Slots.Insert(TSharedPtr<SlotType>(InSlot), Index);
        return Index;
    }
    void RemoveAt(const int32 Index)
    {
        Slots[Index]->SetOwner(nullptr);
        Slots.RemoveAt(Index, 1, false);
    }
    void Empty()
    {
        for (const TSharedPtr<SlotType>& Slot : Slots)
        {
            Slot->SetOwner(nullptr);
        }
        Slots.Empty();
    }
    // The index of the first slot holding Widget, or INDEX_NONE.
    int32 Find(const SWidget& Widget) const { return FindFrom(Widget, 0, 1); }
    // The index of the last slot holding Widget, or INDEX_NONE: the quicker search where children come and
    // go and the ones leaving are mostly the newer ones.
    int32 FindLast(const SWidget& Widget) const { return FindFrom(Widget, Slots.Num() - 1, -1); }

private:
    // Reads the slots from Start, Step at a time, up to either end. A panel of many children keeps its slots
    // scattered in memory, so the search asks for the slot a few places on while it reads this one.
    int32 FindFrom(const SWidget& Widget, const int32 Start, const int32 Step) const
    {
        constexpr int32 PrefetchDistance = 16;
        for (int32 Index = Start; Slots.IsValidIndex(Index); Index += Step)
        {
            const int32 Ahead = Index + PrefetchDistance * Step;
            if (Slots.IsValidIndex(Ahead))
            {
                FPlatformMisc::PrefetchBlock(&Slots[Ahead]->GetWidget(), int32(sizeof(TSharedRef<SWidget>)));
            }
            if (&Slots[Index]->GetWidget().Get() == &Widget)
            {
                return Index;
            }
        }
        return INDEX_NONE;
    }

    SWidget* Owner;
    // Recycled: panels are made and unmade with the objects they show.
    TArray<TSharedPtr<SlotType>, TRecyclingAllocator<TSharedPtr<SlotType>>> Slots;
};
