#pragma once

#include "CoreTypes.h"
#include "Function.h"

#include <type_traits>
#include <utility>

// A value that is either set directly or read through a bound getter each time it is asked for.
template <typename T> class TAttribute
{
public:
    using FGetter = TFunction<T()>;

    TAttribute() = default;
    template <typename OtherType,
              typename = std::enable_if_t<std::is_constructible_v<T, const OtherType&> &&
                                          !std::is_same_v<std::decay_t<OtherType>, TAttribute>>>
    TAttribute(const OtherType& InitialValue) : Value(InitialValue), bIsSet(true)
    {
    }

    static TAttribute Create(FGetter InGetter)
    {
        TAttribute Attribute;
        Attribute.Bind(std::move(InGetter));
        return Attribute;
    }
    template <typename FunctorType> static TAttribute CreateLambda(FunctorType&& Functor)
    {
        return Create(FGetter(std::forward<FunctorType>(Functor)));
    }

    // The bound getter's result, else the value (T's default until one is set).
    T Get() const { return Getter ? Getter() : Value; }
    T Get(const T& DefaultValue) const { return Getter ? Getter() : (bIsSet ? Value : DefaultValue); }
    bool IsSet() const { return bIsSet || static_cast<bool>(Getter); }
    bool IsBound() const { return static_cast<bool>(Getter); }
    void Bind(FGetter InGetter) { Getter = std::move(InGetter); }

private:
    T Value{};
    FGetter Getter;
    bool bIsSet = false;
};
