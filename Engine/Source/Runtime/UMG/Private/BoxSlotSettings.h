#pragma once

#include "CoreMinimal.h"
#include "SBoxPanel.h"
#include "SlateChildSize.h"

// The horizontal and the vertical box slot keep the same four settings and copy them onto their SBoxPanel
// slot the same way.
namespace BoxSlotSettings
{
inline void Apply(const TWeakPtr<SBoxPanel::FSlot>& SlateSlot, const FMargin& Padding,
                  const FSlateChildSize& Size, const EHorizontalAlignment HorizontalAlignment,
                  const EVerticalAlignment VerticalAlignment)
{
    if (const TSharedPtr<SBoxPanel::FSlot> Pinned = SlateSlot.Pin())
    {
        Pinned->SetPadding(Padding);
        if (Size.SizeRule == ESlateSizeRule::Automatic)
        {
            Pinned->SetAutoSize();
        }
        else
        {
            Pinned->SetFillSize(Size.Value);
        }
        Pinned->SetHorizontalAlignment(HorizontalAlignment);
        Pinned->SetVerticalAlignment(VerticalAlignment);
    }
}
} // namespace BoxSlotSettings
