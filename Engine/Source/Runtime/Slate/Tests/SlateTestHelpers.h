#pragma once

#include "SlateMinimal.h"

#include <memory>
#include <vector>

// Images that tests tell apart by the red channel of their tint. The brushes live as long as the helper.
class FTestImages
{
public:
    TSharedRef<SImage> Make(const int32 Id, const FVector2D& Size = FVector2D(10, 10))
    {
        Brushes.push_back(std::make_unique<FSlateBrush>());
        FSlateBrush& Brush = *Brushes.back();
        Brush.ImageSize = Size;
        Brush.TintColor = FSlateColor(FLinearColor(static_cast<float>(Id), 0.f, 0.f, 1.f));
        return SNew(SImage).Image(&Brush);
    }

private:
    std::vector<std::unique_ptr<FSlateBrush>> Brushes;
};

inline const FSlateDrawElement* FindElement(const FSlateWindowElementList& List, const int32 Id)
{
    for (int32 Index = 0; Index < List.Num(); ++Index)
    {
        if (List.GetElement(Index).GetTint().R == static_cast<float>(Id))
        {
            return &List.GetElement(Index);
        }
    }
    return nullptr;
}

// The ids of the elements in drawing order.
inline TArray<int32> DrawOrder(const FSlateWindowElementList& List)
{
    TArray<int32> Ids;
    for (const FSlateDrawElement* Element : List.GetSortedElements())
    {
        Ids.Add(static_cast<int32>(Element->GetTint().R));
    }
    return Ids;
}

// Window-space top-left corner and size of an unrotated element.
inline FVector2f TopLeft(const FSlateDrawElement& Element)
{
    return Element.GetUnitToWindowTransform().TransformPoint(FVector2f(0.f, 0.f));
}
inline FVector2f BoxSize(const FSlateDrawElement& Element)
{
    return Element.GetUnitToWindowTransform().TransformVector(FVector2f(1.f, 1.f));
}

inline void Draw(const TSharedRef<SWidget>& Root, FSlateWindowElementList& List,
                 const FVector2D& WindowSize = FVector2D(1920, 1080))
{
    List.Reset();
    FSlateDrawer::DrawWindow(Root, WindowSize, List);
}
