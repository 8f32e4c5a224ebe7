#include "HorizontalBox.h"
#include "HorizontalBoxSlot.h"
#include "Image.h"
#include "PlayObject2D.h"
#include "PlayViewBase.h"
#include "PlayerShip.h"
#include "Powerup.h"
#include "SBoxPanel.h"
#include "SImage.h"
#include "TextBlock.h"
#include "UObjectGlobals.h"
#include "VantirSpriteWidgetAtlas.h"
#include "WidgetTree.h"

namespace
{
constexpr int32 ScoreCap = 9999990;
constexpr int32 BonusShipStep = 10000;
constexpr int32 MaxShipIcons = 10;

// The rounded values last written to the shield and invincibility readouts, kept for the whole run.
int32 LastShieldReadoutValue = -10;
int32 LastInvincibilityReadoutValue = -10;

void WriteReadout(UTextBlock* const Readout, const FString& Text)
{
    if (Readout)
    {
        Readout->SetText(FText::FromString(Text));
    }
}

// Rewrites a readout only when the rounded value it shows changes.
void WriteRoundedReadout(UTextBlock* const Readout, const float Value, int32& LastWritten)
{
    const int32 Rounded = FMath::RoundToInt(Value);
    if (Rounded == LastWritten)
    {
        return;
    }
    WriteReadout(Readout, FString::FromInt(Rounded));
    LastWritten = Rounded;
}
} // namespace

void UPlayViewBase::IncreasePlayerScoreBy(const int32 Points)
{
    const int32 Old = Score.Value;
    if (Old >= ScoreCap)
    {
        return;
    }
    const int32 New = static_cast<int32>(FMath::Min<int64>(static_cast<int64>(Old) + Points, ScoreCap));
    Score.Set(New);
    // One ship per increase, however many steps it passes.
    if (Old / BonusShipStep != New / BonusShipStep)
    {
        AdjustPlayerShipsLeft(1);
        PlaySound(PlayerShipBonusSound, 1.0f);
    }
}

void UPlayViewBase::AdjustPlayerShipsLeft(const int32 Delta)
{
    NumPlayerShips = FMath::Max(NumPlayerShips + Delta, 0);
    if (!PlayerShipsReadout)
    {
        return;
    }

    if (Delta > 0)
    {
        const int32 NumIcons = PlayerShipsReadout->GetChildrenCount();
        if (NumIcons >= MaxShipIcons || NumIcons >= NumPlayerShips || !Vantir::WidgetTree || !PlayerShipAtlas)
        {
            return;
        }
        const FVantirSpriteAtlas& Atlas = PlayerShipAtlas->Atlas;
        const FBox2D IdleCel = Atlas.GetUVsForCel(0);
        FSlateBrush IconBrush = Atlas.AtlasBrush;
        IconBrush.ImageSize = FVector2D(24.0, 24.0);
        FBox2f IdleRegion(FVector2f(IdleCel.Min), FVector2f(IdleCel.Max));
        IdleRegion.bIsValid = IdleCel.bIsValid;
        IconBrush.SetUVRegion(IdleRegion);
        while (PlayerShipsReadout->GetChildrenCount() < NumPlayerShips)
        {
            UImage* const Icon = Vantir::WidgetTree->ConstructWidget<UImage>();
            if (!Icon)
            {
                return;
            }
            Icon->SetBrush(IconBrush);
            PlayerShipsReadout->AddChildToHorizontalBox(Icon);
        }
    }
    else if (Delta < 0)
    {
        while (PlayerShipsReadout->GetChildrenCount() > NumPlayerShips)
        {
            PlayerShipsReadout->RemoveChildAt(PlayerShipsReadout->GetChildrenCount() - 1);
        }
    }
}

void UPlayViewBase::ReserveShipIcons()
{
    // An icon is an image of the widget tree in a slot of the readout, each with a Slate widget of its own.
    ReserveObjects<UImage>(MaxShipIcons);
    ReserveObjects<UHorizontalBoxSlot>(MaxShipIcons);
    FUObjectRegistry::ReserveObjects(2 * MaxShipIcons);
    ReserveShared<SImage>(MaxShipIcons);
    ReserveShared<SBoxPanel::FSlot>(MaxShipIcons);
    if (Vantir::WidgetTree)
    {
        Vantir::WidgetTree->ReserveOwnedObjects(MaxShipIcons);
    }
    if (PlayerShipsReadout)
    {
        PlayerShipsReadout->ReserveChildren(MaxShipIcons);
    }
}

void UPlayViewBase::UpdatePlayerScoreReadout()
{
    // Formatted without an argument list: the score changes with every kill.
    WriteReadout(PlayerScoreReadout, FString::FromInt(Score.Value));
}

void UPlayViewBase::UpdatePowerupReadout(const uint8 Kind)
{
    // The callbacks fire only from the ship's own counters.
    if (!PlayerShip)
    {
        return;
    }
    switch (Kind)
    {
    case EPowerupKind::DoubleGuns:
        WriteReadout(DoubleGunReadout, FString::FromInt(PlayerShip->DoubleShots.Value));
        break;
    case EPowerupKind::Shield:
        WriteRoundedReadout(PlayerShieldReadout, PlayerShip->Shield.Value, LastShieldReadoutValue);
        break;
    case EPowerupKind::Invincibility:
        WriteRoundedReadout(InvincibilityReadout, PlayerShip->Invincibility.Value,
                            LastInvincibilityReadoutValue);
        break;
    default:
        break;
    }
}
