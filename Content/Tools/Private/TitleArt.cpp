/*
 * Draws the title sheet letter by letter from the cut-outs in the manifest. A cut-out's letter
 * selects strokes in a unit box, which are scaled into the cut-out less a margin and handed on as
 * a path that can be replayed. Each letter is painted in three layers that must keep their order:
 * halos, gradient line, thin core. The cairo state is saved before a letter and restored after it,
 * so clip, source and line width do not reach the next one.
 */
#include "SheetArt.h"

#include "GlowPainter.h"

#include <vector>

namespace VoidmereContent
{

namespace
{

struct FPoint
{
    double X;
    double Y;
};

// A letter as strokes in a unit box (0, 0 top-left to 1, 1 bottom-right): angular, like a vector display's
// character set.
using FStroke = std::vector<FPoint>;
using FGlyph = std::vector<FStroke>;

// A letter without a case returns no strokes, so its path is empty. A new letter in the cut-outs
// therefore needs its strokes added here.
FGlyph GlyphFor(const char Letter)
{
    switch (Letter)
    {
    case 'S':
        return {{{1.0, 0.12},
                 {0.88, 0.0},
                 {0.12, 0.0},
                 {0.0, 0.12},
                 {0.0, 0.38},
                 {0.12, 0.5},
                 {0.88, 0.5},
                 {1.0, 0.62},
                 {1.0, 0.88},
                 {0.88, 1.0},
                 {0.12, 1.0},
                 {0.0, 0.88}}};
    case 'T':
        return {{{0.0, 0.0}, {1.0, 0.0}}, {{0.5, 0.0}, {0.5, 1.0}}};
    case 'E':
        return {{{1.0, 0.0}, {0.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}, {{0.0, 0.5}, {0.72, 0.5}}};
    case 'L':
        return {{{0.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}};
    case 'A':
        return {{{0.0, 1.0}, {0.0, 0.3}, {0.3, 0.0}, {0.7, 0.0}, {1.0, 0.3}, {1.0, 1.0}},
                {{0.0, 0.6}, {1.0, 0.6}}};
    case 'R':
        return {{{0.0, 1.0}, {0.0, 0.0}, {0.85, 0.0}, {1.0, 0.15}, {1.0, 0.42}, {0.85, 0.56}, {0.0, 0.56}},
                {{0.42, 0.56}, {1.0, 1.0}}};
    case 'H':
        return {{{0.0, 0.0}, {0.0, 1.0}}, {{1.0, 0.0}, {1.0, 1.0}}, {{0.0, 0.5}, {1.0, 0.5}}};
    case 'D':
        return {{{0.0, 0.0}, {0.68, 0.0}, {1.0, 0.3}, {1.0, 0.7}, {0.68, 1.0}, {0.0, 1.0}, {0.0, 0.0}}};
    default:
        return {};
    }
}

struct FLineStyle
{
    double Width;
    FGlowColor Top;
    FGlowColor Bottom;
};

constexpr FLineStyle FirstLineStyle{5.0, {0.5, 0.97, 1.0}, {0.2, 0.5, 1.0}};
constexpr FLineStyle SecondLineStyle{6.5, {1.0, 0.4, 0.85}, {1.0, 0.75, 0.25}};

void PaintLetter(cairo_t* Cr, const FTitleCutout& Cutout, const FLineStyle& Style)
{
    const FGlyph Glyph = GlyphFor(Cutout.Letter);
    // The margin grows with the line so that the halos have room inside the cut-out. A width of 5
    // gives 13 pixels a side, which leaves a 61 x 59 letter box in the first 87 x 85 cut-out.
    const double Padding = Style.Width * 2.6;
    const double Left = Cutout.X + Padding;
    const double Top = Cutout.Y + Padding;
    const double Width = Cutout.Width - 2.0 * Padding;
    const double Height = Cutout.Height - 2.0 * Padding;
    const FPathBuilder Path = [&](cairo_t* C)
    {
        for (const FStroke& Stroke : Glyph)
        {
            for (size_t Index = 0; Index < Stroke.size(); ++Index)
            {
                const double X = Left + Stroke[Index].X * Width;
                const double Y = Top + Stroke[Index].Y * Height;
                if (Index == 0)
                {
                    // Each stroke starts a new sub-path, so no line joins it to the end of the
                    // stroke before.
                    cairo_move_to(C, X, Y);
                }
                else
                {
                    cairo_line_to(C, X, Y);
                }
            }
        }
    };

    cairo_save(Cr);
    cairo_rectangle(Cr, Cutout.X, Cutout.Y, Cutout.Width, Cutout.Height);
    // The clip keeps any glow that outgrows the margin off the neighbouring letters and the clear
    // gaps between cut-outs.
    cairo_clip(Cr);
    const FGlowColor Middle{(Style.Top.R + Style.Bottom.R) * 0.5, (Style.Top.G + Style.Bottom.G) * 0.5,
                            (Style.Top.B + Style.Bottom.B) * 0.5};
    // The halos in the letter's middle colour, then the solid line with the line's gradient over it.
    StrokeGlow(Cr, Path, Middle, Style.Width, 0.6);
    // The gradient runs in sheet coordinates over the letter box, so points at one height share a
    // colour whichever stroke they belong to.
    cairo_pattern_t* const Gradient = cairo_pattern_create_linear(0.0, Top, 0.0, Top + Height);
    cairo_pattern_add_color_stop_rgba(Gradient, 0.0, Style.Top.R, Style.Top.G, Style.Top.B, 1.0);
    cairo_pattern_add_color_stop_rgba(Gradient, 1.0, Style.Bottom.R, Style.Bottom.G, Style.Bottom.B, 1.0);
    cairo_set_line_cap(Cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(Cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(Cr);
    Path(Cr);
    cairo_set_source(Cr, Gradient);
    cairo_set_line_width(Cr, Style.Width);
    cairo_stroke(Cr);
    cairo_pattern_destroy(Gradient);
    cairo_new_path(Cr);
    Path(Cr);
    const FGlowColor Core = Middle.Whitened(0.75);
    cairo_set_source_rgba(Cr, Core.R, Core.G, Core.B, 0.9);
    cairo_set_line_width(Cr, Style.Width * 0.35);
    cairo_stroke(Cr);
    cairo_restore(Cr);
}

} // namespace

void DrawTitleSheet(cairo_t* Cr)
{
    // Letters sharing a cut-out are drawn once; the first line is the first seven entries.
    for (size_t Index = 0; Index < TitleCutouts.size(); ++Index)
    {
        const FTitleCutout& Cutout = TitleCutouts[Index];
        bool bDrawn = false;
        for (size_t Earlier = 0; Earlier < Index; ++Earlier)
        {
            // Only the corner is compared: the second L (index 4) matches index 3 and the last S
            // (index 12) matches index 7. A second painting would lay the translucent core over
            // itself and thicken the soft edges.
            bDrawn = bDrawn || (TitleCutouts[Earlier].X == Cutout.X && TitleCutouts[Earlier].Y == Cutout.Y);
        }
        if (!bDrawn)
        {
            PaintLetter(Cr, Cutout, Index < 7 ? FirstLineStyle : SecondLineStyle);
        }
    }
}

} // namespace VoidmereContent
