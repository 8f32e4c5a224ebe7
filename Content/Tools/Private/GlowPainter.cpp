/*
 * Draws neon-like shapes with cairo by laying translucent strokes, fills and gradients over one
 * another. Callers describe an outline as a path builder, which the stroke and fill functions run
 * themselves, and the polygon helpers add outlines to the current path for such builders. The
 * drawing functions save and restore the context, so colours and line settings do not leak to the
 * caller.
 */
#include "GlowPainter.h"

#include <cmath>

namespace VoidmereContent
{

namespace
{

// Halo passes from the widest and faintest to the solid line: width factor, opacity.
struct FGlowPass
{
    double WidthFactor;
    double Alpha;
};

// For a line of width 4 the halos are 20, 12.8 and 8 wide. The widest comes first, so the
// stronger, narrower ones build up over it towards the middle.
constexpr FGlowPass HaloPasses[] = {{5.0, 0.07}, {3.2, 0.14}, {2.0, 0.30}};

void SetColor(cairo_t* Cr, const FGlowColor& Color, const double Alpha)
{
    cairo_set_source_rgba(Cr, Color.R, Color.G, Color.B, Alpha);
}

} // namespace

FGlowColor FGlowColor::Whitened(const double Amount) const
{
    // Moves each channel the given part of the way to white: 0.2 with an amount of 0.7 becomes 0.2
    // + 0.8 * 0.7 = 0.76. An amount of 0 changes nothing and 1 gives white.
    return {R + (1.0 - R) * Amount, G + (1.0 - G) * Amount, B + (1.0 - B) * Amount};
}

FGlowColor FGlowColor::Scaled(const double Factor) const
{
    return {R * Factor, G * Factor, B * Factor};
}

// Path is called five times, for three halos, the line and its bright core, because cairo_stroke
// clears the current path. A builder must therefore add the same outline on each call.
void StrokeGlow(cairo_t* Cr, const FPathBuilder& Path, const FGlowColor& Color, const double Width,
                const double Intensity)
{
    cairo_save(Cr);
    cairo_set_line_cap(Cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(Cr, CAIRO_LINE_JOIN_ROUND);
    for (const FGlowPass& Pass : HaloPasses)
    {
        cairo_new_path(Cr);
        Path(Cr);
        cairo_set_line_width(Cr, Width * Pass.WidthFactor);
        SetColor(Cr, Color, Pass.Alpha * Intensity);
        cairo_stroke(Cr);
    }
    cairo_new_path(Cr);
    Path(Cr);
    cairo_set_line_width(Cr, Width);
    // Capped at full opacity, which an intensity above about 1.05 would exceed.
    SetColor(Cr, Color, std::fmin(1.0, 0.95 * Intensity));
    cairo_stroke(Cr);

    cairo_new_path(Cr);
    Path(Cr);
    // The core is a little under half as wide as the line and close to white, so the line looks
    // hottest along its middle.
    cairo_set_line_width(Cr, Width * 0.45);
    SetColor(Cr, Color.Whitened(0.7), 0.85 * Intensity);
    cairo_stroke(Cr);
    cairo_restore(Cr);
}

void FillTint(cairo_t* Cr, const FPathBuilder& Path, const FGlowColor& Color, const double Alpha)
{
    cairo_save(Cr);
    cairo_new_path(Cr);
    Path(Cr);
    SetColor(Cr, Color, Alpha);
    cairo_fill(Cr);
    cairo_restore(Cr);
}

// The core colour holds its full alpha out to 0.3 of the radius, then blends into the halo and
// fades to nothing at the rim, so the circle shows no edge. With a radius of 100 the solid part
// reaches 30.
void PaintRadialGlow(cairo_t* Cr, const double X, const double Y, const double Radius, const FGlowColor& Core,
                     const FGlowColor& Halo, const double Alpha)
{
    cairo_save(Cr);
    cairo_pattern_t* const Gradient = cairo_pattern_create_radial(X, Y, 0.0, X, Y, Radius);
    cairo_pattern_add_color_stop_rgba(Gradient, 0.0, Core.R, Core.G, Core.B, Alpha);
    cairo_pattern_add_color_stop_rgba(Gradient, 0.3, Core.R, Core.G, Core.B, Alpha);
    cairo_pattern_add_color_stop_rgba(Gradient, 0.55, Halo.R, Halo.G, Halo.B, 0.55 * Alpha);
    cairo_pattern_add_color_stop_rgba(Gradient, 1.0, Halo.R, Halo.G, Halo.B, 0.0);
    cairo_set_source(Cr, Gradient);
    cairo_new_path(Cr);
    cairo_arc(Cr, X, Y, Radius, 0.0, 2.0 * M_PI);
    cairo_fill(Cr);
    // Releases this function's own reference; the context holds another for as long as the
    // gradient is its source.
    cairo_pattern_destroy(Gradient);
    cairo_restore(Cr);
}

void PolarPoint(const double X, const double Y, const double Radius, const double AngleDegrees, double& OutX,
                double& OutY)
{
    // Subtracting 90 puts angle 0 straight up, and angles grow clockwise because y points down.
    // With radius 10, angle 0 gives (X, Y - 10) and angle 90 gives (X + 10, Y).
    const double Radians = (AngleDegrees - 90.0) * (M_PI / 180.0);
    OutX = X + Radius * std::cos(Radians);
    OutY = Y + Radius * std::sin(Radians);
}

// Radii and AnglesDegrees must each hold Count values, one pair for each corner. The outline is
// only added to the path; stroking or filling is left to the caller.
void PolygonPath(cairo_t* Cr, const double X, const double Y, const double* Radii,
                 const double* AnglesDegrees, const int Count)
{
    for (int Index = 0; Index < Count; ++Index)
    {
        double PointX = 0.0;
        double PointY = 0.0;
        PolarPoint(X, Y, Radii[Index], AnglesDegrees[Index], PointX, PointY);
        if (Index == 0)
        {
            cairo_move_to(Cr, PointX, PointY);
        }
        else
        {
            cairo_line_to(Cr, PointX, PointY);
        }
    }
    cairo_close_path(Cr);
}

void RegularPolygonPath(cairo_t* Cr, const double X, const double Y, const double Radius, const int Sides,
                        const double Rotation)
{
    for (int Index = 0; Index < Sides; ++Index)
    {
        double PointX = 0.0;
        double PointY = 0.0;
        // 360.0 makes the division a floating-point one, so seven sides get even steps of about
        // 51.43 degrees. Four sides with a rotation of 45 put the corners at 45, 135, 225 and 315,
        // a square with level edges.
        PolarPoint(X, Y, Radius, Rotation + 360.0 * Index / Sides, PointX, PointY);
        if (Index == 0)
        {
            cairo_move_to(Cr, PointX, PointY);
        }
        else
        {
            cairo_line_to(Cr, PointX, PointY);
        }
    }
    cairo_close_path(Cr);
}

} // namespace VoidmereContent
