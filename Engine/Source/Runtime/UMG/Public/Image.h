#pragma once

#include "CoreMinimal.h"
#include "SlateBrush.h"
#include "Widget.h"

class SImage;
class UTexture2D;

// Draws a brush (SImage). The Slate image draws the widget's own copy of the brush.
UCLASS()
class UImage : public UWidget
{
    GENERATED_BODY()

public:
    ~UImage() override;

    void SetBrush(const FSlateBrush& InBrush);
    const FSlateBrush& GetBrush() const { return Brush; }
    // The brush draws Texture (null: a solid rectangle of its tint); with bMatchSize its image size becomes
    // the texture's size.
    void SetBrushFromTexture(UTexture2D* Texture, bool bMatchSize = false);
    void SetColorAndOpacity(const FLinearColor& InColorAndOpacity);

    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
    TSharedRef<SWidget> RebuildWidget() override;

    FSlateBrush Brush;
    FLinearColor ColorAndOpacity = FLinearColor::White;

private:
    TSharedPtr<SImage> MyImage;
};
