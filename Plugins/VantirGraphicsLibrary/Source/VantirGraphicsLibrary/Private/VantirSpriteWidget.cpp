/*
 * Exposes SVantirSprite as a UMG widget, which holds the Slate sprite from RebuildWidget until
 * ReleaseSlateResources and passes it the size and sheet on synchronization.
 */
#include "VantirSpriteWidget.h"

#include "SVantirSprite.h"
#include "VantirSpriteWidgetAtlas.h"

UVantirSpriteWidget::UVantirSpriteWidget()
{
    bIsVariable = false;
}

UVantirSpriteWidget::~UVantirSpriteWidget() = default;

void UVantirSpriteWidget::ReleaseSlateResources(const bool bReleaseChildren)
{
    UWidget::ReleaseSlateResources(bReleaseChildren);
    MySprite.Reset();
}

void UVantirSpriteWidget::SynchronizeProperties()
{
    UWidget::SynchronizeProperties();
    if (!MySprite)
    {
        return;
    }
    MySprite->SetSize(Size);
    if (TextureAtlas)
    {
        // SetAtlas copies the sheet and restarts at cel 0, so each synchronization rewinds the
        // animation; without an asset the sprite keeps its current sheet.
        MySprite->SetAtlas(TextureAtlas->Atlas);
    }
}

TSharedRef<SWidget> UVantirSpriteWidget::RebuildWidget()
{
    MySprite = SNew(SVantirSprite);
    return MySprite.ToSharedRef();
}
