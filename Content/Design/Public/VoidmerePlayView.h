#pragma once

#include "CoreMinimal.h"
#include "PlayViewBase.h"
#include "ReflectedValue.h"

class APlayerController;

// The game's widget design: lays out the 1920 x 1080 screen with every widget and animation the play widget
// binds, fills its assets from the generated content folder and its tuning values, and turns the player's
// keyboard, mouse and gamepad into the play widget's reflected calls and controls.
UCLASS()
class UVoidmerePlayView : public UPlayViewBase
{
    GENERATED_BODY()

    friend struct FVoidmerePlayViewReflection;

public:
    UVoidmerePlayView();

    // One JSON object of the play widget's state, for the program's trace.
    FString DescribeState() const;

    // Files of the content folder that could not be loaded at initialisation (full paths), empty when every
    // asset loaded.
    const TArray<FString>& GetMissingContent() const { return MissingContent; }

protected:
    // UUserWidget
    void BuildDesign() override;
    void OnInitialized() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

private:
    // The layout (Private/VoidmerePlayViewLayout.cpp).
    void BuildScreens();
    void BuildAnimations();

    // Assets and tuning (Private/VoidmerePlayView.cpp).
    void LoadContent();
    void SetTuning();

    // Input (Private/VoidmerePlayViewInput.cpp).
    void BindInput(APlayerController& Controller);
    void BindNameEntry();
    void CallDesignFunction(FName Name, const TArray<FReflectedValue>& Arguments = {});
    void SetControl(const TCHAR* Name, const FReflectedValue& Value);
    // Writes the three controls from the keys held down and the sticks.
    void UpdateControls();
    void AimAtFieldPoint(const FVector2D& FieldPoint);
    void AimAlongStick();

    TArray<FString> MissingContent;

    float LeftStickX = 0.f;
    FVector2D RightStick = FVector2D(0.0, 0.0);
    // A release made while the controller's input was off reaches no binding: the controls are read again
    // when it comes back on.
    bool bControllerInputWasEnabled = true;
};
