/*
 * Paints the game's sprite sheets with cairo, one animation cel at a time. DrawSheet asks
 * PainterFor for the paint function of the sheet, then moves the origin to each cel, clips to it
 * and calls the painter with the cel's index and size. The painters keep no state between cels:
 * what a cel shows follows from its FCel and the sheet alone. Those that turn derive their angle
 * from the cel's phase and cover just one step of the figure's own symmetry per loop, so that the
 * last cel leads back into the first. Within a cel, order is depth: tints go down first, then
 * lines, then lights.
 */
#include "SheetArt.h"

#include "DeterministicRandom.h"
#include "GlowPainter.h"

#include <array>
#include <cmath>

namespace VoidmereContent
{

namespace
{

// Components run from 0 to 1. Opacity is not part of a colour; the painters pass it with each
// call.
constexpr FGlowColor RockColor{0.78, 0.82, 1.0};
constexpr FGlowColor ShipColor{0.35, 0.92, 1.0};
constexpr FGlowColor FlameColor{1.0, 0.55, 0.12};
constexpr FGlowColor FlameCoreColor{1.0, 0.95, 0.55};
constexpr FGlowColor ShieldColor{0.35, 0.7, 1.0};
constexpr FGlowColor InvincibilityColor{1.0, 0.82, 0.3};
constexpr FGlowColor TorpedoCoreColor{1.0, 1.0, 0.92};
constexpr FGlowColor TorpedoHaloColor{1.0, 0.72, 0.3};
constexpr FGlowColor BigEnemyColor{0.45, 1.0, 0.45};
constexpr FGlowColor SmallEnemyColor{1.0, 0.3, 0.7};
constexpr FGlowColor ScavengerColor{0.85, 1.0, 0.25};
constexpr FGlowColor Miniboss1Color{1.0, 0.5, 0.1};
constexpr FGlowColor Miniboss2Color{0.65, 0.4, 1.0};
constexpr FGlowColor DoubleGunsColor{1.0, 0.3, 0.25};
constexpr FGlowColor ShieldPowerupColor{0.3, 0.65, 1.0};
constexpr FGlowColor InvincibilityPowerupColor{1.0, 0.9, 0.25};
constexpr FGlowColor ParticleColor{1.0, 0.88, 0.6};

// Everything a cel painter needs: the cel's index in the sheet and its size; the context's origin is the
// cel's top-left corner.
struct FCel
{
    // DrawSheet fills this struct by position, so the order of the fields matters.
    int Index;
    int NumCels;
    double Width;
    double Height;

    double CenterX() const { return Width * 0.5; }
    double CenterY() const { return Height * 0.5; }
    // Animation phase of the cel in [0, 1): cel k of n is k / n of the loop.
    double Phase() const { return static_cast<double>(Index) / NumCels; }
    // Brightness that starts at 1 in cel 0, falls to 0 halfway through the loop and climbs back.
    // With 8 cels, cel 2 gives 0.5 and cel 4 gives 0.
    double Pulse() const { return 0.5 + 0.5 * std::cos(2.0 * M_PI * Phase()); }
};

using FCelPainter = void (*)(cairo_t*, const FCel&, ESheet);

// Irregular rock outlines: a closed polygon with jittered corners and a few faint craters for the bigger
// sizes. Each cel of each size gets a different outline of its own seed.
void PaintRock(cairo_t* Cr, const FCel& Cel, const ESheet Sheet)
{
    struct FRockStyle
    {
        // At most 16, the size of the Radii and Angles arrays below.
        int Corners;
        double LineWidth;
        int Craters;
    };
    const FRockStyle Style = Sheet == ESheet::LargeRock    ? FRockStyle{14, 2.6, 2}
                             : Sheet == ESheet::MediumRock ? FRockStyle{11, 1.9, 1}
                                                           : FRockStyle{9, 1.3, 0};
    // The seed depends on the sheet's enum value and the cel index, not on what was painted
    // before, so one cel's outline can't disturb another's. Reordering ESheet, or adding a draw
    // ahead of the corner loop, changes the outlines.
    FDeterministicRandom Random(0x5EED0000u + static_cast<uint32_t>(Sheet) * 97u +
                                static_cast<uint32_t>(Cel.Index));

    // Keeps the outline away from the cel's edge to leave room for the halo, which DrawSheet's
    // clip would cut off. A line width of 2.6 leaves 7.28 pixels on each side.
    const double Radius = Cel.Width * 0.5 - Style.LineWidth * 2.8;
    std::array<double, 16> Radii{};
    std::array<double, 16> Angles{};
    // With 14 corners a step is about 25.7 degrees. Each corner is shifted by 0.3 of a step at
    // most, provided NextSigned stays within -1 and 1, so neighbours remain at least 0.4 of a step
    // apart and the corners keep their order round the centre.
    const double Step = 360.0 / Style.Corners;
    for (int Corner = 0; Corner < Style.Corners; ++Corner)
    {
        Radii[Corner] = Radius * Random.NextRange(0.72, 1.0);
        Angles[Corner] = Step * Corner + Random.NextSigned() * Step * 0.3;
    }
    const double X = Cel.CenterX();
    const double Y = Cel.CenterY();
    // The random values are drawn beforehand and only read here. StrokeGlow calls the builder once
    // per pass, so a draw inside it would give the halo and the line different shapes.
    const FPathBuilder Outline = [&](cairo_t* C)
    { PolygonPath(C, X, Y, Radii.data(), Angles.data(), Style.Corners); };
    FillTint(Cr, Outline, RockColor.Scaled(0.45), 0.22);
    StrokeGlow(Cr, Outline, RockColor, Style.LineWidth);

    const double CraterBearing = Random.NextRange(0.0, 360.0);
    for (int Crater = 0; Crater < Style.Craters; ++Crater)
    {
        double CraterX = 0.0;
        double CraterY = 0.0;
        // Craters on opposite sides of the centre, so that two never overlap.
        PolarPoint(X, Y, Radius * Random.NextRange(0.25, 0.45),
                   CraterBearing + 180.0 * Crater + Random.NextSigned() * 40.0, CraterX, CraterY);
        const double CraterRadius = Radius * Random.NextRange(0.14, 0.22);
        std::array<double, 6> CraterRadii{};
        std::array<double, 6> CraterAngles{};
        for (int Corner = 0; Corner < 6; ++Corner)
        {
            // Craters are small hexagons jittered like the outline, but more gently: 12 degrees
            // either way on a 60 degree step.
            CraterRadii[Corner] = CraterRadius * Random.NextRange(0.75, 1.0);
            CraterAngles[Corner] = 60.0 * Corner + Random.NextSigned() * 12.0;
        }
        // The thinner line and lower intensity keep craters fainter than the outline.
        StrokeGlow(
            Cr,
            [&](cairo_t* C) { PolygonPath(C, CraterX, CraterY, CraterRadii.data(), CraterAngles.data(), 6); },
            RockColor, Style.LineWidth * 0.6, 0.45);
    }
}

// The ship points up the sheet (angle 0): an arrowhead with a notched tail; cel 1 adds the thrust flame.
void PaintPlayerShip(cairo_t* Cr, const FCel& Cel, ESheet)
{
    // Coordinates are in a 32 unit design box. S comes from the width and scales both axes, so the
    // cel has to be square for the drawing to fit; at 64 pixels S is 2 and the nose lies 7 pixels
    // from the top.
    const double S = Cel.Width / 32.0;
    // The flame is painted before the hull so that the hull lies on top. Its base at y 24 sits
    // just below the notched tail, whose edge is at 23.5 there.
    if (Cel.Index == 1)
    {
        // Left open on purpose of shape: the stroke draws no line across the base, while a cairo
        // fill closes the area by itself.
        const FPathBuilder Flame = [S](cairo_t* C)
        {
            cairo_move_to(C, 12.2 * S, 24.0 * S);
            cairo_line_to(C, 16.0 * S, 30.5 * S);
            cairo_line_to(C, 19.8 * S, 24.0 * S);
        };
        FillTint(Cr, Flame, FlameColor, 0.5);
        StrokeGlow(Cr, Flame, FlameColor, 1.5 * S);
        StrokeGlow(
            Cr,
            [S](cairo_t* C)
            {
                cairo_move_to(C, 14.3 * S, 24.0 * S);
                cairo_line_to(C, 16.0 * S, 27.5 * S);
                cairo_line_to(C, 17.7 * S, 24.0 * S);
            },
            FlameCoreColor, 1.0 * S);
    }
    const FPathBuilder Hull = [S](cairo_t* C)
    {
        cairo_move_to(C, 16.0 * S, 3.5 * S);
        cairo_line_to(C, 25.5 * S, 26.5 * S);
        cairo_line_to(C, 16.0 * S, 21.5 * S);
        cairo_line_to(C, 6.5 * S, 26.5 * S);
        cairo_close_path(C);
    };
    FillTint(Cr, Hull, ShipColor.Scaled(0.5), 0.3);
    StrokeGlow(Cr, Hull, ShipColor, 1.6 * S);
    StrokeGlow(
        Cr,
        [S](cairo_t* C)
        {
            cairo_move_to(C, 16.0 * S, 9.5 * S);
            cairo_line_to(C, 16.0 * S, 15.0 * S);
        },
        ShipColor.Whitened(0.4), 1.1 * S, 0.8);
}

// Cel 0 the shield bubble, cel 1 the invincibility glow. Both leave their centre clear: they are drawn over
// the ship.
void PaintDefense(cairo_t* Cr, const FCel& Cel, ESheet)
{
    const double X = Cel.CenterX();
    const double Y = Cel.CenterY();
    // The margin is in pixels and doesn't scale with the cel. The invincibility glow below reaches
    // Radius + 4, which leaves one pixel to the edge: in a 48 pixel cel Radius is 19 and the glow
    // ends at 23 of 24.
    const double Radius = Cel.Width * 0.5 - 5.0;
    if (Cel.Index == 0)
    {
        cairo_save(Cr);
        // Stop 0 lies on the inner circle at 0.35 of Radius. Cairo extends that transparent stop
        // inwards, which keeps the middle clear, and opacity then rises to 0.35 at the rim.
        cairo_pattern_t* const Gradient = cairo_pattern_create_radial(X, Y, Radius * 0.35, X, Y, Radius);
        cairo_pattern_add_color_stop_rgba(Gradient, 0.0, ShieldColor.R, ShieldColor.G, ShieldColor.B, 0.0);
        cairo_pattern_add_color_stop_rgba(Gradient, 1.0, ShieldColor.R, ShieldColor.G, ShieldColor.B, 0.35);
        cairo_set_source(Cr, Gradient);
        cairo_arc(Cr, X, Y, Radius, 0.0, 2.0 * M_PI);
        cairo_fill(Cr);
        // The context holds its own reference to the pattern since cairo_set_source, so this gives
        // up only the one from creation. The restore then puts the earlier source back.
        cairo_pattern_destroy(Gradient);
        cairo_restore(Cr);
        StrokeGlow(
            Cr, [&](cairo_t* C) { cairo_arc(C, X, Y, Radius, 0.0, 2.0 * M_PI); }, ShieldColor, 1.6);
        // A highlight inside the rim. Cairo arcs take radians from the right with y pointing down,
        // unlike the degrees of PolarPoint, so -2.4 to -1.2 runs from the upper left to just past
        // the top.
        StrokeGlow(
            Cr, [&](cairo_t* C) { cairo_arc(C, X, Y, Radius - 3.5, -2.4, -1.2); }, ShieldColor.Whitened(0.5),
            1.2, 0.7);
        return;
    }
    cairo_save(Cr);
    cairo_pattern_t* const Gradient = cairo_pattern_create_radial(X, Y, Radius * 0.4, X, Y, Radius + 4.0);
    const FGlowColor& C = InvincibilityColor;
    cairo_pattern_add_color_stop_rgba(Gradient, 0.0, C.R, C.G, C.B, 0.0);
    // The glow is a ring that fades both ways. With Radius 19 the gradient spans 7.6 to 23 and
    // peaks near 16.8, almost under the line stroked at Radius - 2.
    cairo_pattern_add_color_stop_rgba(Gradient, 0.6, C.R, C.G, C.B, 0.4);
    cairo_pattern_add_color_stop_rgba(Gradient, 1.0, C.R, C.G, C.B, 0.0);
    cairo_set_source(Cr, Gradient);
    cairo_arc(Cr, X, Y, Radius + 4.0, 0.0, 2.0 * M_PI);
    cairo_fill(Cr);
    cairo_pattern_destroy(Gradient);
    cairo_restore(Cr);
    StrokeGlow(
        Cr, [&](cairo_t* Ctx) { cairo_arc(Ctx, X, Y, Radius - 2.0, 0.0, 2.0 * M_PI); }, C, 1.3, 0.9);
    // Eight short rays 45 degrees apart, offset by half a step so that none points straight up.
    // They end at Radius + 3.5, inside the glow's outer edge.
    for (int Ray = 0; Ray < 8; ++Ray)
    {
        StrokeGlow(
            Cr,
            [&](cairo_t* Ctx)
            {
                double InnerX = 0.0;
                double InnerY = 0.0;
                double OuterX = 0.0;
                double OuterY = 0.0;
                PolarPoint(X, Y, Radius + 0.5, 45.0 * Ray + 22.5, InnerX, InnerY);
                PolarPoint(X, Y, Radius + 3.5, 45.0 * Ray + 22.5, OuterX, OuterY);
                cairo_move_to(Ctx, InnerX, InnerY);
                cairo_line_to(Ctx, OuterX, OuterY);
            },
            C.Whitened(0.3), 1.2);
    }
}

// One round light as wide as the cel. It fades out exactly at half the width, so the clip leaves
// no hard edge if the cel is at least as high as it is wide.
void PaintTorpedo(cairo_t* Cr, const FCel& Cel, ESheet)
{
    PaintRadialGlow(Cr, Cel.CenterX(), Cel.CenterY(), Cel.Width * 0.5, TorpedoCoreColor, TorpedoHaloColor);
}

// The particle square of every explosion: a bright square with a soft rim, drawn at a few pixels.
void PaintParticle(cairo_t* Cr, const FCel& Cel, ESheet)
{
    const FGlowColor& C = ParticleColor;
    // Three nested squares, each covering the middle of the one before, so their order matters.
    // The insets are in pixels: a 16 pixel cel gets squares of 16, 12 and 6, and at 10 pixels the
    // innermost has no area.
    cairo_set_source_rgba(Cr, C.R, C.G, C.B, 0.45);
    cairo_rectangle(Cr, 0.0, 0.0, Cel.Width, Cel.Height);
    cairo_fill(Cr);
    cairo_set_source_rgba(Cr, C.R, C.G, C.B, 1.0);
    cairo_rectangle(Cr, 2.0, 2.0, Cel.Width - 4.0, Cel.Height - 4.0);
    cairo_fill(Cr);
    const FGlowColor Core = C.Whitened(0.7);
    cairo_set_source_rgba(Cr, Core.R, Core.G, Core.B, 1.0);
    cairo_rectangle(Cr, 5.0, 5.0, Cel.Width - 10.0, Cel.Height - 10.0);
    cairo_fill(Cr);
}

// A saucer drawn in a 64 x 32 design box scaled to the cel: hull, rim line and dome; a running light moves
// along the rim from cel to cel.
void PaintSaucer(cairo_t* Cr, const FCel& Cel, const ESheet Sheet)
{
    const bool bBig = Sheet == ESheet::BigEnemy;
    const FGlowColor& Color = bBig ? BigEnemyColor : SmallEnemyColor;
    // The axes scale separately, so the saucer fills cels of other proportions, while the line
    // widths stay in pixels.
    const double SX = Cel.Width / 64.0;
    const double SY = Cel.Height / 32.0;
    const double Line = bBig ? 1.8 : 1.3;
    const FPathBuilder Hull = [SX, SY](cairo_t* C)
    {
        cairo_move_to(C, 5.0 * SX, 18.5 * SY);
        cairo_line_to(C, 17.0 * SX, 11.5 * SY);
        cairo_line_to(C, 47.0 * SX, 11.5 * SY);
        cairo_line_to(C, 59.0 * SX, 18.5 * SY);
        cairo_line_to(C, 47.0 * SX, 25.5 * SY);
        cairo_line_to(C, 17.0 * SX, 25.5 * SY);
        cairo_close_path(C);
    };
    // Open at the bottom, where the hull's top edge at y 11.5 closes it.
    const FPathBuilder Dome = [SX, SY](cairo_t* C)
    {
        cairo_move_to(C, 23.0 * SX, 11.5 * SY);
        cairo_line_to(C, 26.0 * SX, 5.0 * SY);
        cairo_line_to(C, 38.0 * SX, 5.0 * SY);
        cairo_line_to(C, 41.0 * SX, 11.5 * SY);
    };
    FillTint(Cr, Hull, Color.Scaled(0.5), 0.3);
    FillTint(Cr, Dome, Color.Whitened(0.3), 0.2);
    StrokeGlow(Cr, Hull, Color, Line);
    StrokeGlow(Cr, Dome, Color, Line);
    StrokeGlow(
        Cr,
        [SX, SY](cairo_t* C)
        {
            cairo_move_to(C, 5.0 * SX, 18.5 * SY);
            cairo_line_to(C, 59.0 * SX, 18.5 * SY);
        },
        Color, Line * 0.8, 0.8);
    // There are as many lights as cels, and the one matching the cel's index is lit, so the light
    // runs left to right and then starts over.
    for (int Light = 0; Light < Cel.NumCels; ++Light)
    {
        // Spreads the lights from 20 to 44 in design units; four cels give 20, 28, 36 and 44. It
        // divides by NumCels - 1, so a saucer sheet needs at least two cels.
        const double LightX = (20.0 + 24.0 * Light / (Cel.NumCels - 1)) * SX;
        const bool bLit = Light == Cel.Index;
        // The smaller scale keeps the lights round and within the hull when the axes differ.
        PaintRadialGlow(Cr, LightX, 22.0 * SY, (bLit ? 3.2 : 2.0) * std::fmin(SX, SY) + 0.5,
                        Color.Whitened(bLit ? 0.9 : 0.3), Color, bLit ? 1.0 : 0.5);
    }
}

// The scavenger: a small core with three grabbing arms that turn a third of a turn over the loop.
void PaintScavenger(cairo_t* Cr, const FCel& Cel, ESheet)
{
    const double X = Cel.CenterX();
    const double Y = Cel.CenterY();
    const double S = Cel.Width / 32.0;
    // Three arms look the same after 120 degrees. Phase stays below 1, so no cel repeats the
    // first: 8 cels turn by 15 degrees each and end at 105.
    const double Turn = 120.0 * Cel.Phase();
    for (int Arm = 0; Arm < 3; ++Arm)
    {
        const double Angle = Turn + 120.0 * Arm;
        StrokeGlow(
            Cr,
            [&](cairo_t* C)
            {
                double PointX = 0.0;
                double PointY = 0.0;
                // Each arm starts on the core's edge, bends 22 degrees ahead and hooks back to a
                // tip 8 degrees behind, which makes the claw.
                PolarPoint(X, Y, 5.5 * S, Angle, PointX, PointY);
                cairo_move_to(C, PointX, PointY);
                PolarPoint(X, Y, 10.5 * S, Angle + 22.0, PointX, PointY);
                cairo_line_to(C, PointX, PointY);
                PolarPoint(X, Y, 12.5 * S, Angle - 8.0, PointX, PointY);
                cairo_line_to(C, PointX, PointY);
            },
            ScavengerColor, 1.4 * S);
    }
    // Turns against the arms. A hexagon repeats every 60 degrees, so 120 degrees backwards closes
    // the loop as well.
    const FPathBuilder Core = [&](cairo_t* C) { RegularPolygonPath(C, X, Y, 5.5 * S, 6, -Turn); };
    FillTint(Cr, Core, ScavengerColor.Scaled(0.5), 0.35);
    StrokeGlow(Cr, Core, ScavengerColor, 1.3 * S);
    PaintRadialGlow(Cr, X, Y, (2.0 + 1.2 * Cel.Pulse()) * S, ScavengerColor.Whitened(0.8), ScavengerColor);
}

// Miniboss bodies: an armoured octagon with a turning cross (one shield) or a turning star of two triangles
// (two shields), with a pulsing eye.
void PaintMiniboss(cairo_t* Cr, const FCel& Cel, const ESheet Sheet)
{
    const double X = Cel.CenterX();
    const double Y = Cel.CenterY();
    const double S = Cel.Width / 32.0;
    const bool bFirst = Sheet == ESheet::Miniboss1;
    const FGlowColor& Color = bFirst ? Miniboss1Color : Miniboss2Color;
    // The octagon itself stands still; 22.5 degrees puts a flat side at the top.
    const FPathBuilder Hull = [&](cairo_t* C) { RegularPolygonPath(C, X, Y, 12.0 * S, 8, 22.5); };
    FillTint(Cr, Hull, Color.Scaled(0.45), 0.35);
    StrokeGlow(Cr, Hull, Color, 1.5 * S);
    if (bFirst)
    {
        // A quarter turn maps the cross onto itself.
        const double Turn = 90.0 * Cel.Phase();
        StrokeGlow(
            Cr,
            [&](cairo_t* C)
            {
                for (int Spoke = 0; Spoke < 4; ++Spoke)
                {
                    double InnerX = 0.0;
                    double InnerY = 0.0;
                    double OuterX = 0.0;
                    double OuterY = 0.0;
                    PolarPoint(X, Y, 5.0 * S, Turn + 90.0 * Spoke, InnerX, InnerY);
                    PolarPoint(X, Y, 9.0 * S, Turn + 90.0 * Spoke, OuterX, OuterY);
                    // A new subpath per spoke keeps the four from being joined, so one glow stroke
                    // can draw them all.
                    cairo_move_to(C, InnerX, InnerY);
                    cairo_line_to(C, OuterX, OuterY);
                }
            },
            Color.Whitened(0.3), 1.2 * S);
    }
    else
    {
        // The two triangles stand 60 degrees apart, so after a turn of 60 each has taken the
        // other's place. They share a colour, which hides the swap.
        const double Turn = 60.0 * Cel.Phase();
        for (int Triangle = 0; Triangle < 2; ++Triangle)
        {
            StrokeGlow(
                Cr, [&](cairo_t* C) { RegularPolygonPath(C, X, Y, 8.5 * S, 3, Turn + 60.0 * Triangle); },
                Color.Whitened(0.3), 1.1 * S);
        }
    }
    // The eye grows from 2.5 to 4 units, which stays clear of the spokes, starting at 5, and of
    // the triangles' sides, 4.25 from the centre.
    PaintRadialGlow(Cr, X, Y, (2.5 + 1.5 * Cel.Pulse()) * S, Color.Whitened(0.85), Color);
}

// Power-ups: a turning hexagon frame that pulses, around a symbol of the kind in its own colour: two bolts
// for double guns, a bubble for the shield, a star for invincibility.
void PaintPowerup(cairo_t* Cr, const FCel& Cel, const ESheet Sheet)
{
    const double X = Cel.CenterX();
    const double Y = Cel.CenterY();
    const double S = Cel.Width / 32.0;
    // Any other sheet falls through to invincibility, here and in the symbol branches below; a new
    // kind of power-up needs a case in both.
    const FGlowColor& Color = Sheet == ESheet::DoubleGunsPowerup ? DoubleGunsColor
                              : Sheet == ESheet::ShieldPowerup   ? ShieldPowerupColor
                                                                 : InvincibilityPowerupColor;
    // Runs from 0.7 to 1, so the frame dims but never goes out.
    const double Intensity = 0.7 + 0.3 * Cel.Pulse();
    const FPathBuilder Frame = [&](cairo_t* C)
    { RegularPolygonPath(C, X, Y, 12.5 * S, 6, 60.0 * Cel.Phase()); };
    FillTint(Cr, Frame, Color.Scaled(0.4), 0.3);
    StrokeGlow(Cr, Frame, Color, 1.4 * S, Intensity);

    if (Sheet == ESheet::DoubleGunsPowerup)
    {
        // Design units, 3.5 either side of the middle at 16. The bolts don't use X and Y, so they
        // sit in the frame's centre only in a square cel.
        for (const double BoltX : {12.5, 19.5})
        {
            StrokeGlow(
                Cr,
                [&](cairo_t* C)
                {
                    cairo_move_to(C, (BoltX - 2.2) * S, 12.0 * S);
                    cairo_line_to(C, BoltX * S, 9.0 * S);
                    cairo_line_to(C, (BoltX + 2.2) * S, 12.0 * S);
                    // Starts the shaft as a separate line, so the arrowhead stays open.
                    cairo_move_to(C, BoltX * S, 9.5 * S);
                    cairo_line_to(C, BoltX * S, 22.5 * S);
                },
                Color.Whitened(0.35), 1.4 * S);
        }
    }
    else if (Sheet == ESheet::ShieldPowerup)
    {
        StrokeGlow(
            Cr, [&](cairo_t* C) { cairo_arc(C, X, Y, 6.5 * S, 0.0, 2.0 * M_PI); }, Color.Whitened(0.35),
            1.4 * S);
        // Only this inner light follows the frame's pulse; the ring around it stays steady.
        PaintRadialGlow(Cr, X, Y, 3.0 * S, Color.Whitened(0.8), Color, Intensity);
    }
    else
    {
        StrokeGlow(
            Cr,
            [&](cairo_t* C)
            {
                for (int Point = 0; Point < 10; ++Point)
                {
                    double PointX = 0.0;
                    double PointY = 0.0;
                    // Even points are the tips at 8 units, odd ones the notches at 3.4, every 36
                    // degrees from the top. The centre is lowered by half a unit because a
                    // five-pointed star reaches 8 up but only about 6.5 down.
                    PolarPoint(X, Y + 0.5 * S, (Point % 2 == 0 ? 8.0 : 3.4) * S, 36.0 * Point, PointX,
                               PointY);
                    if (Point == 0)
                    {
                        cairo_move_to(C, PointX, PointY);
                    }
                    else
                    {
                        cairo_line_to(C, PointX, PointY);
                    }
                }
                cairo_close_path(C);
            },
            Color.Whitened(0.35), 1.3 * S);
    }
}

// Sheets that share a painter are told apart by the ESheet passed to it. The switch has no
// default, so compilers can warn when a new sheet is not handled. Null means there is no cel
// painter.
FCelPainter PainterFor(const ESheet Sheet)
{
    switch (Sheet)
    {
    case ESheet::LargeRock:
    case ESheet::MediumRock:
    case ESheet::SmallRock:
        return PaintRock;
    case ESheet::PlayerShip:
        return PaintPlayerShip;
    case ESheet::Defenses:
        return PaintDefense;
    case ESheet::Torpedo:
        return PaintTorpedo;
    case ESheet::BigEnemy:
    case ESheet::SmallEnemy:
        return PaintSaucer;
    case ESheet::Scavenger:
        return PaintScavenger;
    case ESheet::Miniboss1:
    case ESheet::Miniboss2:
        return PaintMiniboss;
    case ESheet::DoubleGunsPowerup:
    case ESheet::ShieldPowerup:
    case ESheet::InvincibilityPowerup:
        return PaintPowerup;
    case ESheet::TorpedoBrush:
        return PaintParticle;
    case ESheet::TitleSheet:
    case ESheet::Count:
        break;
    }
    return nullptr;
}

} // namespace

void DrawSheet(cairo_t* Cr, const ESheet Sheet)
{
    // The title sheet is made of letter rectangles rather than a grid of cels, so it goes its own
    // way before the loop.
    if (Sheet == ESheet::TitleSheet)
    {
        DrawTitleSheet(Cr);
        return;
    }
    const FCelPainter Painter = PainterFor(Sheet);
    if (Painter == nullptr)
    {
        // Leaves the surface as it was.
        return;
    }
    const FSheetSpec& Spec = GetSheet(Sheet);
    const double CelWidth = Spec.CelWidth();
    const double CelHeight = Spec.CelHeight();
    for (int Index = 0; Index < Spec.NumCels; ++Index)
    {
        // Translation and clip add up in cairo, and a clip can only shrink. Without the save and
        // restore the second cel would be clipped to its overlap with the first, and nothing would
        // show.
        cairo_save(Cr);
        // Cels fill the sheet row by row. With 4 across, cel 6 lands in column 2 of row 1; the
        // integer division for the row is intended, and CelsAcross must not be zero.
        cairo_translate(Cr, CelWidth * (Index % Spec.CelsAcross), CelHeight * (Index / Spec.CelsAcross));
        cairo_rectangle(Cr, 0.0, 0.0, CelWidth, CelHeight);
        // Also clears the path, so the painter starts with an empty one; otherwise its first shape
        // would include this rectangle.
        cairo_clip(Cr);
        Painter(Cr, FCel{Index, Spec.NumCels, CelWidth, CelHeight}, Sheet);
        cairo_restore(Cr);
    }
}

} // namespace VoidmereContent
