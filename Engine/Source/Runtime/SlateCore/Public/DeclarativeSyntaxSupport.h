/*
 * Lets widget trees be written as nested expressions. SNew creates a widget and an FArguments
 * object; setters, slots and bracketed content chained after it fill in the arguments, and
 * operator<<= then passes them to SWidgetConstruct and Construct. A child written inside the
 * brackets is a complete SNew expression, so it is fully constructed before its parent's Construct
 * runs. The argument macros each add a field, named with a leading underscore, and a setter that
 * returns the arguments so that the chain can go on.
 */
#pragma once

#include "Clipping.h"
#include "CoreMinimal.h"
#include "SNullWidget.h"
#include "SlateRenderTransform.h"
#include "Visibility.h"

class SWidget;

// Arguments every widget takes, applied before the widget's own Construct.
struct FSlateBaseNamedArgs
{
    // These defaults apply when nothing else sets the value. The constructor body given after
    // SLATE_BEGIN_ARGS can replace them for one widget class, and a chained setter, which runs
    // after that constructor, overrides both.
    TAttribute<EVisibility> _Visibility = EVisibility::Visible;
    EWidgetClipping _Clipping = EWidgetClipping::Inherit;
    float _RenderOpacity = 1.f;
};

// The chainable setters of the base arguments; ArgsType is the widget's FArguments.
template <typename ArgsType> struct TSlateBaseNamedArgs : public FSlateBaseNamedArgs
{
    using WidgetArgsType = ArgsType;

    // Accepts a plain value or a bound getter, as TAttribute converts from a value. Returning the
    // derived type lets the widget's own setters follow a base one in the same chain.
    ArgsType& Visibility(const TAttribute<EVisibility>& InVisibility)
    {
        _Visibility = InVisibility;
        return Me();
    }
    ArgsType& RenderOpacity(const float InOpacity)
    {
        _RenderOpacity = InOpacity;
        return Me();
    }

    // Valid only when ArgsType itself derives from TSlateBaseNamedArgs<ArgsType>, as
    // SLATE_BEGIN_ARGS declares it. With any other type the cast would be undefined behaviour.
    ArgsType& Me() { return static_cast<ArgsType&>(*this); }
};

// The content of a widget's single default slot: `[ SNew(...) ]`.
struct FNamedSlotContent
{
    // Starts as the null widget, so Construct can attach the content without testing whether the
    // caller gave any.
    TSharedRef<SWidget> Widget = SNullWidget::NullWidget;
};

// Declares WidgetType::FArguments. Follow with the constructor's initialisers and body, then the arguments:
//     SLATE_BEGIN_ARGS(SMyWidget) : _Size(FVector2D(16, 16)) { _Clipping = EWidgetClipping::OnDemand; }
//         SLATE_ATTRIBUTE(FVector2D, Size)
//     SLATE_END_ARGS()
// A class derived from a widget without arguments of its own is built with its base's FArguments.
#define SLATE_BEGIN_ARGS(WidgetType)                                                                         \
public:                                                                                                      \
    struct FArguments : public TSlateBaseNamedArgs<FArguments>                                               \
    {                                                                                                        \
        using WidgetArgsType = FArguments;                                                                   \
        FArguments()

// Closes the struct that SLATE_BEGIN_ARGS opened. The argument macros must stand between the two,
// because their fields and setters are members of that struct and rely on its WidgetArgsType. The
// public label written by SLATE_BEGIN_ARGS still applies after this point, so a class needs its
// own label before private members that follow.
#define SLATE_END_ARGS()                                                                                     \
    }                                                                                                        \
    ;

// A value or a bound getter: `.Name(Value)`, `.Name_Lambda([]{ ... })`.
#define SLATE_ATTRIBUTE(AttrType, AttrName)                                                                  \
    TAttribute<AttrType> _##AttrName;                                                                        \
    WidgetArgsType& AttrName(const TAttribute<AttrType>& InAttribute)                                        \
    {                                                                                                        \
        _##AttrName = InAttribute;                                                                           \
        return *this;                                                                                        \
    }                                                                                                        \
    template <typename FunctorType> WidgetArgsType& AttrName##_Lambda(FunctorType&& InFunctor)               \
    {                                                                                                        \
        _##AttrName = TAttribute<AttrType>::CreateLambda(std::forward<FunctorType>(InFunctor));              \
        return *this;                                                                                        \
    }

// A plain value.
#define SLATE_ARGUMENT(ArgType, ArgName)                                                                     \
    ArgType _##ArgName;                                                                                      \
    WidgetArgsType& ArgName(ArgType InArg)                                                                   \
    {                                                                                                        \
        _##ArgName = std::move(InArg);                                                                       \
        return *this;                                                                                        \
    }

// A callback (a TFunction type).
#define SLATE_EVENT(DelegateType, EventName)                                                                 \
    DelegateType _##EventName;                                                                               \
    WidgetArgsType& EventName(const DelegateType& InDelegate)                                                \
    {                                                                                                        \
        _##EventName = InDelegate;                                                                           \
        return *this;                                                                                        \
    }

// The single content slot: `SNew(SMyWidget)[ SNew(SChild) ]`; read as InArgs._Content.Widget.
#define SLATE_DEFAULT_SLOT(DeclarationType, SlotName)                                                        \
    FNamedSlotContent _##SlotName;                                                                           \
    DeclarationType& operator[](const TSharedRef<SWidget>& InChild)                                          \
    {                                                                                                        \
        _##SlotName.Widget = InChild;                                                                        \
        return *this;                                                                                        \
    }

// Slots given at construction: `SNew(SPanel) + SPanel::Slot()[ ... ] + SPanel::Slot()[ ... ]`.
#define SLATE_SLOT_ARGUMENT(SlotType, SlotName)                                                              \
    TArray<typename SlotType::FSlotArguments> _##SlotName;                                                   \
    WidgetArgsType& operator+(typename SlotType::FSlotArguments& InSlot)                                     \
    {                                                                                                        \
        _##SlotName.Add(std::move(InSlot));                                                                  \
        return *this;                                                                                        \
    }                                                                                                        \
    WidgetArgsType& operator+(typename SlotType::FSlotArguments&& InSlot)                                    \
    {                                                                                                        \
        _##SlotName.Add(std::move(InSlot));                                                                  \
        return *this;                                                                                        \
    }

// Makes a widget with MakeShared, records where it was made, applies the base arguments and calls its
// Construct with the arguments that follow the `<<=`.
template <typename WidgetType> class TSlateDecl
{
public:
    // The widget is made without arguments, so WidgetType needs a default constructor; its
    // settings arrive later through Construct.
    TSlateDecl(const ANSICHAR* InType, const ANSICHAR* InFile, const int32 InLine)
        : Widget(MakeShared<WidgetType>())
    {
        Widget->SetDebugInfo(InType, InFile, InLine);
    }

    // Stores the widget in OutWidget (a shared pointer or reference to it or to a base) before construction.
    template <typename PointerType> TSlateDecl& Expose(PointerType& OutWidget)
    {
        // Happens before Construct, so the widget's own construction code can already use the
        // exposed pointer.
        OutWidget = Widget;
        return *this;
    }

    // ArgumentsType is deduced, which lets a class without its own FArguments take the ones it
    // inherits.
    template <typename ArgumentsType> TSharedRef<WidgetType> operator<<=(const ArgumentsType& InArgs) const
    {
        // Base values go in first, so a Construct that sets visibility, clipping or opacity itself
        // has the last word.
        Widget->SWidgetConstruct(InArgs);
        Widget->Construct(InArgs);
        // The caller's reference keeps the widget alive once this temporary declaration is
        // destroyed.
        return Widget;
    }

private:
    TSharedRef<WidgetType> Widget;
};

template <typename WidgetType>
TSlateDecl<WidgetType> MakeTDecl(const ANSICHAR* InType, const ANSICHAR* InFile, const int32 InLine)
{
    return TSlateDecl<WidgetType>(InType, InFile, InLine);
}

// The expansion ends in an open FArguments() expression, so whatever follows SNew(...) applies to
// the arguments. Calls, brackets and + all bind tighter than <<=, so the whole chain is finished
// before the widget is constructed. SNew(SExample).RenderOpacity(0.5f) passes the type name
// SExample and arguments whose opacity is 0.5 instead of 1. A type name with a comma needs an
// alias, since the preprocessor would split it in two.
#define SNew(WidgetType)                                                                                     \
    MakeTDecl<WidgetType>(#WidgetType, __FILE__, __LINE__) <<= typename WidgetType::FArguments()

// The arguments may be evaluated before ExposeAs is assigned. A lambda among them should therefore
// capture ExposeAs by reference and read it later; a copy taken while the chain is built can still
// hold the old value.
#define SAssignNew(ExposeAs, WidgetType)                                                                     \
    MakeTDecl<WidgetType>(#WidgetType, __FILE__, __LINE__).Expose(ExposeAs) <<=                              \
        typename WidgetType::FArguments()
