#pragma once

#include "CoreMinimal.h"
#include "PaintGeometry.h"
#include "SlateBrush.h"
#include "SlateFontInfo.h"
#include "SlateRenderTransform.h"

class FSlateWindowElementList;
class UObject;

// The draw calls take an effect; every element is drawn plainly.
enum class ESlateDrawEffect : uint8
{
    None = 0,
};

// One thing to draw. Every element has a layer, a transform from its local space (pixels) to the window, a
// local size and a tint. A box fills the rectangle (0, 0)..LocalSize with its brush's image region; lines
// join their points, given in the same local space; text is drawn with its top-left corner at the local
// origin.
class FSlateDrawElement
{
public:
    enum class EElementType : uint8
    {
        ET_Box,
        ET_Line,
        ET_Text,
    };

    // Nothing is added for a null brush or one that draws as NoDrawType.
    static void MakeBox(FSlateWindowElementList& ElementList, int32 InLayer,
                        const FPaintGeometry& PaintGeometry, const FSlateBrush* InBrush,
                        ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None,
                        const FLinearColor& InTint = FLinearColor::White);
    // Nothing is added for fewer than two points.
    static void MakeLines(FSlateWindowElementList& ElementList, int32 InLayer,
                          const FPaintGeometry& PaintGeometry, const TArray<FVector2f>& Points,
                          ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None,
                          const FLinearColor& InTint = FLinearColor::White, bool bAntialias = true,
                          float Thickness = 1.f);
    static void MakeLines(FSlateWindowElementList& ElementList, int32 InLayer,
                          const FPaintGeometry& PaintGeometry, const TArray<FVector2D>& Points,
                          ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None,
                          const FLinearColor& InTint = FLinearColor::White, bool bAntialias = true,
                          float Thickness = 1.f);
    // Nothing is added for an empty string.
    static void MakeText(FSlateWindowElementList& ElementList, int32 InLayer,
                         const FPaintGeometry& PaintGeometry, const FString& InText,
                         const FSlateFontInfo& InFontInfo,
                         ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None,
                         const FLinearColor& InTint = FLinearColor::White);

    EElementType GetElementType() const { return ElementType; }
    int32 GetLayer() const { return Layer; }
    // Local space (pixels) to window.
    const FSlateRenderTransform& GetRenderTransform() const { return LocalToWindow; }
    const FVector2f& GetLocalSize() const { return LocalSize; }
    // The unit square to the window: the box's corners (0, 0), (1, 0), (0, 1), (1, 1) land on its corners.
    FSlateRenderTransform GetUnitToWindowTransform() const;
    const FLinearColor& GetTint() const { return Tint; }

    // Boxes. The region is always valid: a brush without one gives (0, 0)..(1, 1).
    UObject* GetResourceObject() const { return ResourceObject; }
    const FBox2f& GetUVRegion() const { return UVRegion; }

    // Lines.
    const TArray<FVector2f>& GetPoints() const;
    float GetThickness() const { return Thickness; }
    bool IsAntialiased() const { return bAntialias; }

    // Text.
    const FString& GetText() const;
    const FSlateFontInfo& GetFontInfo() const { return FontInfo; }

private:
    friend class FSlateWindowElementList;

    // Both MakeLines forms: the points end as FVector2f in the element. Defined (and used) in the source
    // only.
    template <typename PointType>
    static void AddLines(FSlateWindowElementList& ElementList, int32 InLayer,
                         const FPaintGeometry& PaintGeometry, const TArray<PointType>& Points,
                         const FLinearColor& InTint, bool bAntialias, float Thickness);

    void Begin(EElementType InType, int32 InLayer, const FPaintGeometry& PaintGeometry,
               const FLinearColor& InTint);

    EElementType ElementType = EElementType::ET_Box;
    int32 Layer = 0;
    FSlateRenderTransform LocalToWindow;
    FVector2f LocalSize = FVector2f(0.f, 0.f);
    FLinearColor Tint = FLinearColor::White;

    UObject* ResourceObject = nullptr;
    FBox2f UVRegion;

    // The points and the text live in the list, by their order in the frame among elements of their kind,
    // so that they keep their storage however the mix of elements before them changes.
    const FSlateWindowElementList* Owner = nullptr;
    int32 PointsIndex = INDEX_NONE;
    float Thickness = 1.f;
    bool bAntialias = true;

    int32 TextIndex = INDEX_NONE;
    FSlateFontInfo FontInfo;
};
