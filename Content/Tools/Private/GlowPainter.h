#pragma once

#include <cairo.h>

#include <functional>

namespace VoidmereContent
{

struct FGlowColor
{
    double R = 1.0;
    double G = 1.0;
    double B = 1.0;

    // Towards white by Amount (0 keeps the colour, 1 is white): the hot core of a glowing line.
    FGlowColor Whitened(double Amount) const;
    FGlowColor Scaled(double Factor) const;
};

// Builds the current path on the context; the painter calls it once per pass.
using FPathBuilder = std::function<void(cairo_t*)>;

// Strokes a path as a glowing vector line: wide faint halos under a solid line under a near-white core. Width
// is the solid line's width in pixels; Intensity scales every pass's opacity (for animation pulses).
void StrokeGlow(cairo_t* Cr, const FPathBuilder& Path, const FGlowColor& Color, double Width,
                double Intensity = 1.0);

// Fills a path with a faint tone of the colour, so that outlined bodies read as solid against the black
// field.
void FillTint(cairo_t* Cr, const FPathBuilder& Path, const FGlowColor& Color, double Alpha);

// A soft round light: opaque core colour at the centre fading to transparent at Radius.
void PaintRadialGlow(cairo_t* Cr, double X, double Y, double Radius, const FGlowColor& Core,
                     const FGlowColor& Halo, double Alpha = 1.0);

// A closed polygon through Count points placed around (X, Y) at the given radii and angles (degrees, 0 up,
// clockwise, as the game measures angles).
void PolygonPath(cairo_t* Cr, double X, double Y, const double* Radii, const double* AnglesDegrees,
                 int Count);

// A regular polygon with Sides corners, the first at Rotation degrees.
void RegularPolygonPath(cairo_t* Cr, double X, double Y, double Radius, int Sides, double Rotation);

// The point at Radius and Angle (degrees, 0 up, clockwise) from (X, Y).
void PolarPoint(double X, double Y, double Radius, double AngleDegrees, double& OutX, double& OutY);

} // namespace VoidmereContent
