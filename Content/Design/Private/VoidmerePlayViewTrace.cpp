/*
 * Writes the state of the running game as one JSON object on a single line, read afresh from the
 * play widget's fields at each call and changing none of them. The ship is formatted first, as a
 * nested object, and then set into the outer one.
 */
#include "VoidmerePlayView.h"

#include "GameTrace.h"
#include "PlayerShip.h"
#include "Torpedo.h"
#include "UObjectRegistry.h"

namespace
{

const TCHAR* StateName(const EGameState State)
{
    switch (State)
    {
    case EGameState::None:
        return TEXT("None");
    case EGameState::Intro:
        return TEXT("Intro");
    case EGameState::Playing:
        return TEXT("Playing");
    case EGameState::GameOver:
        return TEXT("GameOver");
    case EGameState::MainMenu:
        return TEXT("MainMenu");
    case EGameState::Credits:
        return TEXT("Credits");
    case EGameState::HighScores:
        return TEXT("HighScores");
    case EGameState::Help:
        return TEXT("Help");
    case EGameState::EnterHighScore:
        return TEXT("EnterHighScore");
    }
    // Reached only by a value that no case names. The switch has no default, so a compiler can
    // warn when a new state lacks its case.
    return TEXT("Unknown");
}

} // namespace

FString UVoidmerePlayView::DescribeState() const
{
    int32 TorpedoesInFlight = 0;
    for (const TSharedPtr<FTorpedo>& Torpedo : Torpedoes)
    {
        // Empty entries and torpedoes whose life has run out are skipped: four entries, one null
        // and two at 0, count as 1.
        TorpedoesInFlight += Torpedo && Torpedo->LifeRemaining > 0.f ? 1 : 0;
    }
    // Without a ship object the position fields are absent, not zero.
    FString Ship = TEXT("{\"present\":false}");
    if (const FPlayerShip* const PlayerShipObject = GetPlayerShip())
    {
        const FVector2D Position = PlayerShipObject->GetPosition();
        // A ship object can exist while the ship is not present, so coordinates may come with
        // "present":false.
        Ship = FString::Printf(TEXT("{\"present\":%s,\"x\":%s,\"y\":%s,\"angle\":%s,\"vx\":%s,\"vy\":%s}"),
                               IsPlayerShipPresent() ? TEXT("true") : TEXT("false"),
                               *FGameTrace::Number(Position.X, 2), *FGameTrace::Number(Position.Y, 2),
                               *FGameTrace::Number(PlayerShipObject->GetAngle(), 2),
                               *FGameTrace::Number(PlayerShipObject->Inertia.X, 2),
                               *FGameTrace::Number(PlayerShipObject->Inertia.Y, 2));
    }
    // The arguments must keep the order of the format's fields, as nothing else ties them
    // together.
    return FString::Printf(
        TEXT("{\"state\":\"%s\",\"menuIndex\":%d,\"score\":%d,\"shipsLeft\":%d,\"wave\":%d,"
             "\"rocks\":%d,\"powerups\":%d,\"torpedoes\":%d,\"saucers\":%d,\"minibosses\":%d,"
             "\"scavengers\":%d,\"liveObjects\":%d,\"ship\":%s}"),
        StateName(GameState), static_cast<int32>(MenuIndex), Score.Value, NumPlayerShips, WaveNumber,
        Asteroids.Items.Num(), Powerups.Num(), TorpedoesInFlight, Enemies.EnemyShips.Num(),
        Enemies.Bosses.Num(), Enemies.Scavengers.Num(), FUObjectRegistry::GetNumLiveObjects(), *Ship);
}
