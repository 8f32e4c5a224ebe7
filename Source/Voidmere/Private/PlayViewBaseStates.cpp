/*
 * Runs the play view's game states: which panels show, what is on the field and what the start
 * button does. Input and the end of the menu outro lead to TransitionTo, which stores the new
 * state and then does that state's entry work. MenuIndex carries the menu choice from NavigateMenu
 * to CommitMenuChoice, which turns it into a transition. The ship lives from EnterPlaying to
 * ReleasePlayerShip, while the torpedo pool, once filled, is kept between games.
 */
#include "AnimSpriteCel.h"
#include "CanvasPanel.h"
#include "EditableTextBox.h"
#include "HorizontalBox.h"
#include "KismetSystemLibrary.h"
#include "ObjectKinds.h"
#include "PlayObject2D.h"
#include "PlayViewBase.h"
#include "PlayerController.h"
#include "PlayerShip.h"
#include "Powerup.h"
#include "TextBlock.h"
#include "Torpedo.h"
#include "VerticalBox.h"
#include "WidgetAnimation.h"

namespace
{
// The main menu's items, in the order of the menu's text blocks.
enum class EMenuItem : uint8
{
    Play,
    HighScores,
    Credits,
    Help,
    Quit,
    // Keep this last: it is the count NavigateMenu wraps by, five with the items above.
    Num,
};
constexpr int32 NumMenuItems = static_cast<int32>(EMenuItem::Num);
} // namespace

void UPlayViewBase::TransitionTo(const EGameState NewState)
{
    if (NewState == GameState)
    {
        return;
    }
    const EGameState OldState = GameState;
    // Stored before the entry work, so calls made from there already see the new state.
    GameState = NewState;
    Vantir::Show(GameTitle, NewState != EGameState::Intro);

    switch (NewState)
    {
    case EGameState::Intro:
        EnterIntro();
        break;
    case EGameState::MainMenu:
        EnterMainMenu(OldState);
        break;
    case EGameState::Playing:
        EnterPlaying();
        break;
    case EGameState::GameOver:
        ReleasePlayerShip();
        Vantir::Show(GameOverMessage, true);
        GameOverTimer = 5.0f;
        break;
    case EGameState::HighScores:
        LoadHighScores();
        PopulateHighScores();
        Vantir::Hide(GameOverMessage);
        Vantir::Hide(HighScoreEntryContent);
        Vantir::Show(HighScoresContent, true);
        // The score stays up after name entry, where it belongs to the game just played; coming
        // from the menu it is hidden.
        Vantir::Show(PlayerScoreReadout, OldState == EGameState::EnterHighScore);
        Enemies.RemoveAll();
        break;
    case EGameState::Credits:
        Enemies.RemoveAll();
        RemovePowerups();
        Vantir::Show(CreditsContent, true);
        break;
    case EGameState::Help:
        // Asteroids go as well, unlike for the credits and high scores, so EnterMainMenu finds
        // none on return and spawns six.
        Asteroids.RemoveAll();
        Enemies.RemoveAll();
        RemovePowerups();
        Vantir::Show(HelpContent, true);
        break;
    case EGameState::EnterHighScore:
        Asteroids.RemoveAll();
        Enemies.RemoveAll();
        RemovePowerups();
        Vantir::Show(PlayerScoreReadout, true);
        Vantir::Hide(GameOverMessage);
        if (HighScoreEntryContent)
        {
            // The one screen that takes pointer input.
            HighScoreEntryContent->SetVisibility(ESlateVisibility::Visible);
        }
        if (HighScoreNameEntry)
        {
            HighScoreNameEntry->SetFocus();
        }
        break;
    case EGameState::None:
        break;
    }
}

void UPlayViewBase::EnterIntro()
{
    TitleTimer = 5.0f;
    Asteroids.RemoveAll();
    Vantir::Hide(MenuContent);
    Vantir::Hide(PlayerScoreReadout);
    Vantir::Hide(PlayerShipsReadout);
    Vantir::Hide(PowerupReadouts);
    Vantir::Hide(GameOverMessage);
    // With a delay the frame loop shows the content once the delay has run out.
    Vantir::Show(IntroContent, InitialDelay == 0.0f);
    if (PressToStartFlash)
    {
        // Zero loops means repeat without end, so EnterMainMenu has to stop it.
        PlayAnimation(PressToStartFlash, 0.0f, 0, EUMGSequencePlayMode::Forward, 1.0f, false);
    }
}

void UPlayViewBase::EnterMainMenu(const EGameState OldState)
{
    if (OldState == EGameState::Intro)
    {
        if (PressToStartFlash)
        {
            StopAnimation(PressToStartFlash);
        }
        for (const TSharedPtr<FAnimSpriteCel>& Cel : TitleCels)
        {
            Vantir::Uninstall(Cel);
        }
        TitleCels.Empty();
    }

    UWidget* const Hidden[] = {IntroContent,      HelpContent,        CreditsContent,
                               HighScoresContent, PlayerScoreReadout, PlayerShipsReadout,
                               PowerupReadouts,   GameOverMessage,    HighScoreEntryContent};
    for (UWidget* const Widget : Hidden)
    {
        Vantir::Hide(Widget);
    }

    Explosions.RemoveAll(*this);
    ShieldExplosions.RemoveAll(*this);
    // No shot survives into the next game.
    for (const TSharedPtr<FTorpedo>& Torpedo : Torpedoes)
    {
        // Expired and hidden but left in the list, because EnterPlaying fills the pool only when
        // it is empty.
        Torpedo->LifeRemaining = 0.0f;
        Vantir::Show(Torpedo.Get(), false);
    }
    Enemies.RemoveAll();
    RemovePowerups();

    Vantir::Show(MenuContent, true);
    if (MenuContent)
    {
        MenuContent->SetRenderOpacity(1.0f);
    }
    // MenuIndex keeps its value: the menu comes back with the item chosen last.
    UpdateMenuReadout();
    if (Asteroids.Items.IsEmpty())
    {
        SpawnAsteroids(6);
    }
}

void UPlayViewBase::EnterPlaying()
{
    TimeUntilNextEnemyShip = 20.0f;
    TimeUntilNextBoss = 22.0f;
    NextWaveCountdown = 2.0f;

    if (!PlayerShip)
    {
        PlayerShip =
            FPlayerShip::Create(PlayerShipAtlas, FVector2D(32.0, 32.0), ObjectKinds::PlayerShipRadiusFactor);
        if (PlayerShip)
        {
            // The callbacks read the counters back through PlayerShip, so the ship is stored in
            // the member first. They are bound before Reset so that the values it sets can reach
            // the readouts.
            PlayerShip->DoubleShots.Bind([this](const int32&)
                                         { UpdatePowerupReadout(EPowerupKind::DoubleGuns); });
            PlayerShip->Shield.Bind([this](const float&) { UpdatePowerupReadout(EPowerupKind::Shield); });
            PlayerShip->Invincibility.Bind([this](const float&)
                                           { UpdatePowerupReadout(EPowerupKind::Invincibility); });
            PlayerShip->Reset(*this);
            PlayerShip->CreateDefenses(*this);
        }
    }

    if (Torpedoes.IsEmpty())
    {
        for (int32 Count = 0; Count < 30; ++Count)
        {
            const TSharedPtr<FTorpedo> Torpedo =
                FTorpedo::Create(TorpedoAtlas, ObjectKinds::TorpedoRadiusFactor);
            if (!Torpedo)
            {
                continue;
            }
            Torpedo->Inertia = FVector2D(0.0, 0.0);
            Torpedo->LifeRemaining = 0.0f;
            Vantir::Show(Torpedo.Get(), false);
            Torpedoes.Add(Torpedo);
        }
    }

    // A negative starting score counts as 0. Setting it directly skips the bonus-ship check of
    // IncreasePlayerScoreBy, so a start at 30,000 still gives three ships.
    Score.Set(FMath::Max(StartingScore, 0));
    // Written even when the value did not change.
    UpdatePlayerScoreReadout();

    // Count and icons are both cleared because AdjustPlayerShipsLeft works from what is there: 0 +
    // 3 gives three ships, while two left over would give five.
    NumPlayerShips = 0;
    if (PlayerShipsReadout)
    {
        PlayerShipsReadout->ClearChildren();
    }
    AdjustPlayerShipsLeft(3);

    if (PlayerShip)
    {
        PlayerShip->Reset(*this);
    }
    Asteroids.RemoveAll();
    Enemies.RemoveAll();
    RemovePowerups();
    WaveNumber = 0;

    Vantir::Show(PlayerScoreReadout, true);
    Vantir::Show(PlayerShipsReadout, true);
    Vantir::Show(PowerupReadouts, true);

    if (PlayerShip)
    {
        // Has to come after Reset, which leaves the ship hidden at a fixed centre; this places it
        // in the middle of the actual viewport.
        PlayerShip->Spawn(ViewportSize * 0.5, FVector2D(0.0, 0.0), 1.0f);
    }
    // Spawns only from 30,000 points, so only a high starting score opens with a miniboss.
    Enemies.SpawnBoss(*this);
}

void UPlayViewBase::ReleasePlayerShip()
{
    if (!PlayerShip)
    {
        return;
    }
    // The defences go first, while the ship that holds them still exists. Clearing the pointer
    // afterwards makes EnterPlaying build a new ship with its own pair, and makes a second call do
    // nothing.
    PlayerShip->ReleaseDefenses(*this);
    Vantir::Uninstall(PlayerShip);
    PlayerShip.Reset();
}

void UPlayViewBase::RemovePowerups()
{
    while (!Powerups.IsEmpty())
    {
        // Taken from the end so that no entries shift, and uninstalled before the list lets go of
        // them.
        const int32 Last = Powerups.Num() - 1;
        Vantir::Uninstall(Powerups[Last]);
        Powerups.RemoveAt(Last);
    }
}

// Moves the selection and wraps it at both ends. From Play, a Delta of -1 gives 999 % 5 = 4, Quit;
// from Quit, +1 gives 1005 % 5 = 0, Play. The offset of 1000 drops out because it is a multiple of
// the five items; with six it would shift every result.
void UPlayViewBase::NavigateMenu(const int32 Delta)
{
    if (GameState != EGameState::MainMenu)
    {
        return;
    }
    PlaySound(MenuItemSound, 1.0f);
    // Summed in 64 bits so that no delta can overflow; the remainder is the same as the 32-bit one.
    int64 NewIndex = (static_cast<int64>(MenuIndex) + Delta + 1000) % NumMenuItems;
    // The remainder takes the sign of the sum, so a Delta below -1000 can leave it negative: -1003
    // from Play gives -3, corrected to 2, Credits.
    if (NewIndex < 0)
    {
        NewIndex += NumMenuItems;
    }
    MenuIndex = static_cast<uint8>(NewIndex);
    UpdateMenuReadout();
}

void UPlayViewBase::UpdateMenuReadout()
{
    if (!MenuContent)
    {
        return;
    }
    // Only text blocks are menu items; anything else in the panel keeps its look.
    const int32 NumChildren = MenuContent->GetChildrenCount();
    for (int32 Index = 0; Index < NumChildren; ++Index)
    {
        if (UTextBlock* const Item = Cast<UTextBlock>(MenuContent->GetChildAt(Index)))
        {
            Item->SetOpacity(0.5f);
        }
    }
    // MenuIndex serves as a child index, so the first five children must be the items in EMenuItem
    // order. If the child there is not a text block, nothing is highlighted.
    if (UTextBlock* const Selected = Cast<UTextBlock>(MenuContent->GetChildAt(MenuIndex)))
    {
        Selected->SetOpacity(1.0f);
    }
}

void UPlayViewBase::OnStartButtonPressed()
{
    if (GameState != EGameState::Playing)
    {
        PlaySound(ForwardSound, 1.0f);
    }

    switch (GameState)
    {
    case EGameState::Intro:
        TransitionTo(EGameState::MainMenu);
        break;
    case EGameState::MainMenu:
        if (!MenuOutro)
        {
            // Without the outro nothing would ever commit the choice or give the input back.
            CommitMenuChoice();
            break;
        }
        if (APlayerController* const Controller = GetOwningPlayer())
        {
            // Input stays off during the outro so that no press changes MenuIndex or starts it
            // again; OnAnimationFinished turns it back on.
            Controller->DisableInput(nullptr);
        }
        PlayAnimation(MenuOutro, 0.0f, 1, EUMGSequencePlayMode::Forward, 1.0f, true);
        break;
    case EGameState::Credits:
        Vantir::Hide(CreditsContent);
        TransitionTo(EGameState::MainMenu);
        break;
    case EGameState::Help:
        Vantir::Hide(HelpContent);
        TransitionTo(EGameState::MainMenu);
        break;
    case EGameState::HighScores:
        // The press that confirmed the name does not also leave the screen.
        if (bHighScoreWasEntered)
        {
            bHighScoreWasEntered = false;
            break;
        }
        Vantir::Hide(HighScoresContent);
        TransitionTo(EGameState::MainMenu);
        break;
    case EGameState::Playing:
    case EGameState::GameOver:
    case EGameState::EnterHighScore:
    case EGameState::None:
        break;
    }
}

void UPlayViewBase::OnBackButtonPressed()
{
    NavigateMenu(-1);
}

void UPlayViewBase::OnForwardButtonPressed()
{
    NavigateMenu(1);
}

void UPlayViewBase::OnAbortButtonPressed()
{
    // The game is abandoned without game over, name entry or high-score check.
    ReleasePlayerShip();
    // EnterMainMenu clears the field but does not touch the ship, so the ship is released before
    // the transition.
    TransitionTo(EGameState::MainMenu);
}

void UPlayViewBase::OnAnimationFinished_Implementation(const UWidgetAnimation* const Animation)
{
    // Other animations can end here too. The null test also matters when MenuOutro is unset, since
    // two null pointers compare equal and would commit a choice.
    if (!Animation || Animation != MenuOutro)
    {
        return;
    }
    // The state changes before input returns, so the next press is handled by the new screen.
    CommitMenuChoice();
    if (APlayerController* const Controller = GetOwningPlayer())
    {
        Controller->EnableInput(nullptr);
    }
}

void UPlayViewBase::CommitMenuChoice()
{
    Vantir::Hide(MenuContent);
    switch (static_cast<EMenuItem>(MenuIndex))
    {
    case EMenuItem::Play:
        TransitionTo(EGameState::Playing);
        break;
    case EMenuItem::HighScores:
        TransitionTo(EGameState::HighScores);
        break;
    case EMenuItem::Credits:
        TransitionTo(EGameState::Credits);
        break;
    case EMenuItem::Help:
        TransitionTo(EGameState::Help);
        break;
    default:
        UKismetSystemLibrary::QuitGame(this, nullptr, EQuitPreference::Quit, false);
        break;
    }
}
