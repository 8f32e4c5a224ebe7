/*
 * Builds a power-up: installs it with the radius factor shared by all power-ups, applies the atlas
 * if there is one, then sets its size and updates the widget to match.
 */
#include "Powerup.h"

#include "ObjectKinds.h"
#include "PlayObject2D.h"
#include "VantirSpriteWidgetAtlas.h"

TSharedPtr<FPowerup> FPowerup::Create(UVantirSpriteWidgetAtlas* const Atlas, const FVector2D& Size)
{
    TSharedPtr<FPowerup> Powerup = MakeTDecl<FPowerup>("FPowerup", "Source/Voidmere/Powerup", 11) <<=
        FPowerup::FArguments();
    Vantir::Install(Powerup, ObjectKinds::PowerupRadiusFactor);
    if (Atlas)
    {
        Powerup->SetAtlas(Atlas->Atlas);
    }
    Powerup->SetSize(Size);
    Powerup->UpdateWidgetSize();
    return Powerup;
}
