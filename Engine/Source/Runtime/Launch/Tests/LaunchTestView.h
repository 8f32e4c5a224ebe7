#pragma once

#include "EngineMinimal.h"
#include "UMGMinimal.h"

#include <string>
#include <vector>

// What the test view saw during a run; the objects themselves are gone once the program returns.
struct FLaunchTestObservations
{
    int32 Ticks = 0;
    std::vector<float> DeltaTimes;
    int32 StartPresses = 0;
    int64 StartPressTick = -1;
    std::vector<FVector2D> Aims;
    float RotationForceAtTick3 = 0.f;
    float RotationForce = 0.f;
    bool bThrustActive = false;
    int32 EnterPresses = 0;
    int32 EnterReleases = 0;
    int32 FacePresses = 0;
    int32 FaceReleases = 0;
    int32 TriggerPresses = 0;
    int32 TriggerReleases = 0;
    std::vector<float> TurnAxis;
    std::vector<FVector2D> MousePositions;
    int32 FirstDraw = -1;
    std::string SavedDir;
    std::string ContentDir;
    std::string TypedText;
};

// The test's design: a canvas with a rotated textured image, a solid box, a line widget, a text block and an
// editable text box; reflected functions and controls for the input script; key and axis bindings.
class ULaunchTestView : public UUserWidget
{
public:
    static FLaunchTestObservations Observed;
    // Ticks after which the view asks the game to quit (0: never).
    static int32 QuitAfterTicks;
    // Whether the name box takes the keyboard focus.
    static bool bFocusNameBox;
    // Called at the start of each tick with the number of ticks before it.
    static void (*TickHook)(int32 TicksBefore);

    void OnStartButtonPressed();
    void OnAimPlayerShip(const FVector2D& Direction);

    float RotationForce = 0.f;
    bool bThrustActive = false;

protected:
    void BuildDesign() override;
    void NativeOnInitialized() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

private:
    UTextBlock* Label = nullptr;
    UEditableTextBox* NameBox = nullptr;
};

// Registers the test view's start-up (and its trace reporter) for the next runs; clears both on destruction.
struct FScopedLaunchTestStartup
{
    FScopedLaunchTestStartup();
    ~FScopedLaunchTestStartup();
};
