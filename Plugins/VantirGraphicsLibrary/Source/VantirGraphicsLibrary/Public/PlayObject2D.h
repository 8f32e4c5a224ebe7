#pragma once

#include "CoreMinimal.h"
#include "PlatformMisc.h"
#include "SConstraintCanvas.h"
#include "SlotPointer.h"
#include "VantirCanvas.h"
#include "WidgetTransform.h"

#include <bit>
#include <concepts>

namespace Vantir
{
// A widget that is also a moving game object on the root canvas. Its position is not stored here: it is the
// offset of its canvas slot (where the canvas places the widget's centre), kept in single precision, and the
// slot's right and bottom offsets record its size. An object without a live slot, or with a negative Value,
// counts as not installed: slot getters give (0, 0) and slot setters do nothing.
template <typename W> class PlayObject2D : public W
{
public:
    using FPlayObjectWidget = W;

    // Watched rather than owned: once the canvas drops the slot the object reads as not installed. A plain
    // pointer that the slot clears, because positions are read and written many times a frame.
    TSlotPointer<SConstraintCanvas::FSlot> Slot;
    // Pushed to the widget by SetAngle; only the angle ever changes.
    FWidgetTransform RenderTransform;
    // Pixels per second.
    FVector2D Inertia = FVector2D(0.0, 0.0);
    // The path of the last move, before wrapping, for the collision tests.
    FVector2D OldPosition = FVector2D(0.0, 0.0);
    FVector2D UnwrappedNewPosition = FVector2D(0.0, 0.0);
    // Alive while above 0; counted down by the game.
    float LifeRemaining = 0.0f;
    // Collision radius over recorded width.
    float RadiusFactor = 0.5f;
    // Degrees per second, for the game's use.
    float SpinSpeed = 0.0f;
    // Points for destroying the object; negative keeps every slot operation away from it.
    int32 Value = 0;

    virtual FVector2D GetActualSize() const = 0;
    virtual void Update(float DeltaTime) { (void)DeltaTime; }

    bool IsInstalled() const { return Slot.IsValid() && Value >= 0; }

    FVector2D GetPosition() const
    {
        if (!IsInstalled())
        {
            return FVector2D(0.0, 0.0);
        }
        const FMargin& Offset = Slot->GetOffset();
        return FVector2D(Offset.Left, Offset.Top);
    }

    void SetPosition(const FVector2D& Position)
    {
        if (!IsInstalled())
        {
            return;
        }
        const FMargin& Offset = Slot->GetOffset();
        Slot->SetOffset(FMargin(float(Position.X), float(Position.Y), Offset.Right, Offset.Bottom));
    }

    // The size recorded in the slot.
    FVector2D GetSize() const
    {
        if (!IsInstalled())
        {
            return FVector2D(0.0, 0.0);
        }
        const FMargin& Offset = Slot->GetOffset();
        return FVector2D(Offset.Right, Offset.Bottom);
    }

    void SetWidgetSize(const FVector2D& Size)
    {
        if (!IsInstalled())
        {
            return;
        }
        const FMargin& Offset = Slot->GetOffset();
        Slot->SetOffset(FMargin(Offset.Left, Offset.Top, float(Size.X), float(Size.Y)));
    }

    void UpdateWidgetSize()
    {
        if (IsInstalled())
        {
            SetWidgetSize(GetActualSize());
        }
    }

    float GetAngle() const { return RenderTransform.Angle; }

    // Turns the widget clockwise about its centre.
    void SetAngle(const float Angle)
    {
        if (!IsInstalled())
        {
            return;
        }
        // The same angle (to the bit) gives the same transform: skip its sine and cosine.
        if (this->GetRenderTransform().IsSet() &&
            std::bit_cast<uint32>(Angle) == std::bit_cast<uint32>(RenderTransform.Angle))
        {
            return;
        }
        RenderTransform.Angle = Angle;
        this->SetRenderTransform(RenderTransform.ToSlateRenderTransform());
    }

    float GetRadius() const { return float(double(RadiusFactor) * GetSize().X); }

    bool IsAlive() const { return LifeRemaining > 0.0f; }

    bool IsShown() const { return IsInstalled() && IsVisibilityPainted(this->GetVisibility()); }

    // Places, arms and shows an installed object.
    void Spawn(const FVector2D& Position, const FVector2D& InInertia, const float Life)
    {
        if (!IsInstalled())
        {
            return;
        }
        UnwrappedNewPosition = Position;
        OldPosition = Position;
        LifeRemaining = Life;
        Inertia = InInertia;
        SetPosition(Position);
        Vantir::Show(this, true);
    }

    // Starts fetching what a move and a turn read and write of the object itself, for a loop over many
    // objects to ask a few objects ahead; PrefetchSlot, called later, asks for the slot it points to.
    void PrefetchMotion() const
    {
        const char* const First = reinterpret_cast<const char*>(&Slot);
        const char* const End = reinterpret_cast<const char*>(&Value + 1);
        FPlatformMisc::PrefetchBlock(First, int32(End - First));
        FPlatformMisc::PrefetchBlock(&this->GetRenderTransform(), sizeof(TOptional<FSlateRenderTransform>));
    }
    void PrefetchSlot() const
    {
        if (Slot.IsValid())
        {
            FPlatformMisc::PrefetchBlock(Slot.Get(), sizeof(SConstraintCanvas::FSlot));
        }
    }

    // Advances by the velocity and wraps; OldPosition to UnwrappedNewPosition is the path without the jump.
    // The wrap is any callable from point to point: a loop over many objects may pass a plain function.
    template <std::invocable<const FVector2D&> TWrap> void Move(const float DeltaTime, const TWrap& WrapFunction)
    {
        OldPosition = GetPosition();
        UnwrappedNewPosition = OldPosition + Inertia * double(DeltaTime);
        SetPosition(WrapFunction(UnwrappedNewPosition));
    }
};

// Any class derived from a PlayObject2D.
template <typename T>
concept CPlayObject2D = requires
{
    typename T::FPlayObjectWidget;
}
&&std::derived_from<T, PlayObject2D<typename T::FPlayObjectWidget>>;

// Puts a play object on the root canvas at (0, 0) with the recorded size 1 x 1, above every object installed
// before it. Without a root canvas nothing happens. An object already on the canvas stays where it is.
template <CPlayObject2D T> void Install(TSharedPtr<T> Object, const float RadiusFactor)
{
    if (!Object || Object->Slot.IsValid())
    {
        return;
    }
    if (Private::AddToRootCanvas(Object.ToSharedRef(), Object->Slot))
    {
        Object->RadiusFactor = RadiusFactor;
    }
}

// Takes an installed play object off the root canvas; an object with a negative Value stays on it.
template <CPlayObject2D T> void Uninstall(TSharedPtr<T> Object)
{
    if (!Object || !Object->IsInstalled())
    {
        return;
    }
    Uninstall(TSharedPtr<SWidget>(Object));
    Object->Slot.Reset();
}
} // namespace Vantir
