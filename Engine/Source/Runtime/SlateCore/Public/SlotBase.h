#pragma once

#include "CoreMinimal.h"
#include "SNullWidget.h"

class FSlotPointerBase;
class SWidget;

// A panel's place for one child. Panels own their slots through shared pointers, so a slot can be watched
// through a TWeakPtr and is known dead once its panel removes it.
class FSlotBase
{
public:
    FSlotBase();
    virtual ~FSlotBase();
    FSlotBase(const FSlotBase&) = delete;
    FSlotBase& operator=(const FSlotBase&) = delete;

    void AttachWidget(const TSharedRef<SWidget>& InWidget);
    // The child, or SNullWidget::NullWidget for an empty slot.
    const TSharedRef<SWidget>& GetWidget() const { return Widget; }

    // The panel holding the slot; null until it joins one and after the panel removes it.
    SWidget* GetOwnerWidget() const { return Owner; }
    // Called by the panel: the child's parent follows the slot's owner.
    void SetOwner(SWidget* InOwner);

private:
    friend class FSlotPointerBase;
    // Clears the slot pointer that watches this slot, if any.
    void ReleaseWatcher();

    TSharedRef<SWidget> Widget;
    SWidget* Owner = nullptr;
    FSlotPointerBase* Watcher = nullptr;
};

// The arguments of a slot being made: the slot exists from the start, so Expose hands out the real slot
// before it joins its panel. DerivedType is the concrete arguments class, for chaining.
template <typename SlotType, typename DerivedType> class TSlotArgumentsBase
{
public:
    TSlotArgumentsBase() : Slot(MakeShared<SlotType>()) {}
    TSlotArgumentsBase(TSlotArgumentsBase&&) noexcept = default;
    TSlotArgumentsBase& operator=(TSlotArgumentsBase&&) noexcept = default;
    TSlotArgumentsBase(const TSlotArgumentsBase&) = delete;
    TSlotArgumentsBase& operator=(const TSlotArgumentsBase&) = delete;

    DerivedType& operator[](const TSharedRef<SWidget>& InChild)
    {
        Slot->AttachWidget(InChild);
        return Me();
    }
    DerivedType& Expose(SlotType*& OutSlot)
    {
        OutSlot = Slot.Get();
        return Me();
    }
    DerivedType& Expose(TWeakPtr<SlotType>& OutSlot)
    {
        OutSlot = Slot;
        return Me();
    }

    // Hands the slot to its panel; the arguments are empty afterwards. Panels take slots from const argument
    // structs, hence the mutable member.
    TSharedPtr<SlotType> StealSlot() const { return std::move(Slot); }

protected:
    DerivedType& Me() { return static_cast<DerivedType&>(*this); }

    mutable TSharedPtr<SlotType> Slot;
};

// The arguments of a slot added to a live panel (PanelType::AddSlot). The slot joins the panel when this
// object is destroyed: at the end of the statement for a temporary, at the end of the scope for a variable.
template <typename SlotArgumentsType, typename PanelType>
class TScopedSlotArguments : public SlotArgumentsType
{
public:
    explicit TScopedSlotArguments(PanelType& InPanel) : Panel(&InPanel) {}
    // Only the base part of Other is moved from; its Panel is still intact to read and clear.
    // NOLINTBEGIN(bugprone-use-after-move)
    TScopedSlotArguments(TScopedSlotArguments&& Other) noexcept
        : SlotArgumentsType(std::move(Other)), Panel(Other.Panel)
    {
        Other.Panel = nullptr;
    }
    // NOLINTEND(bugprone-use-after-move)
    TScopedSlotArguments& operator=(TScopedSlotArguments&&) = delete;
    ~TScopedSlotArguments()
    {
        if (Panel && this->Slot)
        {
            Panel->CommitSlot(this->StealSlot().ToSharedRef());
        }
    }

private:
    PanelType* Panel;
};
