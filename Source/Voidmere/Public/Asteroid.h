#pragma once

#include "CoreMinimal.h"
#include "SpritePlayObject2D.h"

class FPowerup;
class IArena;
class UVantirSpriteWidgetAtlas;

// A rock; its Value (20, 50, 100) is both its size class and its points.
class FAsteroid : public Vantir::SpritePlayObject2D
{
public:
    ~FAsteroid() override;

    TSharedPtr<FPowerup> CarriedPowerup;

    static TSharedPtr<FAsteroid> Create(UVantirSpriteWidgetAtlas* Atlas);
    TSharedPtr<FAsteroid> Split(IArena& Arena);
    bool HasPowerup() const;
};

// The rock list of the play field.
struct FAsteroids
{
    TArray<TSharedPtr<FAsteroid>> Items;

    void Update(IArena& Arena, float DeltaTime);
    void Kill(IArena& Arena, int32 Index, bool bKilledByPlayer);
    void Remove(int32 Index);
    void RemoveAll();
};
