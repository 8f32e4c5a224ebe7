#include "DrawElements.h"
#include "Geometry.h"

#include <gtest/gtest.h>

namespace
{
const FPaintGeometry Unit = FGeometry::MakeRoot(FVector2D(10, 10)).ToPaintGeometry();

TArray<int32> SortedTints(const FSlateWindowElementList& List)
{
    TArray<int32> Ids;
    for (const FSlateDrawElement* Element : List.GetSortedElements())
    {
        Ids.Add(static_cast<int32>(Element->GetTint().R));
    }
    return Ids;
}
} // namespace

TEST(SlateWindowElementList, SortsByLayerThenSubmission)
{
    FSlateWindowElementList List;
    const FSlateBrush Brush;
    const int32 Layers[] = {3, 1, 3, 0, 1};
    for (int32 Index = 0; Index < 5; ++Index)
    {
        FSlateDrawElement::MakeBox(List, Layers[Index], Unit, &Brush, ESlateDrawEffect::None,
                                   FLinearColor(static_cast<float>(Index), 0, 0, 1));
    }
    EXPECT_EQ(SortedTints(List), (TArray<int32>{3, 1, 4, 0, 2}));

    // A later addition is seen by the next read.
    FSlateDrawElement::MakeBox(List, 0, Unit, &Brush, ESlateDrawEffect::None, FLinearColor(5, 0, 0, 1));
    EXPECT_EQ(SortedTints(List), (TArray<int32>{3, 5, 1, 4, 0, 2}));
}

TEST(SlateWindowElementList, ResetReusesElementsAndTheirStorage)
{
    FSlateWindowElementList List;
    const FSlateFontInfo Font;
    const TArray<FVector2f> Points = {FVector2f(0, 0), FVector2f(1, 1), FVector2f(2, 0)};
    const FString Text(TEXT("A readout long enough to live on the heap"));
    const auto DrawFrame = [&]
    {
        List.Reset();
        FSlateDrawElement::MakeLines(List, 0, Unit, Points);
        FSlateDrawElement::MakeText(List, 1, Unit, Text, Font);
    };

    DrawFrame();
    const FSlateDrawElement* Line = &List.GetElement(0);
    const FVector2f* PointData = Line->GetPoints().GetData();
    const TCHAR* TextData = *List.GetElement(1).GetText();
    for (int32 Frame = 0; Frame < 3; ++Frame)
    {
        DrawFrame();
        ASSERT_EQ(List.Num(), 2);
        EXPECT_EQ(&List.GetElement(0), Line);
        EXPECT_EQ(List.GetElement(0).GetPoints().GetData(), PointData);
        EXPECT_EQ(*List.GetElement(1).GetText(), TextData);
    }
    EXPECT_EQ(List.GetElement(0).GetPoints(), Points);
    EXPECT_EQ(List.GetElement(1).GetText(), Text);

    // A slot reused for another kind forgets what it held.
    List.Reset();
    const FSlateBrush Brush;
    FSlateDrawElement::MakeBox(List, 0, Unit, &Brush);
    EXPECT_EQ(List.GetElement(0).GetElementType(), FSlateDrawElement::EElementType::ET_Box);
    EXPECT_EQ(List.GetElement(0).GetPoints().Num(), 0);
}

TEST(SlateDrawElement, RecordsBoxesLinesAndText)
{
    FSlateWindowElementList List;
    const FPaintGeometry Placed =
        FGeometry::MakeRoot(FVector2D(100, 100)).ToPaintGeometry(FVector2D(20, 30), FVector2D(8, 4));

    FSlateBrush Brush;
    FSlateDrawElement::MakeBox(List, 2, Placed, &Brush, ESlateDrawEffect::None, FLinearColor(0.5f, 0, 0, 1));
    Brush.SetUVRegion(FBox2f(FVector2f(0.25f, 0.5f), FVector2f(0.5f, 1.f)));
    FSlateDrawElement::MakeBox(List, 2, Placed, &Brush);
    // Nothing for a missing brush, a brush that does not draw, or too few points.
    FSlateDrawElement::MakeBox(List, 2, Placed, nullptr);
    Brush.DrawAs = ESlateBrushDrawType::NoDrawType;
    FSlateDrawElement::MakeBox(List, 2, Placed, &Brush);
    FSlateDrawElement::MakeLines(List, 2, Placed, TArray<FVector2f>{FVector2f(1, 1)});
    FSlateDrawElement::MakeText(List, 2, Placed, FString(), FSlateFontInfo());
    ASSERT_EQ(List.Num(), 2);

    const FSlateDrawElement& Whole = List.GetElement(0);
    EXPECT_EQ(Whole.GetLayer(), 2);
    EXPECT_EQ(Whole.GetTint(), FLinearColor(0.5f, 0, 0, 1));
    EXPECT_EQ(Whole.GetResourceObject(), nullptr);
    EXPECT_TRUE(Whole.GetUVRegion().bIsValid);
    EXPECT_EQ(Whole.GetUVRegion(), FBox2f(FVector2f(0, 0), FVector2f(1, 1)));
    EXPECT_EQ(List.GetElement(1).GetUVRegion(), FBox2f(FVector2f(0.25f, 0.5f), FVector2f(0.5f, 1.f)));

    // The unit square lands on the box's corners.
    const FSlateRenderTransform UnitToWindow = Whole.GetUnitToWindowTransform();
    EXPECT_EQ(UnitToWindow.TransformPoint(FVector2f(0, 0)), FVector2f(20, 30));
    EXPECT_EQ(UnitToWindow.TransformPoint(FVector2f(1, 1)), FVector2f(28, 34));

    // Lines keep local points under the widget's transform.
    FSlateDrawElement::MakeLines(List, 1, Placed, TArray<FVector2D>{FVector2D(0, 0), FVector2D(3, 4)},
                                 ESlateDrawEffect::None, FLinearColor::White, false, 2.5f);
    const FSlateDrawElement& Lines = List.GetElement(2);
    EXPECT_EQ(Lines.GetElementType(), FSlateDrawElement::EElementType::ET_Line);
    EXPECT_EQ(Lines.GetPoints()[1], FVector2f(3, 4));
    EXPECT_EQ(Lines.GetRenderTransform().TransformPoint(Lines.GetPoints()[1]), FVector2f(23, 34));
    EXPECT_EQ(Lines.GetThickness(), 2.5f);
    EXPECT_FALSE(Lines.IsAntialiased());
}

TEST(PaintGeometry, AbsoluteBoxIsUnrotated)
{
    const FPaintGeometry Box(FVector2D(100.5, 40.5), FVector2D(3, 3), 1.f);
    FSlateWindowElementList List;
    const FSlateBrush Brush;
    FSlateDrawElement::MakeBox(List, 0, Box, &Brush);
    const FSlateRenderTransform UnitToWindow = List.GetElement(0).GetUnitToWindowTransform();
    EXPECT_EQ(UnitToWindow.TransformPoint(FVector2f(0, 0)), FVector2f(100.5f, 40.5f));
    EXPECT_EQ(UnitToWindow.TransformPoint(FVector2f(1, 1)), FVector2f(103.5f, 43.5f));
}
