/*
 * Prepares the play widget when it is initialised: the base class first, then the content, the
 * starting values and the input bindings. One loader serves all the sheets and sounds, so its list
 * of missing files covers the whole design and is kept in MissingContent.
 */
#include "VoidmerePlayView.h"

#include "ContentManifest.h"
#include "PlayerController.h"
#include "VoidmereContentLoader.h"

using namespace VoidmereContent;

UVoidmerePlayView::UVoidmerePlayView() = default;

void UVoidmerePlayView::OnInitialized()
{
    UPlayViewBase::OnInitialized();
    LoadContent();
    SetTuning();
    // Without an owning player the controller bindings are skipped, but the content and tuning are
    // still in place.
    if (APlayerController* const Controller = GetOwningPlayer())
    {
        BindInput(*Controller);
    }
    // Stands outside the check because it binds to the name field, not to the controller, and
    // returns by itself when there is no field.
    BindNameEntry();
}

void UVoidmerePlayView::LoadContent()
{
    // The loader lives only for this call; the widget is passed as the outer object of what it
    // creates.
    FVoidmereContentLoader Loader(FPaths::ProjectContentDir(), this);

    SmallRockAtlas = Loader.LoadAtlas(ESheet::SmallRock);
    MediumRockAtlas = Loader.LoadAtlas(ESheet::MediumRock);
    LargeRockAtlas = Loader.LoadAtlas(ESheet::LargeRock);
    DefensesAtlas = Loader.LoadAtlas(ESheet::Defenses);
    BigEnemyAtlas = Loader.LoadAtlas(ESheet::BigEnemy);
    SmallEnemyAtlas = Loader.LoadAtlas(ESheet::SmallEnemy);
    ScavengerAtlas = Loader.LoadAtlas(ESheet::Scavenger);
    Miniboss1Atlas = Loader.LoadAtlas(ESheet::Miniboss1);
    Miniboss2Atlas = Loader.LoadAtlas(ESheet::Miniboss2);
    PlayerShipAtlas = Loader.LoadAtlas(ESheet::PlayerShip);
    TorpedoAtlas = Loader.LoadAtlas(ESheet::Torpedo);
    DoubleGunsPowerupAtlas = Loader.LoadAtlas(ESheet::DoubleGunsPowerup);
    ShieldPowerupAtlas = Loader.LoadAtlas(ESheet::ShieldPowerup);
    InvincibilityPowerupAtlas = Loader.LoadAtlas(ESheet::InvincibilityPowerup);
    // These two sheets are loaded as plain brushes, with no cel grid or frame rate.
    TorpedoBrush = Loader.LoadBrush(ESheet::TorpedoBrush);
    TitleSheet = Loader.LoadBrush(ESheet::TitleSheet);

    ErrorSound = Loader.LoadSound(ESound::Error);
    PlayerShipBonusSound = Loader.LoadSound(ESound::PlayerShipBonus);
    ThrustSound = Loader.LoadSound(ESound::Thrust);
    // Emptied first so that another load would not append a second set. The order is large,
    // medium, small, at indices 0, 1 and 2.
    ExplosionSounds.Empty();
    ExplosionSounds.Add(Loader.LoadSound(ESound::ExplosionLarge));
    ExplosionSounds.Add(Loader.LoadSound(ESound::ExplosionMedium));
    ExplosionSounds.Add(Loader.LoadSound(ESound::ExplosionSmall));
    DoubleTorpedoSound = Loader.LoadSound(ESound::DoubleTorpedo);
    PlayerShipDestroyedSound = Loader.LoadSound(ESound::PlayerShipDestroyed);
    EnemyShipSmallSound = Loader.LoadSound(ESound::EnemyShipSmall);
    EnemyShipBigSound = Loader.LoadSound(ESound::EnemyShipBig);
    GainDoubleGunPowerupSound = Loader.LoadSound(ESound::GainDoubleGunPowerup);
    GainShieldPowerupSound = Loader.LoadSound(ESound::GainShieldPowerup);
    MenuItemSound = Loader.LoadSound(ESound::MenuItem);
    ForwardSound = Loader.LoadSound(ESound::Forward);
    ShieldBonkSound = Loader.LoadSound(ESound::ShieldBonk);
    TorpedoSound = Loader.LoadSound(ESound::Torpedo);

    // Taken last, after every request, so that a failure in any sheet or sound is included.
    MissingContent = Loader.GetMissingFiles();
}

void UVoidmerePlayView::SetTuning()
{
    HighScoreReadoutFont = FSlateFontInfo(nullptr, 30.f, FName(TEXT("Bold")));
    // A short dark pause before the title assembles, so that the first frames of a new window are not missed.
    InitialDelay = 0.5f;
    StartingScore = 0;
    // These assignments overwrite earlier values, so code that wants its own rock count or god
    // mode must set them after initialisation, as the benchmark game does.
    NumAsteroidsOverride = 0;
    NumPowerupsOverride = 0;
    bGodMode = false;
}
