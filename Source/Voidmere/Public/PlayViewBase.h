#pragma once

#include "Arena.h"
#include "Asteroid.h"
#include "BindableValue.h"
#include "BurstParameters.h"
#include "CoreMinimal.h"
#include "Enemies.h"
#include "Explosions.h"
#include "GameState.h"
#include "HighScoreTable.h"
#include "LoopedSound.h"
#include "ScheduledTask.h"
#include "SlateBrush.h"
#include "SlateFontInfo.h"
#include "UserWidget.h"

class FAnimSpriteCel;
class FEnemyBoss;
class FPlayerShip;
class FPowerup;
class FTorpedo;
class UCanvasPanel;
class UEditableTextBox;
class UGridPanel;
class UHorizontalBox;
class USoundBase;
class UTextBlock;
class UVantirSpriteWidgetAtlas;
class UVerticalBox;
class UWidgetAnimation;

// The whole game: one user widget whose design (in the content) supplies the bound widgets, the assets and
// the tuning values, and forwards the player's input to the reflected functions below.
//
// Where the members live (Private/):
//   PlayViewBase.cpp            construction, the arena, delayed tasks, initialisation and the frame loop
//   PlayViewBaseStates.cpp      game states, menus, the start, back, forward and abort presses, animation
//   ends PlayViewBasePlay.cpp        power-ups, rocks, waves, torpedoes, firing and aiming, the ship's loss
//   and respawn PlayViewBaseCollisions.cpp  the collision pass PlayViewBaseScore.cpp       score, ships left
//   and the readouts PlayViewBaseTitle.cpp       the intro's title animation PlayViewBaseHighScores.cpp  the
//   high-score file, name entry and the high-score screen PlayViewBaseReflection.cpp  the reflected
//   properties and functions with their flags; the markers below
//                               only name them, and a test keeps the two in step
UCLASS()
class UPlayViewBase : public UUserWidget, public IArena
{
    GENERATED_BODY()

    friend struct FPlayViewBaseReflection;

public:
    // Ten lines of short names take well under a kilobyte. A larger file is no table: it is taken as
    // unreadable without being read (the table is read three times per game, and a huge file stalls each).
    static constexpr int64 MaxHighScoreFileBytes = 1024 * 1024;

    UPlayViewBase();
    ~UPlayViewBase() override;

    static FVector2D WrapPositionToViewport(const FVector2D& P);

    // IArena
    TFunction<FVector2D(const FVector2D&)> GetWrapFunction() const override;
    FVector2D WrapPosition(const FVector2D& P) const override;
    void AddScheduledTask(const FScheduledTask& Task) override;
    void SpawnExplosionLater(float Delay, const FVector2D& Position, const FVector2D& Inertia,
                             float MinParticleSize, float MaxParticleSize, float MinParticleVelocity,
                             float MaxParticleVelocity, float MinParticleLifetime, float MaxParticleLifetime,
                             float FinalOpacity, int32 NumParticles) override;
    Vantir::FLoopedSound& GetEnemyShipBigLoop() override { return EnemyShipBigLoop; }
    Vantir::FLoopedSound& GetEnemyShipSmallLoop() override { return EnemyShipSmallLoop; }
    bool IsInPlayingState() const override { return GameState == EGameState::Playing; }
    UVantirSpriteWidgetAtlas* GetBigEnemyAtlas() const override { return BigEnemyAtlas; }
    UVantirSpriteWidgetAtlas* GetSmallEnemyAtlas() const override { return SmallEnemyAtlas; }
    UVantirSpriteWidgetAtlas* GetMiniboss1Atlas() const override { return Miniboss1Atlas; }
    UVantirSpriteWidgetAtlas* GetMiniboss2Atlas() const override { return Miniboss2Atlas; }
    UVantirSpriteWidgetAtlas* GetScavengerAtlas() const override { return ScavengerAtlas; }
    UVantirSpriteWidgetAtlas* GetMediumRockAtlas() const override { return MediumRockAtlas; }
    UVantirSpriteWidgetAtlas* GetSmallRockAtlas() const override { return SmallRockAtlas; }
    UVantirSpriteWidgetAtlas* GetDefensesAtlas() const override { return DefensesAtlas; }
    FAsteroids& GetAsteroids() override { return Asteroids; }
    FExplosions& GetExplosions() override { return Explosions; }
    FShieldExplosions& GetShieldExplosions() override { return ShieldExplosions; }
    TArray<TSharedPtr<FPowerup>>& GetPowerups() override { return Powerups; }
    const FSlateBrush& GetTorpedoBrush() const override { return TorpedoBrush; }
    USoundBase* GetExplosionSound(int32 Index) const override;
    USoundBase* GetTorpedoSound() const override { return TorpedoSound; }
    USoundBase* GetShieldBonkSound() const override { return ShieldBonkSound; }
    TSharedPtr<FTorpedo> GetAvailableTorpedo() const override;
    void PlaySound(USoundBase* Sound, float Volume) override;
    bool IsPlayerShipPresent() const override;
    FPlayerShip* GetPlayerShip() const override { return PlayerShip.Get(); }
    int32 GetScore() const override { return Score.Value; }
    float GetRotationForce() const override { return RotationForce; }
    bool IsThrustActive() const override { return bThrustActive; }
    bool IsShieldActive() const override { return bShieldActive; }
    bool IsGodModeActive() const override { return bGodMode; }
    Vantir::FLoopedSound& GetThrustLoop() override { return ThrustLoop; }
    void IncreasePlayerScoreBy(int32 Points) override;
    float AdjustTimeUntilNextEnemyShip(float Delta) override { return TimeUntilNextEnemyShip += Delta; }
    float GetTimeUntilNextEnemyShip() const override { return TimeUntilNextEnemyShip; }
    void SetTimeUntilNextEnemyShip(float Value) override { TimeUntilNextEnemyShip = Value; }
    float AdjustTimeUntilNextScavenger(float Delta) override { return TimeUntilNextScavenger += Delta; }
    float GetTimeUntilNextScavenger() const override { return TimeUntilNextScavenger; }
    void SetTimeUntilNextScavenger(float Value) override { TimeUntilNextScavenger = Value; }
    float AdjustTimeUntilNextBoss(float Delta) override { return TimeUntilNextBoss += Delta; }
    float GetTimeUntilNextBoss() const override { return TimeUntilNextBoss; }
    void SetTimeUntilNextBoss(float Value) override { TimeUntilNextBoss = Value; }

protected:
    // UUserWidget
    void OnAnimationFinished_Implementation(const UWidgetAnimation* Animation) override;
    void NativeOnInitialized() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

    // The design's input.
    UFUNCTION()
    void OnStartButtonPressed();
    UFUNCTION()
    void OnBackButtonPressed();
    UFUNCTION()
    void OnForwardButtonPressed();
    UFUNCTION()
    void OnAbortButtonPressed();
    UFUNCTION()
    void OnFireTorpedo();
    UFUNCTION()
    void OnAimPlayerShip(const FVector2D& Direction);
    UFUNCTION()
    void OnEnterHighScore(FString Name);

    // States and menus.
    void TransitionTo(EGameState NewState);
    void NavigateMenu(int32 Delta);
    void UpdateMenuReadout();
    void RemovePowerups();

    void ProcessTasks(float DeltaTime);

    // Play.
    void CheckCollisions();
    void DestroyPlayerShip();
    bool IsSafeToSpawnPlayer() const;
    void UpdateTorpedoes(float DeltaTime);
    void UpdatePowerups(float DeltaTime);
    void SpawnAsteroids(int32 Count);
    // Fills the pools of what a wave makes and unmakes up to the most a wave of the largest size has alive.
    void ReservePlayStorage();
    void MakePowerup(TSharedPtr<FPowerup>& OutPowerup, const FVector2D& Position);
    void StartNextWave();

    // Score, lives and readouts.
    void AdjustPlayerShipsLeft(int32 Delta);
    // Room for the most icons the lives readout shows, once the readout is built.
    void ReserveShipIcons();
    void UpdatePlayerScoreReadout();
    void UpdatePowerupReadout(uint8 Kind);

    // Intro title and the high-score file.
    void CreateTitleAnimation();
    void LoadHighScores();
    void SaveHighScores();
    void PopulateHighScores();

private:
    // Steps of the frame loop.
    void TickIntro(float DeltaTime, const TFunction<FVector2D(const FVector2D&)>& WrapFunction);
    void TickWaveCountdown(float DeltaTime);
    void TickRespawn(float DeltaTime);

    // Steps of the state changes.
    void EnterIntro();
    void EnterMainMenu(EGameState OldState);
    void EnterPlaying();
    void ReleasePlayerShip();
    void CommitMenuChoice();

    // Stages of the collision pass, in the order CheckCollisions runs them. The ship's path is taken once at
    // the start; the stages of the ship skip a ship that is no longer present.
    struct FShipPath;
    FShipPath TakeShipPath() const;
    void CollideTorpedoes(const FShipPath& Ship);
    void LetScavengersTakePowerups();
    void CollideShipWithRocks(const FShipPath& Ship);
    void CollideShipWithSaucers(const FShipPath& Ship);
    void CollideShipWithScavengers(const FShipPath& Ship);
    void CollideShipWithBosses(const FShipPath& Ship);
    void LetShipCollectPowerups(const FShipPath& Ship);
    void CollideSaucersWithRocks();
    void CollideScavengersWithRocks();
    void CollideBossesWithRocks();

    // What the stages share.
    // The ship rams saucers or scavengers.
    template <typename TEnemy>
    void RamEnemies(const FShipPath& Ship, const TArray<TSharedPtr<TEnemy>>& List,
                    void (FEnemies::*Kill)(IArena&, int32));
    // Saucers or scavengers run into rocks.
    template <typename TEnemy>
    void CollideEnemiesWithRocks(const TArray<TSharedPtr<TEnemy>>& List,
                                 void (FEnemies::*Kill)(IArena&, int32));
    void CollideTorpedo(FTorpedo& Torpedo, const FShipPath& Ship);
    // A player's torpedo against saucers or scavengers: the last one its step crosses is scored and killed.
    template <typename TEnemy>
    void ShootEnemy(FTorpedo& Torpedo, const TArray<TSharedPtr<TEnemy>>& List,
                    void (FEnemies::*Kill)(IArena&, int32));
    // A burst and the bonk where the shield was hit, and the side's health lowered by Damage, to no less than
    // 0.
    void DamageShieldSide(FEnemyBoss& Boss, int32 Shield, int32 Side, const FVector2D& HitPosition,
                          float Damage);
    // What the ship gains from a power-up of the kind; nothing for an unknown kind.
    void GainPowerup(uint8 Kind);

protected:
    // Assets (edit, read-write).
    UPROPERTY()
    TObjectPtr<USoundBase> ErrorSound = nullptr;
    UPROPERTY()
    TObjectPtr<USoundBase> PlayerShipBonusSound = nullptr;
    UPROPERTY()
    TObjectPtr<USoundBase> ThrustSound = nullptr;

public:
    // Indexed 0 large, 1 medium, 2 small.
    UPROPERTY()
    TArray<TObjectPtr<USoundBase>> ExplosionSounds;

protected:
    // Loaded with the others at start so that the first double shot does not stall; never played.
    UPROPERTY()
    TObjectPtr<USoundBase> DoubleTorpedoSound = nullptr;
    UPROPERTY()
    TObjectPtr<USoundBase> PlayerShipDestroyedSound = nullptr;
    UPROPERTY()
    TObjectPtr<USoundBase> EnemyShipSmallSound = nullptr;
    UPROPERTY()
    TObjectPtr<USoundBase> EnemyShipBigSound = nullptr;
    UPROPERTY()
    TObjectPtr<USoundBase> GainDoubleGunPowerupSound = nullptr;
    UPROPERTY()
    TObjectPtr<USoundBase> GainShieldPowerupSound = nullptr;
    UPROPERTY()
    TObjectPtr<USoundBase> MenuItemSound = nullptr;
    UPROPERTY()
    TObjectPtr<USoundBase> ForwardSound = nullptr;

public:
    UPROPERTY()
    TObjectPtr<USoundBase> ShieldBonkSound = nullptr;
    UPROPERTY()
    TObjectPtr<USoundBase> TorpedoSound = nullptr;

    // Atlases and brushes (edit, read-only).
    UPROPERTY()
    UVantirSpriteWidgetAtlas* SmallRockAtlas = nullptr;
    UPROPERTY()
    UVantirSpriteWidgetAtlas* MediumRockAtlas = nullptr;
    // Cel 0 the shield, cel 1 the invincibility glow.
    UPROPERTY()
    UVantirSpriteWidgetAtlas* DefensesAtlas = nullptr;
    UPROPERTY()
    UVantirSpriteWidgetAtlas* BigEnemyAtlas = nullptr;
    UPROPERTY()
    UVantirSpriteWidgetAtlas* SmallEnemyAtlas = nullptr;
    UPROPERTY()
    UVantirSpriteWidgetAtlas* ScavengerAtlas = nullptr;
    UPROPERTY()
    UVantirSpriteWidgetAtlas* Miniboss1Atlas = nullptr;
    UPROPERTY()
    UVantirSpriteWidgetAtlas* Miniboss2Atlas = nullptr;
    // The particle brush of every explosion.
    UPROPERTY()
    FSlateBrush TorpedoBrush;
    UPROPERTY()
    FSlateBrush TitleSheet;

protected:
    // Cel 0 idle, cel 1 thrusting; also the ship icons of the lives readout.
    UPROPERTY()
    UVantirSpriteWidgetAtlas* PlayerShipAtlas = nullptr;
    UPROPERTY()
    UVantirSpriteWidgetAtlas* LargeRockAtlas = nullptr;
    UPROPERTY()
    UVantirSpriteWidgetAtlas* TorpedoAtlas = nullptr;
    UPROPERTY()
    UVantirSpriteWidgetAtlas* DoubleGunsPowerupAtlas = nullptr;
    UPROPERTY()
    UVantirSpriteWidgetAtlas* ShieldPowerupAtlas = nullptr;
    UPROPERTY()
    UVantirSpriteWidgetAtlas* InvincibilityPowerupAtlas = nullptr;

    // Tuning (edit, read-write).
    UPROPERTY()
    FSlateFontInfo HighScoreReadoutFont;
    // Seconds before the intro's content appears.
    UPROPERTY()
    float InitialDelay = 0.0f;
    // Below 0 counts as 0.
    UPROPERTY()
    int32 StartingScore = 0;
    // Above 0: large rocks in every wave.
    UPROPERTY()
    int32 NumAsteroidsOverride = 0;
    // Free power-ups each wave tops the field up to.
    UPROPERTY()
    int32 NumPowerupsOverride = 0;

public:
    UPROPERTY()
    bool bGodMode = false;

    // Bound widgets and animations, found in the design by name.
    UPROPERTY()
    UCanvasPanel* RootCanvas = nullptr;

protected:
    UPROPERTY()
    UTextBlock* VersionReadout = nullptr;
    UPROPERTY()
    UTextBlock* GameTitle = nullptr;
    UPROPERTY()
    UTextBlock* GameOverMessage = nullptr;
    UPROPERTY()
    UVerticalBox* IntroContent = nullptr;
    // Its children are the five menu items, text blocks in menu order.
    UPROPERTY()
    UVerticalBox* MenuContent = nullptr;
    UPROPERTY()
    UVerticalBox* CreditsContent = nullptr;
    UPROPERTY()
    UVerticalBox* HelpContent = nullptr;
    UPROPERTY()
    UTextBlock* PlayerScoreReadout = nullptr;
    // One ship icon per ship left.
    UPROPERTY()
    UHorizontalBox* PlayerShipsReadout = nullptr;
    UPROPERTY()
    UVerticalBox* PowerupReadouts = nullptr;
    UPROPERTY()
    UTextBlock* PlayerShieldReadout = nullptr;
    UPROPERTY()
    UTextBlock* DoubleGunReadout = nullptr;
    UPROPERTY()
    UTextBlock* InvincibilityReadout = nullptr;
    UPROPERTY()
    UVerticalBox* HighScoresContent = nullptr;
    UPROPERTY()
    UVerticalBox* HighScoreEntryContent = nullptr;
    UPROPERTY()
    UEditableTextBox* HighScoreNameEntry = nullptr;
    UPROPERTY()
    UGridPanel* HighScoresReadout = nullptr;
    // The game never touches it.
    UPROPERTY()
    UTextBlock* DebugSavePath = nullptr;
    UPROPERTY()
    UWidgetAnimation* PressToStartFlash = nullptr;
    // Its end commits the chosen menu item.
    UPROPERTY()
    UWidgetAnimation* MenuOutro = nullptr;
    UPROPERTY()
    UWidgetAnimation* ShieldReadoutFlash = nullptr;
    UPROPERTY()
    UWidgetAnimation* DoubleGunReadoutFlash = nullptr;
    UPROPERTY()
    UWidgetAnimation* InvincibilityReadoutFlash = nullptr;

public:
    // Controls the design writes and the ship reads once per frame while it is present.
    // Turn input: RotationForce x 300 degrees per second, clockwise for positive values.
    UPROPERTY()
    float RotationForce = 0.0f;
    UPROPERTY()
    bool bThrustActive = false;
    UPROPERTY()
    bool bShieldActive = false;

protected:
    TSharedPtr<FPlayerShip> PlayerShip;
    // Made on the first game and kept for the program's life.
    TArray<TSharedPtr<FTorpedo>> Torpedoes;
    FAsteroids Asteroids;
    FExplosions Explosions;
    FShieldExplosions ShieldExplosions;
    TBindableValue<int32> Score;
    Vantir::FLoopedSound ThrustLoop;
    Vantir::FLoopedSound EnemyShipBigLoop;
    Vantir::FLoopedSound EnemyShipSmallLoop;
    EGameState GameState = EGameState::None;
    TArray<FScheduledTask> ScheduledTasks;
    // The bursts that SpawnExplosionLater holds until they fall due, so that each task only names its
    // record and is small enough to be stored without allocating. A record is free again once its task ran.
    struct FLateBurst
    {
        bool bPending = false;
        FVector2D Position;
        FVector2D Inertia;
        FBurstParameters Burst;
    };
    TArray<FLateBurst> LateBursts;
    // Free, visible power-ups.
    TArray<TSharedPtr<FPowerup>> Powerups;
    float TimeUntilNextEnemyShip = 0.0f;
    float TimeUntilNextBoss = 0.0f;
    float TimeUntilNextScavenger = 0.0f;
    TArray<TSharedPtr<FAnimSpriteCel>> TitleCels;
    FEnemies Enemies;
    Vantir::FHighScoreTable HighScores{10, 30};
    FString MostRecentName;
    int32 MostRecentScore = 0;
    // Score text and name text of the row that pulses on the high-score screen.
    UTextBlock* HighlightedRow[2] = {nullptr, nullptr};
    uint8 MenuIndex = 0;
    int32 NumPlayerShips = 0;
    int32 WaveNumber = 0;
    // 3 or more: idle, waiting for the field to be cleared.
    float NextWaveCountdown = 0.0f;
    float TitleTimer = 0.0f;
    float RespawnDelay = 0.0f;
    float GameOverTimer = 0.0f;
    // Phase of the high-score row pulse, kept within 0 to 10.
    float HighScorePulseTime = 0.0f;
    // The tick does nothing before initialisation has finished.
    bool bInitialized = false;
    // The start press that confirmed a name does not also leave the high-score screen.
    bool bHighScoreWasEntered = false;

private:
    // Seconds to the next intro burst. The intro is entered once per widget, so the first burst comes 1.0 s
    // after its content is shown.
    float IntroExplosionTimer = 1.0f;
};
