/*
 * Builds torpedoes, installed and sized to one atlas cel, and hands enemies a free one marked as
 * theirs, or null when no player ship is present or no torpedo is free.
 */
#include "Torpedo.h"

#include "Arena.h"
#include "PlayObject2D.h"
#include "VantirSpriteWidgetAtlas.h"

TSharedPtr<FTorpedo> FTorpedo::Create(UVantirSpriteWidgetAtlas* const Atlas, const float RadiusFactor)
{
    TSharedPtr<FTorpedo> Torpedo = MakeTDecl<FTorpedo>("FTorpedo", "Source/Voidmere/Torpedo", 11) <<=
        FTorpedo::FArguments();
    Vantir::Install(Torpedo, RadiusFactor);
    if (Atlas)
    {
        Torpedo->SetAtlas(Atlas->Atlas);
        Torpedo->SetCurrentCel(0);
        Torpedo->SetSize(Atlas->Atlas.GetCelPixelSize());
    }
    Torpedo->UpdateWidgetSize();
    return Torpedo;
}

TSharedPtr<FTorpedo> FTorpedo::TakeForEnemyShot(IArena& Arena)
{
    if (!Arena.IsPlayerShipPresent())
    {
        return nullptr;
    }
    TSharedPtr<FTorpedo> Torpedo = Arena.GetAvailableTorpedo();
    if (Torpedo)
    {
        // Torpedoes are reused, so the flag may still be set from an earlier player shot.
        Torpedo->bFiredByPlayer = false;
    }
    return Torpedo;
}
