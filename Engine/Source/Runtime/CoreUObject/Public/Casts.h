#pragma once

#include "CoreTypes.h"
#include "ObjectPtr.h"

class UObject;

template <typename To, typename From> To* Cast(From* Object)
{
    return dynamic_cast<To*>(Object);
}
template <typename To, typename From> const To* Cast(const From* Object)
{
    return dynamic_cast<const To*>(Object);
}
template <typename To, typename From> To* Cast(const TObjectPtr<From>& Object)
{
    return dynamic_cast<To*>(Object.Get());
}

// The object as To; aborts when it is not one (a null object is allowed and gives null).
template <typename To, typename From> To* CastChecked(From* Object)
{
    To* Result = dynamic_cast<To*>(Object);
    check(Object == nullptr || Result != nullptr);
    return Result;
}
template <typename To, typename From> To* CastChecked(const TObjectPtr<From>& Object)
{
    return CastChecked<To>(Object.Get());
}
