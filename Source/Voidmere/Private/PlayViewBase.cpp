/*
 * Runs the play screen: it sets up the widget, advances the game each frame and acts as the arena
 * that enemies, rocks and effects call back for wrapping, sounds and bursts. NativeOnInitialized
 * sets bInitialized as its last step, and until then NativeTick does no game work. Each tick runs
 * the due tasks first and then the branch of the current game state. In play the ship acts before
 * the field is updated, collisions follow the moves, and the wave countdown and respawn come last.
 */
#include "PlayViewBase.h"

#include "AnimSpriteCel.h"
#include "CanvasPanel.h"
#include "GameplayStatics.h"
#include "KismetSystemLibrary.h"
#include "PlayObject2D.h"
#include "PlayerShip.h"
#include "Powerup.h"
#include "TextBlock.h"
#include "Torpedo.h"
#include "VantirMath.h"
#include "VantirSpriteWidgetAtlas.h"
#include "VerticalBox.h"
#include "WidgetTree.h"

#include <cmath>

namespace
{
// Where the intro's random bursts appear.
const FBox2D IntroExplosionBox(FVector2D(480.0, 300.0), FVector2D(1500.0, 550.0));

// Wraps one coordinate into the closed range [0, Size] as repeatedly adding or subtracting Size would, but in
// constant time: the remainder is exact, so a coordinate within one field of the range gets the same result
// as one addition or subtraction would give. An infinite coordinate has no meaningful remainder and maps to
// 0; NaN passes through unchanged, as it fails both range tests.
double WrapIntoClosedRange(const double Coordinate, const double Size)
{
    if (Coordinate < 0.0)
    {
        if (std::isinf(Coordinate))
        {
            return 0.0;
        }
        const double Remainder = std::fmod(Coordinate, Size);
        // With a size of 1920, -10 becomes 1910. An exact multiple such as -1920 leaves a
        // remainder of negative zero, which is not below zero, and gives 0.
        return Remainder < 0.0 ? Remainder + Size : 0.0;
    }
    if (Coordinate > Size)
    {
        if (std::isinf(Coordinate))
        {
            return 0.0;
        }
        const double Remainder = std::fmod(Coordinate, Size);
        // With a size of 1920, 1930 becomes 10, while 3840 leaves no remainder and gives 1920: the
        // far edge belongs to the range, and repeated subtraction would stop there.
        return Remainder > 0.0 ? Remainder : Size;
    }
    return Coordinate;
}

void InitAtlasCache(UVantirSpriteWidgetAtlas* const Asset)
{
    // An atlas that was not assigned is passed over, so the caller need not check.
    if (Asset)
    {
        Asset->Atlas.InitCache();
    }
}
} // namespace

UPlayViewBase::UPlayViewBase()
{
    // Room for 96 rocks before the array has to grow; it is not a limit.
    Asteroids.Items.Reserve(96);
}

UPlayViewBase::~UPlayViewBase()
{
    // The library's references must not outlive the objects they name.
    if (RootCanvas && Vantir::RootCanvas == RootCanvas)
    {
        Vantir::RootCanvas = nullptr;
    }
    if (WidgetTree && Vantir::WidgetTree == WidgetTree)
    {
        Vantir::WidgetTree = nullptr;
    }
}

// Static, so that GetWrapFunction can hand out its address without an object. The axes wrap
// independently, so leaving through a corner changes both.
FVector2D UPlayViewBase::WrapPositionToViewport(const FVector2D& P)
{
    return FVector2D(WrapIntoClosedRange(P.X, ViewportSize.X), WrapIntoClosedRange(P.Y, ViewportSize.Y));
}

TFunction<FVector2D(const FVector2D&)> UPlayViewBase::GetWrapFunction() const
{
    // A plain function pointer: no heap memory for the callable.
    return &UPlayViewBase::WrapPositionToViewport;
}

FVector2D UPlayViewBase::WrapPosition(const FVector2D& P) const
{
    return WrapPositionToViewport(P);
}

// May be called from within a running task. ProcessTasks walks towards the front, so a task added
// during its pass is first counted down in the next one.
void UPlayViewBase::AddScheduledTask(const FScheduledTask& Task)
{
    ScheduledTasks.Add(Task);
}

void UPlayViewBase::SpawnExplosionLater(const float Delay, const FVector2D& Position,
                                        const FVector2D& Inertia, const float MinParticleSize,
                                        const float MaxParticleSize, const float MinParticleVelocity,
                                        const float MaxParticleVelocity, const float MinParticleLifetime,
                                        const float MaxParticleLifetime, const float FinalOpacity,
                                        const int32 NumParticles)
{
    // Takes the first record no longer waiting and adds one only when all are in use, so the list
    // grows no longer than the largest number of bursts pending at once.
    int32 Slot = LateBursts.IndexOfByPredicate([](const FLateBurst& Record) { return !Record.bPending; });
    if (Slot == INDEX_NONE)
    {
        Slot = LateBursts.AddDefaulted();
    }
    FLateBurst& Record = LateBursts[Slot];
    Record.bPending = true;
    Record.Position = Position;
    Record.Inertia = Inertia;
    Record.Burst =
        FBurstParameters{MinParticleSize,     MaxParticleSize,     MinParticleVelocity, MaxParticleVelocity,
                         MinParticleLifetime, MaxParticleLifetime, FinalOpacity,        NumParticles};
    FScheduledTask Scheduled;
    Scheduled.TimeRemaining = Delay;
    // The task list belongs to this widget, so a task never outlives it.
    Scheduled.Task = [this, Slot]()
    {
        FLateBurst& Due = LateBursts[Slot];
        // Released before the state check, so that a burst which is dropped gives its record back
        // too.
        Due.bPending = false;
        // A burst that falls due after the game has moved on no longer belongs on the field.
        if (!IsInPlayingState())
        {
            return;
        }
        GetExplosions().Spawn(*this, Due.Position, Due.Burst, Due.Inertia);
    };
    AddScheduledTask(Scheduled);
}

USoundBase* UPlayViewBase::GetExplosionSound(const int32 Index) const
{
    // An index out of range gives null, which PlaySound2D ignores, so a missing sound is silent.
    return ExplosionSounds.IsValidIndex(Index) ? ExplosionSounds[Index] : nullptr;
}

void UPlayViewBase::PlaySound(USoundBase* const Sound, const float Volume)
{
    // The last argument marks a UI sound, which Unreal goes on playing while the game is paused.
    UGameplayStatics::PlaySound2D(this, Sound, Volume, 1.0f, 0.0f, nullptr, nullptr, true);
}

void UPlayViewBase::ProcessTasks(const float DeltaTime)
{
    // From the end, so that a removal by swap only moves records that were already visited.
    for (int32 Index = ScheduledTasks.Num() - 1; Index >= 0; --Index)
    {
        FScheduledTask& Record = ScheduledTasks[Index];
        if (!Record.Task)
        {
            continue;
        }
        Record.TimeRemaining -= DeltaTime;
        // Due as soon as the time reaches zero, so a delay of 0 runs in the next pass.
        if (Record.TimeRemaining > 0.0f)
        {
            continue;
        }
        // The task may append to the list, which can move the records: it runs from a local.
        const TFunction<void()> Task = MoveTemp(Record.Task);
        Task();
        // Removed by index, since Record may no longer be valid after the task has run. Tasks
        // appended meanwhile sit at the end, so Index still names the finished one.
        ScheduledTasks.RemoveAtSwap(Index);
    }
}

void UPlayViewBase::NativeOnInitialized()
{
    UUserWidget::NativeOnInitialized();

    bInitialized = false;
    if (!RootCanvas)
    {
        // The game cannot be shown without its canvas. As bInitialized stays false, any tick
        // before the quit takes effect does nothing.
        UKismetSystemLibrary::QuitGame(this, nullptr, EQuitPreference::Quit, false);
        return;
    }

    Vantir::WidgetTree = WidgetTree;
    Vantir::RootCanvas = RootCanvas;

    // Every sound once, nearly silent, so that the first real play does not stall on loading it.
    USoundBase* const WarmUpSounds[] = {
        ErrorSound,      PlayerShipDestroyedSound, PlayerShipBonusSound,      ThrustSound,
        TorpedoSound,    DoubleTorpedoSound,       GainDoubleGunPowerupSound, GainShieldPowerupSound,
        ShieldBonkSound, EnemyShipSmallSound,      EnemyShipBigSound,         MenuItemSound,
        ForwardSound,
    };
    for (USoundBase* const Sound : WarmUpSounds)
    {
        PlaySound(Sound, 0.01f);
    }
    for (USoundBase* const Sound : ExplosionSounds)
    {
        PlaySound(Sound, 0.01f);
    }
    ReservePlayStorage();

    bHighScoreWasEntered = false;

    // Bound before the first Set, so that the readout is already connected when the score gets its
    // starting value.
    Score.Bind([this](const int32&) { UpdatePlayerScoreReadout(); });
    Score.Set(0);

    WaveNumber = 0;
    NextWaveCountdown = 0.0f;
    RespawnDelay = 0.0f;
    GameOverTimer = 0.0f;
    TimeUntilNextEnemyShip = 0.0f;
    TimeUntilNextBoss = 0.0f;
    HighScorePulseTime = 0.0f;
    TimeUntilNextScavenger = 5.0f;
    Explosions.InertiaScale = 0.5f;
    ShieldExplosions.InertiaScale = 0.5f;
    GameState = EGameState::None;
    MenuIndex = 0;

    // The miniboss atlases are prepared by the sprites that take them.
    InitAtlasCache(PlayerShipAtlas);
    InitAtlasCache(LargeRockAtlas);
    InitAtlasCache(MediumRockAtlas);
    InitAtlasCache(SmallRockAtlas);
    InitAtlasCache(BigEnemyAtlas);
    InitAtlasCache(SmallEnemyAtlas);
    InitAtlasCache(DefensesAtlas);
    InitAtlasCache(DoubleGunsPowerupAtlas);
    InitAtlasCache(ShieldPowerupAtlas);
    InitAtlasCache(InvincibilityPowerupAtlas);
    InitAtlasCache(ScavengerAtlas);
    InitAtlasCache(TorpedoAtlas);

    const auto SetUpLoop = [this](Vantir::FLoopedSound& Loop, USoundBase* const Sound)
    {
        Loop.Sound = Sound;
        Loop.WorldContextObject = this;
        Loop.Volume = 1.0f;
    };
    SetUpLoop(ThrustLoop, ThrustSound);
    SetUpLoop(EnemyShipBigLoop, EnemyShipBigSound);
    SetUpLoop(EnemyShipSmallLoop, EnemyShipSmallSound);

    // Comes after the sounds, atlases and loops are set up, so the first state finds them ready.
    TransitionTo(EGameState::Intro);
    LoadHighScores();

    bInitialized = true;
}

void UPlayViewBase::NativeTick(const FGeometry& MyGeometry, const float InDeltaTime)
{
    UUserWidget::NativeTick(MyGeometry, InDeltaTime);
    if (!bInitialized)
    {
        return;
    }

    const float DeltaTime = InDeltaTime;
    // Before the switch, so a task that changes the game state decides which branch runs in this
    // same frame.
    ProcessTasks(DeltaTime);

    const TFunction<FVector2D(const FVector2D&)> WrapFunction = GetWrapFunction();
    // Shared by play and game over, so the field stays in motion behind the game over message.
    const auto UpdateField = [this, &WrapFunction, DeltaTime]()
    {
        Enemies.Update(*this, DeltaTime);
        Asteroids.Update(*this, DeltaTime);
        UpdatePowerups(DeltaTime);
        UpdateTorpedoes(DeltaTime);
        Explosions.Update(*this, WrapFunction, DeltaTime);
        ShieldExplosions.Update(*this, WrapFunction, DeltaTime);
        // After every move, so that hits are judged on this frame's positions.
        CheckCollisions();
    };

    switch (GameState)
    {
    case EGameState::Intro:
        TickIntro(DeltaTime, WrapFunction);
        break;

    case EGameState::Playing:
        if (IsPlayerShipPresent())
        {
            PlayerShip->Perform(*this, DeltaTime);
        }
        UpdateField();
        TickWaveCountdown(DeltaTime);
        TickRespawn(DeltaTime);
        break;

    case EGameState::GameOver:
        UpdateField();
        if (GameOverMessage)
        {
            // One pulse takes two seconds: the message is fully opaque at 0.5 seconds left and
            // invisible at 1.5.
            GameOverMessage->SetOpacity((FMath::Sin(UE_PI * GameOverTimer) + 1.0f) * 0.5f);
        }
        GameOverTimer -= DeltaTime;
        if (GameOverTimer <= 0.0f)
        {
            // The file, not the table in memory, decides whether the score gets in.
            LoadHighScores();
            TransitionTo(HighScores.CanAdd(Score.Value) ? EGameState::EnterHighScore : EGameState::MainMenu);
        }
        break;

    case EGameState::MainMenu:
    case EGameState::Credits:
    case EGameState::Help:
        // Only rocks and powerups drift behind the menus; enemies, torpedoes, effects and
        // collisions stand still.
        Asteroids.Update(*this, DeltaTime);
        UpdatePowerups(DeltaTime);
        break;

    case EGameState::HighScores:
        Asteroids.Update(*this, DeltaTime);
        UpdatePowerups(DeltaTime);
        if (HighlightedRow[0])
        {
            // Swings between 0.5 and 1 once a second, so the row never disappears.
            const float Opacity = 0.25f * FMath::Sin(2.0f * UE_PI * HighScorePulseTime) + 0.75f;
            for (UTextBlock* const Text : HighlightedRow)
            {
                if (Text)
                {
                    Text->SetOpacity(Opacity);
                }
            }
            // Ten seconds hold a whole number of pulses, so the jump back to the start does not
            // show, and the time stays small enough for an exact sine.
            HighScorePulseTime =
                static_cast<float>(WrapIntoClosedRange(HighScorePulseTime + DeltaTime, 10.0));
        }
        break;

    case EGameState::EnterHighScore:
    case EGameState::None:
        break;
    }
}

void UPlayViewBase::TickIntro(const float DeltaTime,
                              const TFunction<FVector2D(const FVector2D&)>& WrapFunction)
{
    InitialDelay -= DeltaTime;
    if (InitialDelay > 0.0f)
    {
        return;
    }
    Vantir::Show(IntroContent, true);
    // Built in the first frame past the delay; the test keeps later frames from building it again.
    if (TitleCels.IsEmpty())
    {
        CreateTitleAnimation();
    }

    if (TitleTimer > 0.0f)
    {
        for (const TSharedPtr<FAnimSpriteCel>& Cel : TitleCels)
        {
            Cel->Update(DeltaTime);
        }
        if (VersionReadout)
        {
            // Fades in towards the end: invisible until about 1.67 seconds are left, 0.4 at one
            // second and full at zero.
            VersionReadout->SetOpacity(FMath::Max(0.0f, 1.0f - 0.6f * TitleTimer));
        }
        IntroExplosionTimer -= DeltaTime;
        if (IntroExplosionTimer <= 0.0f)
        {
            // Between 5 and 20 bursts a second.
            IntroExplosionTimer = FMath::FRandRange(0.05f, 0.20f);
            const FVector2D Position = Vantir::RandomPointInBox(IntroExplosionBox);
            Explosions.Spawn(*this, Position, 4.5f, 9.0f, 45.0f, 240.0f, 0.5f, 4.0f, 0.25f, 80,
                             FVector2D(0.0, 0.0));
            if (FMath::RandHelper(6) == 0)
            {
                PlaySound(PlayerShipDestroyedSound, 1.0f);
            }
            else
            {
                // With no explosion sounds RandHelper returns 0, which GetExplosionSound turns
                // into null.
                PlaySound(GetExplosionSound(FMath::RandHelper(ExplosionSounds.Num())), 1.0f);
            }
        }
    }

    // Also after the title is done, so that the last bursts fade out.
    Explosions.Update(*this, WrapFunction, DeltaTime);
    TitleTimer -= DeltaTime;
}

void UPlayViewBase::TickWaveCountdown(const float DeltaTime)
{
    // The countdown has two meanings. At 3 or more it waits for the last rock to go; below 3 it
    // runs, whatever is on the field. StartNextWave has to lift it to 3 or more again, or the next
    // frame would start another wave.
    if (NextWaveCountdown >= 3.0f)
    {
        if (Asteroids.Items.IsEmpty())
        {
            // This frame already counts.
            NextWaveCountdown = 3.0f - DeltaTime;
        }
        return;
    }
    NextWaveCountdown -= DeltaTime;
    if (NextWaveCountdown <= 0.0f)
    {
        StartNextWave();
    }
}

void UPlayViewBase::TickRespawn(const float DeltaTime)
{
    if (!PlayerShip || !PlayerShip->bSpawnPending)
    {
        return;
    }
    // The steps exclude each other within a frame: the delay runs out first, then the ship count
    // is looked at, so the game over waits for the delay as well.
    if (RespawnDelay > 0.0f)
    {
        RespawnDelay -= DeltaTime;
    }
    else if (NumPlayerShips == 0)
    {
        TransitionTo(EGameState::GameOver);
    }
    else if (IsSafeToSpawnPlayer())
    {
        PlayerShip->Spawn(ViewportSize * 0.5, FVector2D(0.0, 0.0), 1.0f);
        // Ends the respawn; left set, the ship would be put back in the centre again on the next
        // frame. NumPlayerShips is not lowered here.
        PlayerShip->bSpawnPending = false;
    }
}
