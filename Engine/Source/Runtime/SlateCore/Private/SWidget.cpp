/*
 * Provides the steps shared by widgets around the virtual hooks that size, arrange and paint them.
 * SlatePrepass runs first and stores DesiredSize from the leaves up; Paint then skips hidden
 * widgets, records the geometry and calls OnPaint. The raw ParentWidget link, kept up to date by
 * slots, lets a widget look up the tree to find out whether it is shown.
 */
#include "SWidget.h"

#include "ArrangedChildren.h"
#include "Children.h"
#include "SlateApplication.h"

SWidget::~SWidget() = default;

void SWidget::SWidgetConstruct(const FSlateBaseNamedArgs& InArgs)
{
    Visibility = InArgs._Visibility;
    Clipping = InArgs._Clipping;
    RenderOpacity = InArgs._RenderOpacity;
}

void SWidget::SlatePrepass(const float InLayoutScaleMultiplier)
{
    if (GetVisibility() == EVisibility::Collapsed)
    {
        // The subtree is not visited, so its widgets keep the sizes of their last prepass.
        DesiredSize = FVector2D(0.0, 0.0);
        return;
    }
    DesiredSize = PrepassChildrenAndComputeDesiredSize(InLayoutScaleMultiplier);
}

FVector2D SWidget::PrepassChildrenAndComputeDesiredSize(const float LayoutScaleMultiplier)
{
    FChildren* Children = GetChildren();
    const int32 NumChildren = Children->Num();
    for (int32 Index = 0; Index < NumChildren; ++Index)
    {
        // Children go first because ComputeDesiredSize reads the sizes they store here.
        Children->GetChildAt(Index)->SlatePrepass(LayoutScaleMultiplier);
    }
    return ComputeDesiredSize(LayoutScaleMultiplier);
}

void SWidget::ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
    OnArrangeChildren(AllottedGeometry, ArrangedChildren);
}

int32 SWidget::Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry,
                     const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
                     const int32 LayerId, const FWidgetStyle& InWidgetStyle, const bool bParentEnabled) const
{
    if (!IsVisibilityPainted(GetVisibility()))
    {
        // Returning the incoming layer means a hidden widget uses up none. CachedGeometry keeps
        // the value from the last time the widget was painted.
        return LayerId;
    }
    // Stored before OnPaint so that the hook already sees the current geometry.
    CachedGeometry = AllottedGeometry;
    return OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle,
                   bParentEnabled);
}

bool SWidget::HasKeyboardFocus() const
{
    return FSlateApplication::Get().HasKeyboardFocus(this);
}

bool SWidget::OnKeyDown(const FKey&)
{
    return false;
}

bool SWidget::OnKeyChar(TCHAR)
{
    return false;
}

TSharedPtr<SWidget> SWidget::GetParentWidget() const
{
    return ParentWidget ? TSharedPtr<SWidget>(ParentWidget->AsShared()) : TSharedPtr<SWidget>();
}

void SWidget::ConditionallyDetachParentWidget(const SWidget* ExpectedParent)
{
    // Only the recorded parent may clear the link. If a child has moved from panel A to panel B, a
    // late detach by A finds B here and changes nothing.
    if (ParentWidget == ExpectedParent)
    {
        ParentWidget = nullptr;
    }
}

bool SWidget::IsShownInHierarchy() const
{
    // One hidden ancestor is enough to hide the widget. A widget without a parent is judged by its
    // own visibility alone.
    for (const SWidget* Widget = this; Widget; Widget = Widget->ParentWidget)
    {
        if (!IsVisibilityPainted(Widget->GetVisibility()))
        {
            return false;
        }
    }
    return true;
}

FString SWidget::GetTypeAsString() const
{
    return FString(TypeName);
}

FString SWidget::GetCreatedInFile() const
{
    return FString(CreatedInFile);
}

FString SWidget::GetReadableLocation() const
{
    FString Location = FPaths::GetCleanFilename(GetCreatedInFile());
    Location += TEXT("(");
    Location.AppendInt(CreatedInLine);
    Location += TEXT(")");
    return Location;
}

void SWidget::SetDebugInfo(const ANSICHAR* InType, const ANSICHAR* InFile, const int32 InLine)
{
    TypeName = InType;
    CreatedInFile = InFile;
    CreatedInLine = InLine;
}
