#pragma once

#include "CoreMinimal.h"
#include "SlateWindowElementList.h"

class SWidget;

// Draws a widget tree into an element list: the prepass caches desired sizes, then the paint lays the root
// out over the window (with the root's own render transform) and paints the tree, starting at LayerId.
class FSlateDrawer
{
public:
    static void Prepass(const TSharedRef<SWidget>& Root, float LayoutScale = 1.f);
    // Returns the highest layer used. The list is not reset: several roots can be painted into one frame.
    static int32 Paint(const TSharedRef<SWidget>& Root, const FVector2D& WindowSize,
                       FSlateWindowElementList& OutDrawElements, int32 LayerId = 0);
    // Prepass, then paint.
    static int32 DrawWindow(const TSharedRef<SWidget>& Root, const FVector2D& WindowSize,
                            FSlateWindowElementList& OutDrawElements, int32 LayerId = 0);
};
