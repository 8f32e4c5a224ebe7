/*
 * Declares a play view that tests can create, tick and inspect from outside. It overrides the base
 * class's BuildDesign to supply its own widgets and assets, and its using declarations turn
 * inherited members public, so a test can set a counter, call one internal step and look at the
 * outcome without running a whole game. Time moves only when a test calls Tick or TickFor, which
 * pass their step straight to the base class's NativeTick. The inherited members are the real ones
 * and not copies, so whatever a test writes to them is what the game code reads next.
 */
#pragma once

#include "CanvasPanel.h"
#include "EditableTextBox.h"
#include "Geometry.h"
#include "GridPanel.h"
#include "HorizontalBox.h"
#include "PlayViewBase.h"
#include "ReflectedValue.h"
#include "TextBlock.h"
#include "VerticalBox.h"
#include "WidgetAnimation.h"

class USoundWave;

// A small design of the play widget for tests: every bound widget and animation, short silent sounds and
// small atlases without textures. Settings below are read by BuildDesign, so set them before Initialize.
class UTestPlayView : public UPlayViewBase
{
public:
    // Decides the name of the root panel, RootCanvas or Screen; a canvas is built in both cases.
    // Create overwrites this default with its own argument.
    bool bWithRootCanvas = true;
    // Only the root canvas: no other widget, no animation, no asset.
    bool bBareDesign = false;
    // Seconds from the first key of the MenuOutro animation to its last. BuildDesign copies the
    // value into the track, so a later change has no effect on an animation already built.
    float MenuOutroLength = 0.5f;

    // A fresh view for World's first player with its Slate widgets built, as the program shows it.
    static UTestPlayView* Create(UWorld* World, bool bWithRootCanvas = true, float InInitialDelay = 0.0f);

    // Runs exactly one frame with an empty geometry, so nothing tested this way may depend on the
    // widget's size on screen. DeltaTime goes through unchanged, which lets a test try a single
    // long frame such as 1 second.
    void Tick(const float DeltaTime) { NativeTick(FGeometry(), DeltaTime); }
    // Ticks at a fixed step for at least Seconds.
    void TickFor(float Seconds, float Step = 1.0f / 60.0f);
    // Calls a reflected function by name, as the design's input bindings do.
    bool Call(const TCHAR* FunctionName, const TArray<FReflectedValue>& Args = {});

    // Every sound of the design in the order of its properties, the explosions last.
    TArray<USoundBase*> AllSounds() const;
    // Index follows the order in which BuildDesign adds the items: 0 is Play, 4 is Quit. It needs
    // the full design, as a bare one has no MenuContent to search. A child that is not a text
    // block comes back as null.
    UTextBlock* MenuItem(int32 Index) const { return Cast<UTextBlock>(MenuContent->GetChildAt(Index)); }

    using UPlayViewBase::AdjustPlayerShipsLeft;
    using UPlayViewBase::Asteroids;
    using UPlayViewBase::bHighScoreWasEntered;
    using UPlayViewBase::BigEnemyAtlas;
    using UPlayViewBase::bInitialized;
    using UPlayViewBase::CheckCollisions;
    using UPlayViewBase::CreateTitleAnimation;
    using UPlayViewBase::CreditsContent;
    using UPlayViewBase::DefensesAtlas;
    using UPlayViewBase::DestroyPlayerShip;
    using UPlayViewBase::DoubleGunReadout;
    using UPlayViewBase::DoubleGunsPowerupAtlas;
    using UPlayViewBase::DoubleTorpedoSound;
    using UPlayViewBase::Enemies;
    using UPlayViewBase::EnemyShipBigSound;
    using UPlayViewBase::EnemyShipSmallSound;
    using UPlayViewBase::ErrorSound;
    using UPlayViewBase::Explosions;
    using UPlayViewBase::ForwardSound;
    using UPlayViewBase::GainDoubleGunPowerupSound;
    using UPlayViewBase::GainShieldPowerupSound;
    using UPlayViewBase::GameOverMessage;
    using UPlayViewBase::GameOverTimer;
    using UPlayViewBase::GameState;
    using UPlayViewBase::GameTitle;
    using UPlayViewBase::HelpContent;
    using UPlayViewBase::HighlightedRow;
    using UPlayViewBase::HighScoreEntryContent;
    using UPlayViewBase::HighScoreNameEntry;
    using UPlayViewBase::HighScorePulseTime;
    using UPlayViewBase::HighScores;
    using UPlayViewBase::HighScoresContent;
    using UPlayViewBase::HighScoresReadout;
    using UPlayViewBase::InitialDelay;
    using UPlayViewBase::IntroContent;
    using UPlayViewBase::InvincibilityPowerupAtlas;
    using UPlayViewBase::InvincibilityReadout;
    using UPlayViewBase::IsSafeToSpawnPlayer;
    using UPlayViewBase::LargeRockAtlas;
    using UPlayViewBase::LoadHighScores;
    using UPlayViewBase::MakePowerup;
    using UPlayViewBase::MenuContent;
    using UPlayViewBase::MenuIndex;
    using UPlayViewBase::MenuItemSound;
    using UPlayViewBase::MenuOutro;
    using UPlayViewBase::MostRecentName;
    using UPlayViewBase::MostRecentScore;
    using UPlayViewBase::NavigateMenu;
    using UPlayViewBase::NextWaveCountdown;
    using UPlayViewBase::NumAsteroidsOverride;
    using UPlayViewBase::NumPlayerShips;
    using UPlayViewBase::NumPowerupsOverride;
    using UPlayViewBase::OnEnterHighScore;
    using UPlayViewBase::PlayerScoreReadout;
    using UPlayViewBase::PlayerShieldReadout;
    using UPlayViewBase::PlayerShip;
    using UPlayViewBase::PlayerShipAtlas;
    using UPlayViewBase::PlayerShipBonusSound;
    using UPlayViewBase::PlayerShipDestroyedSound;
    using UPlayViewBase::PlayerShipsReadout;
    using UPlayViewBase::PopulateHighScores;
    using UPlayViewBase::PowerupReadouts;
    using UPlayViewBase::Powerups;
    using UPlayViewBase::PressToStartFlash;
    using UPlayViewBase::ProcessTasks;
    using UPlayViewBase::RemovePowerups;
    using UPlayViewBase::RespawnDelay;
    using UPlayViewBase::SaveHighScores;
    using UPlayViewBase::ScavengerAtlas;
    using UPlayViewBase::ScheduledTasks;
    using UPlayViewBase::Score;
    using UPlayViewBase::ShieldExplosions;
    using UPlayViewBase::ShieldPowerupAtlas;
    using UPlayViewBase::SmallEnemyAtlas;
    using UPlayViewBase::SpawnAsteroids;
    using UPlayViewBase::StartingScore;
    using UPlayViewBase::StartNextWave;
    using UPlayViewBase::ThrustLoop;
    using UPlayViewBase::ThrustSound;
    using UPlayViewBase::TimeUntilNextBoss;
    using UPlayViewBase::TimeUntilNextEnemyShip;
    using UPlayViewBase::TimeUntilNextScavenger;
    using UPlayViewBase::TitleCels;
    using UPlayViewBase::TitleSheet;
    using UPlayViewBase::TitleTimer;
    using UPlayViewBase::TorpedoAtlas;
    using UPlayViewBase::Torpedoes;
    using UPlayViewBase::TorpedoSound;
    using UPlayViewBase::TransitionTo;
    using UPlayViewBase::UpdateMenuReadout;
    using UPlayViewBase::UpdatePlayerScoreReadout;
    using UPlayViewBase::UpdatePowerupReadout;
    using UPlayViewBase::UpdatePowerups;
    using UPlayViewBase::UpdateTorpedoes;
    using UPlayViewBase::VersionReadout;
    using UPlayViewBase::WaveNumber;

protected:
    // Runs as part of initialization and reads the settings above. A property that the base class
    // gains and the tests rely on has to be filled in here as well, or the test view will lack it.
    void BuildDesign() override;

private:
    // Sounds and atlases are created with this view as their outer object, so their names need to
    // be unique only within one view.
    USoundWave* MakeSound(const TCHAR* Name);
    UVantirSpriteWidgetAtlas* MakeAtlas(const TCHAR* Name, FVector2D SheetSize, int32 CelsAcross,
                                        int32 CelsDown);
    // Both templates are defined in the source file, so they can be instantiated only there;
    // keeping them private stops a test from using one and failing at link time.
    template <typename T> T* AddToCanvas(UCanvasPanel* Canvas, const TCHAR* Name);
    template <typename T> T* AddToBox(UVerticalBox* Box, const TCHAR* Name);
};
