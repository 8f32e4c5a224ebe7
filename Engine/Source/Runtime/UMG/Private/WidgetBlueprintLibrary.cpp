#include "WidgetBlueprintLibrary.h"

#include "PlayerController.h"
#include "SlateApplication.h"

void UWidgetBlueprintLibrary::SetInputMode_GameOnly(APlayerController* PlayerController,
                                                    const bool bFlushInput)
{
    if (!PlayerController)
    {
        return;
    }
    if (bFlushInput)
    {
        PlayerController->FlushPressedKeys();
    }
    PlayerController->SetInputMode(FInputModeGameOnly());
    FSlateApplication::Get().ClearKeyboardFocus();
}
