#pragma once

#include "CoreMinimal.h"

// A list of handlers called in the order they were added. A handler may add handlers while it runs; those
// are called from the next broadcast on.
template <typename... ArgTypes> class TMulticastEvent
{
public:
    using FHandler = TFunction<void(ArgTypes...)>;

    void Add(FHandler Handler)
    {
        if (Handler)
        {
            Handlers.Add(std::move(Handler));
        }
    }
    void AddLambda(FHandler Handler) { Add(std::move(Handler)); }

    void Broadcast(ArgTypes... Args) const
    {
        const int32 NumHandlers = Handlers.Num();
        for (int32 Index = 0; Index < NumHandlers && Index < Handlers.Num(); ++Index)
        {
            // A copy, because a handler that adds handlers may move the stored ones.
            const FHandler Handler = Handlers[Index];
            Handler(Args...);
        }
    }

private:
    TArray<FHandler> Handlers;
};
