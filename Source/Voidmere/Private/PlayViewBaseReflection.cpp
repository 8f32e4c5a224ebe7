// Registers the game's script package: what the widget design and the input script see of the game.
#include "CanvasPanel.h"
#include "EditableTextBox.h"
#include "GridPanel.h"
#include "HorizontalBox.h"
#include "PlayViewBase.h"
#include "ReflectionRegistry.h"
#include "SoundBase.h"
#include "TextBlock.h"
#include "UserWidget.h"
#include "VantirSpriteWidgetAtlas.h"
#include "VerticalBox.h"
#include "VoidmereGameModeBase.h"
#include "WidgetAnimation.h"

#include <limits>

// Describes two classes, the play widget and the game mode, to the reflection registry under one
// script package, so that the widget design and input scripts can reach their members by name. The
// static object at the end of the file holds a callback to Register, which builds one description
// per class and hands each to the registry. Every entry pairs a text name with a member pointer
// and a set of flags. The work sits in a struct because forming those pointers needs access to the
// widget's members. Nothing here reads or changes a live widget.
struct FPlayViewBaseReflection
{
    // Needs no widget to exist: it deals in pointers to members, not in the values of an object.
    // Renaming a member breaks the build at its pointer, but the text beside it is an ordinary
    // string that the compiler can't compare, so the two must be changed together, along with
    // whatever looks the member up by the old text.
    static void Register()
    {
        // This and the next four sets leave out the access flag. Each entry adds CPF_Public or
        // CPF_Protected itself, so a new property needs both halves.
        constexpr EPropertyFlags EditReadWrite = CPF_Edit | CPF_ReadWrite;
        // Used for the artwork. The flag describes the property to the registry and doesn't bind
        // C++ code: MakePowerup still writes a tint into the power-up atlases that these
        // properties point to.
        constexpr EPropertyFlags EditReadOnly = CPF_Edit | CPF_ReadOnly;
        // For the widgets the design supplies, such as the root canvas and the readouts. They
        // carry no CPF_Edit, unlike the sounds and tuning values.
        constexpr EPropertyFlags BoundWidget = CPF_Bound | CPF_ReadWrite;
        // Animations differ from the bound widgets in two ways: they are transient, and they carry
        // neither CPF_ReadWrite nor CPF_ReadOnly.
        constexpr EPropertyFlags BoundAnimation = CPF_Bound | CPF_Transient;
        // For the steering state, which is rotation, thrust and shield. It is writable like the
        // tuning values but transient and without CPF_Edit, as it is momentary input and not a
        // setting.
        constexpr EPropertyFlags Control = CPF_ReadWrite | CPF_Transient;
        // Already holds its access flag, unlike the property sets, so the function entries use it
        // as it is. A callable function can be called at any moment, so the handlers check the
        // state themselves: OnFireTorpedo does nothing without a ship on screen, and
        // OnAimPlayerShip does nothing outside a game in progress.
        constexpr EFunctionFlags DesignFunction =
            FUNC_Protected | FUNC_Final | FUNC_Native | FUNC_BlueprintCallable;

        // The most rocks or power-ups per wave an input script may ask for: each is a widget and a share of
        // every collision pass, and this many still play. Zero or less keeps the game's own counts.
        constexpr double MinTuningCount = std::numeric_limits<int32>::lowest();
        // A rock count from a script replaces the wave formula and its cap of 24. At 0, wave 1
        // gets min(2 * 1 + 2, 24) = 4 rocks; at 20000 it gets all 20000, and as every fourth rock
        // carries a power-up, 5000 of those as well. The power-up count is a level to top up to:
        // with 10 asked for and 4 free, the next wave adds 6.
        constexpr double MaxTuningCount = 20000;

        using U = UPlayViewBase;
        // One chained expression describes the whole widget class, naming its parent in the
        // template arguments. ScriptRange takes no property name, so it has to stay directly
        // behind the Property it limits; an entry slipped in between would part the two. The class
        // name is given without its U prefix, as is usual for reflected Unreal names.
        RegisterCompiledInInfo(
            TEXT("/Script/Voidmere"),
            TClassRegistration<U, UUserWidget>(TEXT("PlayViewBase"))
                .Property(TEXT("ErrorSound"), &U::ErrorSound, EditReadWrite | CPF_Protected)
                .Property(TEXT("PlayerShipBonusSound"), &U::PlayerShipBonusSound,
                          EditReadWrite | CPF_Protected)
                .Property(TEXT("ThrustSound"), &U::ThrustSound, EditReadWrite | CPF_Protected)
                .Property(TEXT("ExplosionSounds"), &U::ExplosionSounds, EditReadWrite | CPF_Public)
                .Property(TEXT("DoubleTorpedoSound"), &U::DoubleTorpedoSound, EditReadWrite | CPF_Protected)
                .Property(TEXT("PlayerShipDestroyedSound"), &U::PlayerShipDestroyedSound,
                          EditReadWrite | CPF_Protected)
                .Property(TEXT("EnemyShipSmallSound"), &U::EnemyShipSmallSound, EditReadWrite | CPF_Protected)
                .Property(TEXT("EnemyShipBigSound"), &U::EnemyShipBigSound, EditReadWrite | CPF_Protected)
                .Property(TEXT("GainDoubleGunPowerupSound"), &U::GainDoubleGunPowerupSound,
                          EditReadWrite | CPF_Protected)
                .Property(TEXT("GainShieldPowerupSound"), &U::GainShieldPowerupSound,
                          EditReadWrite | CPF_Protected)
                .Property(TEXT("MenuItemSound"), &U::MenuItemSound, EditReadWrite | CPF_Protected)
                .Property(TEXT("ForwardSound"), &U::ForwardSound, EditReadWrite | CPF_Protected)
                .Property(TEXT("ShieldBonkSound"), &U::ShieldBonkSound, EditReadWrite | CPF_Public)
                .Property(TEXT("TorpedoSound"), &U::TorpedoSound, EditReadWrite | CPF_Public)
                .Property(TEXT("SmallRockAtlas"), &U::SmallRockAtlas, EditReadOnly | CPF_Public)
                .Property(TEXT("MediumRockAtlas"), &U::MediumRockAtlas, EditReadOnly | CPF_Public)
                .Property(TEXT("DefensesAtlas"), &U::DefensesAtlas, EditReadOnly | CPF_Public)
                .Property(TEXT("BigEnemyAtlas"), &U::BigEnemyAtlas, EditReadOnly | CPF_Public)
                .Property(TEXT("SmallEnemyAtlas"), &U::SmallEnemyAtlas, EditReadOnly | CPF_Public)
                .Property(TEXT("ScavengerAtlas"), &U::ScavengerAtlas, EditReadOnly | CPF_Public)
                .Property(TEXT("Miniboss1Atlas"), &U::Miniboss1Atlas, EditReadOnly | CPF_Public)
                .Property(TEXT("Miniboss2Atlas"), &U::Miniboss2Atlas, EditReadOnly | CPF_Public)
                .Property(TEXT("TorpedoBrush"), &U::TorpedoBrush, EditReadOnly | CPF_Public)
                .Property(TEXT("TitleSheet"), &U::TitleSheet, EditReadOnly | CPF_Public)
                .Property(TEXT("PlayerShipAtlas"), &U::PlayerShipAtlas, EditReadOnly | CPF_Protected)
                .Property(TEXT("LargeRockAtlas"), &U::LargeRockAtlas, EditReadOnly | CPF_Protected)
                .Property(TEXT("TorpedoAtlas"), &U::TorpedoAtlas, EditReadOnly | CPF_Protected)
                .Property(TEXT("DoubleGunsPowerupAtlas"), &U::DoubleGunsPowerupAtlas,
                          EditReadOnly | CPF_Protected)
                .Property(TEXT("ShieldPowerupAtlas"), &U::ShieldPowerupAtlas, EditReadOnly | CPF_Protected)
                .Property(TEXT("InvincibilityPowerupAtlas"), &U::InvincibilityPowerupAtlas,
                          EditReadOnly | CPF_Protected)
                .Property(TEXT("HighScoreReadoutFont"), &U::HighScoreReadoutFont,
                          EditReadWrite | CPF_Protected)
                .Property(TEXT("InitialDelay"), &U::InitialDelay, EditReadWrite | CPF_Protected)
                .Property(TEXT("StartingScore"), &U::StartingScore, EditReadWrite | CPF_Protected)
                .Property(TEXT("NumAsteroidsOverride"), &U::NumAsteroidsOverride,
                          EditReadWrite | CPF_Protected)
                .ScriptRange(MinTuningCount, MaxTuningCount)
                .Property(TEXT("NumPowerupsOverride"), &U::NumPowerupsOverride, EditReadWrite | CPF_Protected)
                .ScriptRange(MinTuningCount, MaxTuningCount)
                .Property(TEXT("bGodMode"), &U::bGodMode, EditReadWrite | CPF_Public)
                .Property(TEXT("RootCanvas"), &U::RootCanvas, BoundWidget | CPF_Public)
                .Property(TEXT("VersionReadout"), &U::VersionReadout, BoundWidget | CPF_Protected)
                .Property(TEXT("GameTitle"), &U::GameTitle, BoundWidget | CPF_Protected)
                .Property(TEXT("GameOverMessage"), &U::GameOverMessage, BoundWidget | CPF_Protected)
                .Property(TEXT("IntroContent"), &U::IntroContent, BoundWidget | CPF_Protected)
                .Property(TEXT("MenuContent"), &U::MenuContent, BoundWidget | CPF_Protected)
                .Property(TEXT("CreditsContent"), &U::CreditsContent, BoundWidget | CPF_Protected)
                .Property(TEXT("HelpContent"), &U::HelpContent, BoundWidget | CPF_Protected)
                .Property(TEXT("PlayerScoreReadout"), &U::PlayerScoreReadout, BoundWidget | CPF_Protected)
                .Property(TEXT("PlayerShipsReadout"), &U::PlayerShipsReadout, BoundWidget | CPF_Protected)
                .Property(TEXT("PowerupReadouts"), &U::PowerupReadouts, BoundWidget | CPF_Protected)
                .Property(TEXT("PlayerShieldReadout"), &U::PlayerShieldReadout, BoundWidget | CPF_Protected)
                .Property(TEXT("DoubleGunReadout"), &U::DoubleGunReadout, BoundWidget | CPF_Protected)
                .Property(TEXT("InvincibilityReadout"), &U::InvincibilityReadout, BoundWidget | CPF_Protected)
                .Property(TEXT("HighScoresContent"), &U::HighScoresContent, BoundWidget | CPF_Protected)
                .Property(TEXT("HighScoreEntryContent"), &U::HighScoreEntryContent,
                          BoundWidget | CPF_Protected)
                .Property(TEXT("HighScoreNameEntry"), &U::HighScoreNameEntry, BoundWidget | CPF_Protected)
                .Property(TEXT("HighScoresReadout"), &U::HighScoresReadout, BoundWidget | CPF_Protected)
                .Property(TEXT("DebugSavePath"), &U::DebugSavePath, BoundWidget | CPF_Protected)
                .Property(TEXT("PressToStartFlash"), &U::PressToStartFlash, BoundAnimation | CPF_Protected)
                .Property(TEXT("MenuOutro"), &U::MenuOutro, BoundAnimation | CPF_Protected)
                .Property(TEXT("ShieldReadoutFlash"), &U::ShieldReadoutFlash, BoundAnimation | CPF_Protected)
                .Property(TEXT("DoubleGunReadoutFlash"), &U::DoubleGunReadoutFlash,
                          BoundAnimation | CPF_Protected)
                .Property(TEXT("InvincibilityReadoutFlash"), &U::InvincibilityReadoutFlash,
                          BoundAnimation | CPF_Protected)
                .Property(TEXT("RotationForce"), &U::RotationForce, Control | CPF_Public)
                .Property(TEXT("bThrustActive"), &U::bThrustActive, Control | CPF_Public)
                .Property(TEXT("bShieldActive"), &U::bShieldActive, Control | CPF_Public)
                .Function(TEXT("OnAbortButtonPressed"), &U::OnAbortButtonPressed, DesignFunction)
                .Function(TEXT("OnAimPlayerShip"), &U::OnAimPlayerShip, DesignFunction)
                .Function(TEXT("OnBackButtonPressed"), &U::OnBackButtonPressed, DesignFunction)
                .Function(TEXT("OnEnterHighScore"), &U::OnEnterHighScore, DesignFunction)
                .Function(TEXT("OnFireTorpedo"), &U::OnFireTorpedo, DesignFunction)
                .Function(TEXT("OnForwardButtonPressed"), &U::OnForwardButtonPressed, DesignFunction)
                .Function(TEXT("OnStartButtonPressed"), &U::OnStartButtonPressed, DesignFunction));

        // The game mode goes into the same package with only its name and parent class, as it
        // lists no properties or functions. The package text must match the one above, or the two
        // classes would be registered under different packages.
        RegisterCompiledInInfo(
            TEXT("/Script/Voidmere"),
            TClassRegistration<AVoidmereGameModeBase, AGameModeBase>(TEXT("VoidmereGameModeBase")));
    }
};

// Built during static initialization, when the program or module loads. No other code names it, so
// it matters only for what its constructor does with the callback. The order against globals in
// other source files isn't fixed, so Register should not come to depend on one that needs run-time
// construction.
static FCompiledInRegistrant GRegisterVoidmere([] { FPlayViewBaseReflection::Register(); });
