/*
 * Fills draw elements for boxes, lines and text in a window's element list. Each Make function
 * first drops input that would draw nothing, then takes an element from the list, resets it with
 * Begin and sets the fields of its own type. Points and text live in pools inside the list; the
 * element stores only an index, which GetPoints and GetText resolve through Owner.
 */
#include "SlateDrawElement.h"

#include "SlateWindowElementList.h"

// The list hands out recycled elements, so everything a previous use may have set is overwritten
// here. FontInfo is the exception: MakeText sets it, and other element types leave the old value
// in place. Owner also stays, as the list set it when the element was created.
void FSlateDrawElement::Begin(const EElementType InType, const int32 InLayer,
                              const FPaintGeometry& PaintGeometry, const FLinearColor& InTint)
{
    ElementType = InType;
    Layer = InLayer;
    LocalToWindow = PaintGeometry.GetAccumulatedRenderTransform();
    LocalSize = PaintGeometry.GetLocalSizef();
    Tint = InTint;
    ResourceObject = nullptr;
    UVRegion = FBox2f();
    PointsIndex = INDEX_NONE;
    Thickness = 1.f;
    bAntialias = true;
    TextIndex = INDEX_NONE;
}

const TArray<FVector2f>& FSlateDrawElement::GetPoints() const
{
    // The result is a reference, so the empty case needs an array that outlives the call.
    static const TArray<FVector2f> NoPoints;
    return Owner != nullptr && PointsIndex != INDEX_NONE ? Owner->GetPointsStorage(PointsIndex) : NoPoints;
}

const FString& FSlateDrawElement::GetText() const
{
    static const FString NoText;
    return Owner != nullptr && TextIndex != INDEX_NONE ? Owner->GetTextStorage(TextIndex) : NoText;
}

void FSlateDrawElement::MakeBox(FSlateWindowElementList& ElementList, const int32 InLayer,
                                const FPaintGeometry& PaintGeometry, const FSlateBrush* InBrush,
                                const ESlateDrawEffect, const FLinearColor& InTint)
{
    // Tested before AddUninitialized, because an element once taken counts as submitted.
    if (!InBrush || InBrush->DrawAs == ESlateBrushDrawType::NoDrawType)
    {
        return;
    }
    FSlateDrawElement& Element = ElementList.AddUninitialized();
    Element.Begin(EElementType::ET_Box, InLayer, PaintGeometry, InTint);
    Element.ResourceObject = InBrush->ResourceObject;
    // A brush without a valid region shows its whole texture, from (0, 0) to (1, 1).
    Element.UVRegion =
        InBrush->UVRegion.bIsValid ? InBrush->UVRegion : FBox2f(FVector2f(0.f, 0.f), FVector2f(1.f, 1.f));
}

template <typename PointType>
void FSlateDrawElement::AddLines(FSlateWindowElementList& ElementList, const int32 InLayer,
                                 const FPaintGeometry& PaintGeometry, const TArray<PointType>& Points,
                                 const FLinearColor& InTint, const bool bAntialias, const float Thickness)
{
    // A line needs two points; fewer add neither an element nor a point set.
    if (Points.Num() < 2)
    {
        return;
    }
    FSlateDrawElement& Element = ElementList.AddUninitialized();
    Element.Begin(EElementType::ET_Line, InLayer, PaintGeometry, InTint);
    Element.PointsIndex = ElementList.AddPoints();
    // Taken after AddPoints, which may grow the pool and move its arrays. Element remains valid,
    // since adding points does not touch the element array.
    TArray<FVector2f>& Stored = ElementList.GetPointsStorage(Element.PointsIndex);
    for (const PointType& Point : Points)
    {
        // Converts double points to float; float points are copied as they are.
        Stored.Add(FVector2f(Point));
    }
    Element.Thickness = Thickness;
    Element.bAntialias = bAntialias;
}

void FSlateDrawElement::MakeLines(FSlateWindowElementList& ElementList, const int32 InLayer,
                                  const FPaintGeometry& PaintGeometry, const TArray<FVector2f>& Points,
                                  const ESlateDrawEffect, const FLinearColor& InTint, const bool bAntialias,
                                  const float Thickness)
{
    AddLines(ElementList, InLayer, PaintGeometry, Points, InTint, bAntialias, Thickness);
}

void FSlateDrawElement::MakeLines(FSlateWindowElementList& ElementList, const int32 InLayer,
                                  const FPaintGeometry& PaintGeometry, const TArray<FVector2D>& Points,
                                  const ESlateDrawEffect, const FLinearColor& InTint, const bool bAntialias,
                                  const float Thickness)
{
    AddLines(ElementList, InLayer, PaintGeometry, Points, InTint, bAntialias, Thickness);
}

void FSlateDrawElement::MakeText(FSlateWindowElementList& ElementList, const int32 InLayer,
                                 const FPaintGeometry& PaintGeometry, const FString& InText,
                                 const FSlateFontInfo& InFontInfo, const ESlateDrawEffect,
                                 const FLinearColor& InTint)
{
    if (InText.IsEmpty())
    {
        return;
    }
    FSlateDrawElement& Element = ElementList.AddUninitialized();
    Element.Begin(EElementType::ET_Text, InLayer, PaintGeometry, InTint);
    Element.TextIndex = ElementList.AddText();
    // AddText returns an emptied string, so appending can reuse the buffer it kept from earlier
    // text.
    ElementList.GetTextStorage(Element.TextIndex).Append(InText);
    Element.FontInfo = InFontInfo;
}

FSlateRenderTransform FSlateDrawElement::GetUnitToWindowTransform() const
{
    // Scales the unit square to the element's size, then applies its window transform. With
    // LocalSize (100, 50) and a plain translation of (10, 20), the corner (1, 1) goes to (100, 50)
    // and ends at (110, 70).
    return FSlateRenderTransform(FMatrix2x2(LocalSize.X, 0.f, 0.f, LocalSize.Y)).Concatenate(LocalToWindow);
}
