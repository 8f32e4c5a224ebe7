#pragma once

#include "Clipping.h"
#include "CoreMinimal.h"
#include "DeclarativeSyntaxSupport.h"
#include "Geometry.h"
#include "InputCoreTypes.h"
#include "PaintArgs.h"
#include "SlateRect.h"
#include "SlateRenderTransform.h"
#include "SlateWindowElementList.h"
#include "Visibility.h"
#include "WidgetStyle.h"

class FArrangedChildren;
class FChildren;

// The base of every widget. Made with SNew / SAssignNew, owned by shared pointers. Each frame a prepass
// caches the desired sizes bottom up, then a paint pass lays the tree out top down and records draw elements.
class SWidget : public TSharedFromThis<SWidget>
{
public:
    SWidget() = default;
    virtual ~SWidget();
    SWidget(const SWidget&) = delete;
    SWidget& operator=(const SWidget&) = delete;

    // Applies the base arguments; SNew calls it before Construct.
    void SWidgetConstruct(const FSlateBaseNamedArgs& InArgs);

    // Layout.

    // Caches the desired size of this widget and of its children; collapsed widgets are skipped (size zero).
    void SlatePrepass(float InLayoutScaleMultiplier = 1.f);
    // The size cached by the last prepass.
    const FVector2D& GetDesiredSize() const { return DesiredSize; }
    virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const = 0;
    // The children a panel places, with their geometry, in painting order.
    void ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const;
    virtual void OnArrangeChildren(const FGeometry& AllottedGeometry,
                                   FArrangedChildren& ArrangedChildren) const = 0;
    virtual FChildren* GetChildren() = 0;

    // Painting.

    // Paints the widget unless it is collapsed or hidden; returns the highest layer it drew on.
    int32 Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
                bool bParentEnabled) const;
    virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry,
                          const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
                          int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const = 0;
    // A volatile widget is repainted every frame rather than cached (this layer repaints everything anyway).
    virtual bool ComputeVolatility() const { return false; }
    bool IsVolatile() const { return ComputeVolatility(); }
    // The geometry of the last paint.
    const FGeometry& GetCachedGeometry() const { return CachedGeometry; }

    // Appearance.

    EVisibility GetVisibility() const { return Visibility.Get(); }
    void SetVisibility(const TAttribute<EVisibility>& InVisibility) { Visibility = InVisibility; }
    const TOptional<FSlateRenderTransform>& GetRenderTransform() const { return RenderTransform; }
    void SetRenderTransform(const TOptional<FSlateRenderTransform>& InTransform)
    {
        RenderTransform = InTransform;
    }
    // Sets a transform in place, without an optional built and copied on the way, for widgets turned every
    // frame.
    void SetRenderTransform(const FSlateRenderTransform& InTransform) { RenderTransform.Emplace(InTransform); }
    // The point the render transform turns about, as a fraction of the widget's size.
    const FVector2D& GetRenderTransformPivot() const { return RenderTransformPivot; }
    void SetRenderTransformPivot(const FVector2D& InPivot) { RenderTransformPivot = InPivot; }
    float GetRenderOpacity() const { return RenderOpacity; }
    void SetRenderOpacity(const float InOpacity) { RenderOpacity = InOpacity; }
    EWidgetClipping GetClipping() const { return Clipping; }

    // Keyboard. Keys and characters reach the widget with keyboard focus (FSlateApplication).

    virtual bool SupportsKeyboardFocus() const { return false; }
    bool HasKeyboardFocus() const;
    // True when the widget handled the key.
    virtual bool OnKeyDown(const FKey& Key);
    virtual bool OnKeyChar(TCHAR Character);
    virtual void OnFocusReceived() {}
    virtual void OnFocusLost() {}

    // Hierarchy.

    // The panel whose slot holds this widget, or null.
    TSharedPtr<SWidget> GetParentWidget() const;
    SWidget* GetParentWidgetPtr() const { return ParentWidget; }
    void AssignParentWidget(SWidget* InParent) { ParentWidget = InParent; }
    // Forgets the parent if it is ExpectedParent.
    void ConditionallyDetachParentWidget(const SWidget* ExpectedParent);
    // Neither this widget nor any parent is collapsed or hidden.
    bool IsShownInHierarchy() const;

    // Where the widget was made, as SNew recorded it.

    FString GetTypeAsString() const;
    // The source file as the compiler named it.
    FString GetCreatedInFile() const;
    int32 GetCreatedInLine() const { return CreatedInLine; }
    // "File(Line)" with the file's clean name.
    FString GetReadableLocation() const;
    void SetDebugInfo(const ANSICHAR* InType, const ANSICHAR* InFile, int32 InLine);

protected:
    // The prepass below a widget that is not collapsed: its children's prepasses, then its own desired size.
    // A panel that reads its children as it goes may measure itself in the same walk over them.
    virtual FVector2D PrepassChildrenAndComputeDesiredSize(float LayoutScaleMultiplier);

private:
    FVector2D DesiredSize = FVector2D(0.0, 0.0);
    TAttribute<EVisibility> Visibility = EVisibility::Visible;
    TOptional<FSlateRenderTransform> RenderTransform;
    FVector2D RenderTransformPivot = FVector2D(0.0, 0.0);
    float RenderOpacity = 1.f;
    EWidgetClipping Clipping = EWidgetClipping::Inherit;
    mutable FGeometry CachedGeometry;

    SWidget* ParentWidget = nullptr;

    const ANSICHAR* TypeName = "SWidget";
    const ANSICHAR* CreatedInFile = "";
    int32 CreatedInLine = 0;
};
