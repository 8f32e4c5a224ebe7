#include "Powerup.h"

#include "PlayObject2D.h"
#include "VantirSpriteWidgetAtlas.h"

TSharedPtr<FPowerup> FPowerup::Create(UVantirSpriteWidgetAtlas* const Atlas, const FVector2D& Size)
{
    TSharedPtr<FPowerup> Powerup = MakeTDecl<FPowerup>("FPowerup", "Source/Voidmere/Powerup", 11) <<=
        FPowerup::FArguments();
    Vantir::Install(Powerup, 0.5f);
    if (Atlas)
    {
        Powerup->SetAtlas(Atlas->Atlas);
    }
    Powerup->SetSize(Size);
    Powerup->UpdateWidgetSize();
    return Powerup;
}
