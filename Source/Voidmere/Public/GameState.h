#pragma once

#include "CoreMinimal.h"

// The play widget's screen. The values are stored in one byte; 7 is unused.
enum class EGameState : uint8
{
    None = 0,
    Intro = 1,
    Playing = 2,
    GameOver = 3,
    MainMenu = 4,
    Credits = 5,
    HighScores = 6,
    Help = 8,
    EnterHighScore = 9,
};
