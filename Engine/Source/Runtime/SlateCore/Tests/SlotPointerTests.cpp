#include "Children.h"
#include "SlotBase.h"
#include "SlotPointer.h"
#include "TestLeaf.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class FSlotPointerTest : public ::testing::Test
{
protected:
    TSharedRef<FSlotBase> AddSlot()
    {
        const TSharedRef<FSlotBase> Slot = MakeShared<FSlotBase>();
        Slot->AttachWidget(SNew(STestLeaf));
        Children.Add(Slot);
        return Slot;
    }

    TSharedRef<STestLeaf> Panel = SNew(STestLeaf);
    TPanelChildren<FSlotBase> Children{&Panel.Get()};
};
} // namespace

TEST_F(FSlotPointerTest, ReadsAsGoneOnceThePanelLetsTheSlotGo)
{
    TSlotPointer<FSlotBase> Removed;
    TSlotPointer<FSlotBase> Cleared;
    TSlotPointer<FSlotBase> Kept;
    {
        // Held here as well, so that the slot outlives its removal: leaving the panel is what counts.
        const TSharedRef<FSlotBase> Held = AddSlot();
        Removed.Set(&Held.Get());
        Cleared.Set(&AddSlot().Get());
        Kept.Set(&AddSlot().Get());
        EXPECT_EQ(Removed.Get(), &Held.Get());

        Children.RemoveAt(0);
        EXPECT_FALSE(Removed.IsValid());
        EXPECT_EQ(Removed.Get(), nullptr);
        EXPECT_TRUE(Cleared.IsValid());
    }
    EXPECT_EQ(Kept.Get(), &Children[1]);
    Children.Empty();
    EXPECT_FALSE(Cleared.IsValid());
    EXPECT_FALSE(Kept.IsValid());
}

TEST_F(FSlotPointerTest, ADestroyedSlotOrPointerLeavesNothingDangling)
{
    TSlotPointer<FSlotBase> Pointer;
    {
        const TSharedRef<FSlotBase> Loose = MakeShared<FSlotBase>();
        Pointer.Set(&Loose.Get());
        EXPECT_TRUE(Pointer.IsValid());
    }
    EXPECT_FALSE(Pointer.IsValid()) << "a slot in no panel clears it when destroyed";

    FSlotBase& Slot = AddSlot().Get();
    {
        const auto Brief = std::make_unique<TSlotPointer<FSlotBase>>();
        Brief->Set(&Slot);
        Pointer.Set(&Slot);
        EXPECT_FALSE(Brief->IsValid()) << "a slot has one pointer: the newer one takes it";
        Brief->Set(&Slot);
        EXPECT_FALSE(Pointer.IsValid());
    }
    // The pointer that watched it is gone: removing the slot must not write to it.
    Children.RemoveAt(0);
    Pointer.Set(&AddSlot().Get());
    Pointer.Reset();
    Children.Empty();
    EXPECT_FALSE(Pointer.IsValid());
}
