#pragma once

#include "CoreMinimal.h"
#include "CoreUObjectMinimal.h"
#include "Widget.h"

class SVantirSprite;
class UVantirSpriteWidgetAtlas;

// Places a sprite showing an atlas asset in a widget design. The sprite is never animated: it shows cel 0.
UCLASS()
class UVantirSpriteWidget : public UWidget
{
    GENERATED_BODY()

public:
    UVantirSpriteWidget();
    ~UVantirSpriteWidget() override;

    void ReleaseSlateResources(bool bReleaseChildren) override;
    // Pushes the size and, when an asset is set, its atlas (restarting the sprite at cel 0).
    void SynchronizeProperties() override;

    UPROPERTY()
    UVantirSpriteWidgetAtlas* TextureAtlas = nullptr;

protected:
    TSharedRef<SWidget> RebuildWidget() override;

    // Not reflected and without a setter: the sprite is always 16 x 16.
    FVector2D Size = FVector2D(16.0, 16.0);
    TSharedPtr<SVantirSprite> MySprite;
};
