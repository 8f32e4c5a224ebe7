#pragma once

#include "CoreMinimal.h"
#include "SpritePlayObject2D.h"

class FPowerup;
class IArena;
class UVantirSpriteWidgetAtlas;

// A rock. Its Value is both its size class and its points: 20 large, 50 medium, 100 small.
class FAsteroid : public Vantir::SpritePlayObject2D
{
public:
    // Releases the carried power-up's reference only; taking it off the canvas is the list's job.
    ~FAsteroid() override;

    // Rides with the rock through its splits and is released when the small piece carrying it dies.
    TSharedPtr<FPowerup> CarriedPowerup;

    // An installed rock showing a random cel at half its sheet's size; not yet placed, valued or moving.
    static TSharedPtr<FAsteroid> Create(UVantirSpriteWidgetAtlas* Atlas);
    // Turns a large or medium rock into the next smaller class in place and returns the second piece.
    TSharedPtr<FAsteroid> Split(IArena& Arena);
    bool HasPowerup() const;
};

// The rock list of the play field.
struct FAsteroids
{
    // Spawns and splits append; a removal moves the last rock into the freed index.
    TArray<TSharedPtr<FAsteroid>> Items;

    // Moves, wraps and spins every live rock and carries its power-up along.
    void Update(IArena& Arena, float DeltaTime);
    // Afterwards the entry at Index holds the same rock one class smaller (with one new rock appended) or the
    // former last rock: read what the killed rock was before the call.
    void Kill(IArena& Arena, int32 Index, bool bKilledByPlayer);
    // Takes the rock and its carried power-up off the canvas and out of the list, without any effect.
    void Remove(int32 Index);
    void RemoveAll();

private:
    // Update's loop over the rocks, with the wrap as a TFunction or as the plain function it holds.
    template <typename TWrap> void UpdateRocks(float DeltaTime, const TWrap& WrapFunction);
    // Asks for what Update reads of the rocks a few places after Index.
    void PrefetchAhead(int32 Index) const;
};
