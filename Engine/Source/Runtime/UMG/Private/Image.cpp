/*
 * Shows a brush through an SImage that points at this object's own Brush. Changes to the brush are
 * therefore written in place without a push, while the color and opacity are pushed by their
 * setter and by SynchronizeProperties.
 */
#include "Image.h"

#include "SImage.h"
#include "Texture2D.h"

UImage::~UImage()
{
    // The Slate image may outlive this widget in a panel someone still holds; it must not draw a freed brush.
    if (MyImage)
    {
        MyImage->SetImage(nullptr);
    }
}

void UImage::SetBrush(const FSlateBrush& InBrush)
{
    Brush = InBrush;
}

void UImage::SetBrushFromTexture(UTexture2D* Texture, const bool bMatchSize)
{
    Brush.SetResourceObject(Texture);
    if (Texture && bMatchSize)
    {
        // A 64 by 32 texture gives an ImageSize of (64, 32). With a null texture or without
        // bMatchSize the old size stays.
        Brush.ImageSize = FVector2D(Texture->GetSizeX(), Texture->GetSizeY());
    }
}

void UImage::SetColorAndOpacity(const FLinearColor& InColorAndOpacity)
{
    ColorAndOpacity = InColorAndOpacity;
    if (MyImage)
    {
        MyImage->SetColorAndOpacity(ColorAndOpacity);
    }
}

TSharedRef<SWidget> UImage::RebuildWidget()
{
    MyImage = SNew(SImage);
    return MyImage.ToSharedRef();
}

void UImage::SynchronizeProperties()
{
    UWidget::SynchronizeProperties();
    if (MyImage)
    {
        MyImage->SetImage(&Brush);
        MyImage->SetColorAndOpacity(ColorAndOpacity);
    }
}

void UImage::ReleaseSlateResources(const bool bReleaseChildren)
{
    UWidget::ReleaseSlateResources(bReleaseChildren);
    MyImage.Reset();
}
