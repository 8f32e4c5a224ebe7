/*
 * Builds the one shared widget that stands for no content: it has zero size, draws nothing and
 * hands back the layer it was given.
 */
#include "SNullWidget.h"

#include "SLeafWidget.h"

namespace
{
class SNullWidgetContent final : public SLeafWidget
{
public:
    FVector2D ComputeDesiredSize(float) const override { return FVector2D(0.0, 0.0); }
    int32 OnPaint(const FPaintArgs&, const FGeometry&, const FSlateRect&, FSlateWindowElementList&,
                  const int32 LayerId, const FWidgetStyle&, bool) const override
    {
        return LayerId;
    }
};
} // namespace

// Slots compare against this very instance to decide whether their content gets a parent, so it
// has to remain a single object.
const TSharedRef<SWidget> SNullWidget::NullWidget = []
{
    TSharedRef<SWidget> Widget = MakeShared<SNullWidgetContent>();
    Widget->SetDebugInfo("SNullWidget", __FILE__, __LINE__);
    return Widget;
}();
