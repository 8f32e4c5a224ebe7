#pragma once

#include "ContentManifest.h"

#include <cairo.h>

namespace VoidmereContent
{

// Draws one sheet onto a transparent surface of the sheet's size. Every cel is drawn clipped to its own
// rectangle, so that nothing of a cel shows when a neighbouring cel is cut out.
void DrawSheet(cairo_t* Cr, ESheet Sheet);

// The title sheet: the letter cut-outs of the title animation, each drawn inside its own rectangle.
void DrawTitleSheet(cairo_t* Cr);

} // namespace VoidmereContent
