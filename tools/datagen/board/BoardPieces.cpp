// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "board/BoardPieces.h"

#include "board/BoardDrawing.h"
#include "board/PictureSet.h"
#include "common/Effects.h"
#include "common/Shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Paints the board's pieces with cairo and stores them in a PictureSet under generated names.
// AddPieces walks the kGems table and asks GemPicture for the still, idle and turn frames of each
// gem, then asks SpecialPicture for the lettered pieces. GemPicture gets colours and symbol from
// LookOf and the shape from Outline and Centre, but hands '7' to Coin, which has its own drawing.
// The painters start from an empty square of kPieceSize, build the piece from back to front and
// return it through WithShadow. Several paths are built under a squeezed matrix and stroked after
// it is undone, which keeps lines even.
struct Pt {
    double x, y;
};

enum class Mark { Cross, Ring, Leaf, Moon, Sun, Flake, Star, Triangle };

// One row of the gem table. `mid` is the base colour, facets are mixed from it toward `light` or
// `dark`, and `dark` also colours the seams and the engraved symbol.
struct GemLook {
    char character;
    Rgba light, mid, dark;
    Mark mark;
};

// Character -> colour and symbol. '7' is the coin colour: it pays money, so it is a gold coin.
const GemLook kGems[] = {
    {'1', Hex("#ff9aa0"), Hex("#e0243a"), Hex("#6a0614"), Mark::Cross},     // red heart
    {'2', Hex("#a8d8ff"), Hex("#2f7ae0"), Hex("#0c2a70"), Mark::Ring},      // blue drop
    {'3', Hex("#b8f5a0"), Hex("#2fb040"), Hex("#0a4a14"), Mark::Leaf},      // green emerald
    {'4', Hex("#e8b8ff"), Hex("#9a3ae0"), Hex("#3a0a66"), Mark::Moon},      // purple trillion
    {'5', Hex("#ffd8a0"), Hex("#f57a14"), Hex("#7a2a00"), Mark::Sun},       // orange round
    {'6', Hex("#ffffff"), Hex("#d8dde8"), Hex("#6a7080"), Mark::Flake},     // white rhombus
    {'7', Hex("#fff8c0"), Hex("#f0b828"), Hex("#7a4a04"), Mark::Star},      // gold coin
    {'8', Hex("#b0fff0"), Hex("#18b8a8"), Hex("#04504a"), Mark::Triangle},  // teal hexagon
};

// A linear search that falls back to the first row for an unknown character, so callers get a
// valid reference in every case. The table is static, so the reference may be kept.
const GemLook& LookOf(char character) {
    for (const GemLook& g : kGems)
        if (g.character == character) return g;
    return kGems[0];
}

// Outlines in unit coordinates (y down), about radius 1 around (0, 0), listed clockwise.
std::vector<Pt> Outline(char character) {
    std::vector<Pt> p;
    switch (character) {
    case '1':  // heart
        for (int i = 0; i < 32; ++i) {
            // Starting at pi puts the first point at the bottom tip: x is 0 and y is -17, which
            // the next lines turn into 17 / 15.5 - 0.12, about 0.98. From there the points run up
            // the left side, so the order is clockwise on a y-down picture.
            const double t = M_PI + 2 * M_PI * i / 32;
            const double x = 16 * std::pow(std::sin(t), 3);
            const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
            p.push_back({x / 16.0, -y / 15.5 - 0.12});
        }
        break;
    case '2':  // drop, tip up
        for (int i = 0; i < 28; ++i) {
            // Stops one step short of the full turn, since PolygonPath closes the shape itself.
            // Within this range sin(t / 2) is not negative, which the fractional power below
            // needs: a negative base would give NaN.
            const double t = 2 * M_PI * i / 28;
            const double x = 0.86 * std::sin(t) * std::pow(std::sin(t / 2), 1.3);
            const double y = -std::cos(t);
            p.push_back({x, 1.04 * y + 0.02});
        }
        break;
    case '3': {  // emerald cut
        // Half width, half height and the length cut off each corner. The top edge therefore runs
        // from (-0.5, -0.95) to (0.5, -0.95), and the right one from y -0.65 to 0.65.
        const double w = 0.8, h = 0.95, k = 0.3;
        p = {{-w + k, -h}, {w - k, -h}, {w, -h + k}, {w, h - k}, {w - k, h}, {-w + k, h}, {-w, h - k}, {-w, -h + k}};
        break;
    }
    case '4':  // trillion: a triangle with softly bulging sides
        for (int i = 0; i < 3; ++i) {
            // Corners at radius 1.06 alternate with side middles at 0.62. A straight side would
            // pass the middle at 1.06 * cos(60 degrees) = 0.53, so the extra 0.09 makes the bulge.
            // The shift of 0.12 moves the shape down to balance it in its square.
            const double a = -M_PI / 2 + i * 2 * M_PI / 3;
            const double b = a + M_PI / 3;
            p.push_back({1.06 * std::cos(a), 1.06 * std::sin(a) + 0.12});
            p.push_back({0.62 * std::cos(b), 0.62 * std::sin(b) + 0.12});
        }
        break;
    case '5':
        for (int i = 0; i < 16; ++i) {
            const double a = -M_PI / 2 + i * 2 * M_PI / 16;
            p.push_back({0.93 * std::cos(a), 0.93 * std::sin(a)});
        }
        break;
    case '6': p = {{0, -1.02}, {0.66, 0}, {0, 1.02}, {-0.66, 0}}; break;
    case '8':
        for (int i = 0; i < 6; ++i) {
            // Angles grow clockwise because y points down, so this order fits the other outlines.
            // The first corner lies at the right, (0.98, 0), and the second at about (0.49, 0.74).
            const double a = i * M_PI / 3;
            p.push_back({0.98 * std::cos(a), 0.86 * std::sin(a)});
        }
        break;
    default:
        for (int i = 0; i < 24; ++i) {
            const double a = -M_PI / 2 + i * 2 * M_PI / 24;
            p.push_back({0.92 * std::cos(a), 0.92 * std::sin(a)});
        }
    }
    return p;
}

// The point, in outline units, toward which GemPicture shrinks the outline to get the flat top,
// and on which it centres the symbol. Positive y is lower: the drop's wide part is below the
// middle, so its centre sits at 0.3.
Pt Centre(char character) {
    if (character == '1') return {0, 0.05};
    if (character == '2') return {0, 0.3};
    if (character == '4') return {0, 0.2};
    return {0, 0};
}

// Adds a closed polygon to the current path without painting it. The new sub-path keeps its first
// point from being joined to whatever was drawn before. Points pass through the matrix in force at
// this moment, so a later change of matrix does not move them.
void PolygonPath(cairo_t* cr, const std::vector<Pt>& pts) {
    cairo_new_sub_path(cr);
    for (const Pt& q : pts) cairo_line_to(cr, q.x, q.y);
    cairo_close_path(cr);
}

// The engraved symbol, centred on (0, 0) in unit coordinates, radius about `s`.
void MarkPath(cairo_t* cr, Mark mark, double s) {
    // Each branch only adds sub-paths; the caller sets the colour and fills. The shapes count on
    // the winding fill rule: the cross's two bars overlap, and under the even-odd rule their
    // shared middle would become a hole.
    switch (mark) {
    case Mark::Cross: {
        const double t = s * 0.34;
        cairo_rectangle(cr, -t, -s, 2 * t, 2 * s);
        cairo_rectangle(cr, -s, -t, 2 * s, 2 * t);
        break;
    }
    case Mark::Ring:
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, s, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        // Running the inner circle the other way cancels the outer one's winding, which leaves the
        // hole in the ring.
        cairo_arc_negative(cr, 0, 0, s * 0.5, 2 * M_PI, 0);
        break;
    case Mark::Leaf: LeafPath(cr, -s * 0.75, s * 0.75, -M_PI / 4, s * 2.1, s * 1.25); break;
    case Mark::Moon:
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, s, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, s * 0.45, -s * 0.3, s * 0.8, 2 * M_PI, 0);
        break;
    case Mark::Sun:
        CirclePath(cr, 0, 0, s * 0.5);
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            // Each ray is a triangle turned by hand: the base sits at 0.68 s with a half width of
            // 0.16 s and the tip at 1.1 s. The disc ends at 0.5 s, so a gap separates it from the
            // rays.
            const double ca = std::cos(a), sa = std::sin(a);
            cairo_new_sub_path(cr);
            cairo_move_to(cr, ca * s * 0.68 - sa * s * 0.16, sa * s * 0.68 + ca * s * 0.16);
            cairo_line_to(cr, ca * s * 1.1, sa * s * 1.1);
            cairo_line_to(cr, ca * s * 0.68 + sa * s * 0.16, sa * s * 0.68 - ca * s * 0.16);
            cairo_close_path(cr);
        }
        break;
    case Mark::Flake:
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            // Bars at 0, 60 and 120 degrees, each passing through the centre, give six arms.
            // Restoring the matrix does not drop the path, so the bars add up for a single fill.
            cairo_rotate(cr, i * M_PI / 3);
            cairo_rectangle(cr, -s * 0.16, -s, s * 0.32, 2 * s);
            cairo_restore(cr);
        }
        break;
    case Mark::Star: StarPath(cr, 0, 0, s, s * 0.45, 5); break;
    case Mark::Triangle:
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, -s);
        cairo_line_to(cr, s * 0.95, s * 0.7);
        cairo_line_to(cr, -s * 0.95, s * 0.7);
        cairo_close_path(cr);
        break;
    }
}

// A glint: a bright diagonal band at `position` (0..1 across the piece), clipped to the current clip.
void Glint(cairo_t* cr, double position, double radius) {
    // The band's middle runs from -1.6 to 1.6 radii, with 0 at position 0.5. Its half width is
    // 0.35, so at either end it lies at least 1.25 radii from the centre and misses a round piece
    // altogether.
    const double d = (position * 2 - 1) * radius * 1.6;
    cairo_save(cr);
    cairo_rotate(cr, -M_PI / 4);
    cairo_pattern_t* band = cairo_pattern_create_linear(d - radius * 0.35, 0, d + radius * 0.35, 0);
    cairo_pattern_add_color_stop_rgba(band, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(band, 0.5, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(band, 1, 1, 1, 1, 0);
    // Beyond its end stops a cairo gradient repeats the end colour, here fully transparent, so
    // painting the entire clip leaves just the band. The caller must have set the clip to the
    // piece first.
    cairo_set_source(cr, band);
    cairo_paint(cr);
    cairo_pattern_destroy(band);
    cairo_restore(cr);
}

// Draws the coin around a moved origin: the rim behind, then the face, the raised ring and star,
// and last the glint. A negative `shine` skips the glint; `turn` narrows the face by its cosine.
Picture Coin(double shine, double turn) {
    const GemLook& look = LookOf('7');
    Picture shape(kPieceSize, kPieceSize);
    cairo_t* cr = shape.Cr();
    const double c = 27, r = 22.5;
    // The lower limit keeps a sliver visible when the coin is edge-on. It also keeps the scale
    // away from zero, which cairo rejects as an invalid matrix, leaving the context unable to
    // draw.
    const double sx = std::max(0.1, std::fabs(std::cos(turn)));
    const double edge = (1 - sx) * 4.5;  // the rim's thickness shows as the coin turns
    cairo_translate(cr, c, c);
    if (edge > 0.3) {
        cairo_save(cr);
        // The rim shows on the right in the first and third quarter turns and on the left in the
        // other two. At 60 degrees sx is 0.5, so the shift is 2.25 pixels to the right.
        cairo_translate(cr, std::cos(turn) * std::sin(turn) >= 0 ? edge : -edge, 0);
        cairo_scale(cr, sx, 1);
        CirclePath(cr, 0, 0, r);
        cairo_restore(cr);
        SetSource(cr, Hex("#9a6208"));
        cairo_fill_preserve(cr);
        Ink(cr, 1.3);
    }
    cairo_save(cr);
    cairo_scale(cr, sx, 1);
    CirclePath(cr, 0, 0, r);
    BallGradient(cr, 0, 0, r, look.light, look.mid, look.dark);
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    Ink(cr, 1.5);
    // Ring and star are left out when the face is too narrow to read. Among the twelve turn frames
    // these are the two edge-on ones, at 90 and 270 degrees.
    if (sx > 0.3) {
        cairo_save(cr);
        cairo_scale(cr, sx, 1);
        CirclePath(cr, 0, 0, r * 0.76);
        // The squeezed circle stays in the path after the matrix is restored, so the stroke below
        // is 1.4 pixels wide all round instead of thinning with sx.
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.5, 0.3, 0.02, 0.75);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        // The star is raised: a dark copy below and to the right, then the bright face.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_save(cr);
            cairo_scale(cr, sx, 1);
            if (pass == 0) cairo_translate(cr, 1, 1.2);
            StarPath(cr, 0, 0, r * 0.5, r * 0.22, 5);
            cairo_restore(cr);
            if (pass == 0) cairo_set_source_rgba(cr, 0.45, 0.25, 0.0, 0.85);
            else cairo_set_source_rgba(cr, 1, 0.93, 0.55, 1);
            cairo_fill(cr);
        }
    }
    if (shine >= 0) {
        cairo_save(cr);
        cairo_scale(cr, sx, 1);
        CirclePath(cr, 0, 0, r);
        cairo_restore(cr);
        // The clip keeps the glint on the face. It has to be lifted again before the sparkle,
        // whose rays may reach past the coin.
        cairo_clip(cr);
        Glint(cr, shine, r);
        cairo_reset_clip(cr);
        // The sine makes the sparkle grow and fade with the sweep: nothing at shine 0 or 1, and
        // full size 7 at 0.5.
        Sparkle(cr, 11, -12, 7 * std::sin(shine * M_PI), std::sin(shine * M_PI));
    }
    return WithShadow(shape);
}

}  // namespace

// Builds a cut gem in unit coordinates: silhouette, facets, flat top, symbol, gloss and glint, and
// finally the outline in pixels. The order matters, as each step covers the raw edges of the one
// before.
Picture GemPicture(char character, double shine, double turn) {
    if (character == '7') return Coin(shine, turn);
    const GemLook& look = LookOf(character);
    const std::vector<Pt> outer = Outline(character);
    const Pt centre = Centre(character);
    std::vector<Pt> table;
    // The flat top is the outline shrunk to 0.56 about the centre, point for point, so table[i]
    // pairs with outer[i] in the facet loop. The emerald's corner (0.8, 0.65) becomes (0.448,
    // 0.364).
    for (const Pt& q : outer) table.push_back({centre.x + 0.56 * (q.x - centre.x), centre.y + 0.56 * (q.y - centre.y)});

    Picture shape(kPieceSize, kPieceSize);
    cairo_t* cr = shape.Cr();
    const double R = 23.5;
    // As with the coin, the limit keeps an edge-on gem visible and the matrix invertible.
    const double sx = std::max(0.12, std::fabs(std::cos(turn)));
    const bool back = std::cos(turn) < 0;
    // As the gem turns, the light seems to slide across its facets.
    const double lightX = -0.7 + 0.9 * std::sin(turn), lightY = -0.7;
    cairo_translate(cr, 27, 27);
    // From here on one unit is 23.5 pixels, narrowed by sx across. Line widths are in units too:
    // 0.02 is about half a pixel. The farthest outline point, 1.06, lands 25 pixels from the
    // middle and so stays inside the square.
    cairo_scale(cr, R * sx, R);

    // The silhouette in the middle tone first, so the facets' seams never show through.
    PolygonPath(cr, outer);
    SetSource(cr, look.mid);
    cairo_fill(cr);
    const size_t n = outer.size();
    for (size_t i = 0; i < n; ++i) {
        // The modulo joins the last point to the first, so the ring of facets closes.
        const Pt a = outer[i], b = outer[(i + 1) % n];
        const Pt ta = table[i], tb = table[(i + 1) % n];
        // For a clockwise outline with y down, turning the edge this way gives the outward normal.
        // The emerald's top edge (1, 0) yields (0, -1), which points up. An outline listed the
        // other way round would swap its lit and dark sides.
        double nx = (b.y - a.y), ny = -(b.x - a.x);
        const double len = std::hypot(nx, ny);
        // Two equal points make an edge without a direction; skipping it avoids dividing by zero.
        if (len < 1e-9) continue;
        nx /= len;
        ny /= len;
        // Facets whose outward normal faces the light (upper left) are bright.
        double shade = (nx * lightX + ny * lightY) / std::hypot(lightX, lightY);
        // Seen from behind, light and dark facets swap and lose contrast.
        if (back) shade = -shade * 0.6;
        // With turn 0 the emerald's top facet has a shade of about 0.71, so it goes 0.6 of the way
        // to `light`; the bottom one has -0.71 and goes about half way to `dark`.
        const Rgba colour =
            shade >= 0 ? Mix(look.mid, look.light, shade * 0.85) : Mix(look.mid, look.dark, -shade * 0.7);
        cairo_new_path(cr);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_line_to(cr, tb.x, tb.y);
        cairo_line_to(cr, ta.x, ta.y);
        cairo_close_path(cr);
        SetSource(cr, colour);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, look.dark.r, look.dark.g, look.dark.b, 0.25);
        cairo_set_line_width(cr, 0.02);
        cairo_stroke(cr);
    }
    // The table: a flat top with a soft glassy gradient.
    PolygonPath(cr, table);
    cairo_pattern_t* glass = cairo_pattern_create_linear(-0.6, -0.7, 0.5, 0.7);
    // From behind, the flat top drops to the middle and dark tones, in keeping with the reversed
    // facets.
    const Rgba tableTop = back ? look.mid : Mix(look.mid, look.light, 0.55);
    const Rgba tableBottom = back ? look.dark : Mix(look.mid, look.dark, 0.15);
    cairo_pattern_add_color_stop_rgba(glass, 0, tableTop.r, tableTop.g, tableTop.b, 1);
    cairo_pattern_add_color_stop_rgba(glass, 1, tableBottom.r, tableBottom.g, tableBottom.b, 1);
    cairo_set_source(cr, glass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    cairo_set_source_rgba(cr, look.light.r, look.light.g, look.light.b, 0.7);
    cairo_set_line_width(cr, 0.035);
    cairo_stroke(cr);

    // The engraved symbol: a dark cut with a bright lower-right lip, so it reads on every colour.
    if (sx > 0.35) {
        cairo_save(cr);
        cairo_translate(cr, centre.x, centre.y);
        // The trillion's flat top narrows toward its corners, so its symbol is smaller.
        const double s = character == '4' ? 0.24 : 0.3;
        cairo_save(cr);
        // Moves the bright copy about 1.2 pixels right and 1.4 down when the gem faces front; the
        // dark cut drawn next leaves just that lip uncovered.
        cairo_translate(cr, 0.05, 0.06);
        MarkPath(cr, look.mark, s);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr);
        cairo_restore(cr);
        MarkPath(cr, look.mark, s);
        // The white gem takes less ink than the others, so its symbol stays nearer to its own
        // grey.
        const Rgba cut = Mix(look.dark, kBoardInk, character == '6' ? 0.2 : 0.45);
        SetSource(cr, cut);
        cairo_fill(cr);
        cairo_restore(cr);
    }

    PolygonPath(cr, outer);
    cairo_save(cr);
    // Gloss and glint are confined to the silhouette until the matching restore lifts the clip.
    cairo_clip_preserve(cr);
    // Gloss on the upper left.
    if (!back) {
        cairo_save(cr);
        // The gloss is a unit circle squeezed to an ellipse and tilted. Its alpha falls to zero at
        // radius 1, so it has no visible rim.
        cairo_translate(cr, -0.32, -0.45);
        cairo_scale(cr, 0.5, 0.28);
        cairo_rotate(cr, -0.5);
        cairo_pattern_t* gloss = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.75);
        cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0);
        cairo_set_source(cr, gloss);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(gloss);
        cairo_restore(cr);
    }
    // The matrix still works in units, hence a radius of 1.0 rather than a pixel size.
    if (shine >= 0) Glint(cr, shine, 1.0);
    cairo_restore(cr);
    PolygonPath(cr, outer);
    // The outline keeps its place, but the pen now works in pixels. Under the unit matrix a width
    // of 1.5 would be some 35 pixels. The sparkle below needs this too, as its position is given
    // in pixels from the picture's corner.
    cairo_identity_matrix(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Ink(cr, 1.5);
    if (shine >= 0) Sparkle(cr, 27 + 10 * sx, 27 - 12, 7.5 * std::sin(shine * M_PI), std::sin(shine * M_PI));
    return WithShadow(shape);
}

namespace {

// Draws a bomb around the ball's centre (cx, cy). Positions scale with r, while pen widths, cap
// and studs have fixed pixel sizes, so both bombs share this code and differ in colour, band and
// spark.
void BombBody(cairo_t* cr, double cx, double cy, double r, bool large) {
    // Fuse first, so the ball covers its root.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx + r * 0.45, cy - r * 0.75);
    cairo_curve_to(cr, cx + r * 0.7, cy - r * 1.25, cx + r * 1.0, cy - r * 1.05, cx + r * 1.05, cy - r * 1.4);
    SetSource(cr, kBoardInk);
    cairo_set_line_width(cr, 4);
    // The wide dark stroke keeps the path, and the narrower tan one over it leaves a 0.9 pixel
    // border on either side.
    cairo_stroke_preserve(cr);
    SetSource(cr, Hex("#c8a070"));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // The cap the fuse comes out of.
    cairo_save(cr);
    // The cap is tilted while its path is built, but its gradient is set after the restore and so
    // runs straight down the picture.
    cairo_translate(cr, cx + r * 0.42, cy - r * 0.7);
    cairo_rotate(cr, 0.6);
    RoundedRectPath(cr, -5, -4, 10, 7, 1.5);
    cairo_restore(cr);
    VerticalGradient(cr, cy - r, cy - r * 0.5, Hex("#d8d8e0"), Hex("#5a5a68"));
    cairo_fill_preserve(cr);
    Ink(cr, 1.2);
    CirclePath(cr, cx, cy, r);
    BallGradient(cr, cx, cy, r, large ? Hex("#8a6a78") : Hex("#8088a0"), large ? Hex("#3a1e28") : Hex("#262a3a"),
        Hex("#06060c"));
    cairo_fill_preserve(cr);
    Ink(cr, 1.5);
    if (large) {
        // A red band with gold studs: the large bomb is plainly the stronger one.
        cairo_save(cr);
        CirclePath(cr, cx, cy, r);
        // Clipping to the ball gives the straight band round ends.
        cairo_clip(cr);
        cairo_rectangle(cr, cx - r, cy - r * 0.05, 2 * r, r * 0.42);
        VerticalGradient(cr, cy - r * 0.05, cy + r * 0.37, Hex("#ff6050"), Hex("#8a0a10"));
        cairo_fill_preserve(cr);
        SetSource(cr, kBoardInk);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // Five studs along the band's middle line: the band spans -0.05 r to 0.37 r, so its middle
        // is 0.16 r. For r = 19.5 they stand about 7.4 pixels apart.
        for (int i = -2; i <= 2; ++i) {
            CirclePath(cr, cx + i * r * 0.38, cy + r * 0.16, 1.9);
            BallGradient(cr, cx + i * r * 0.38, cy + r * 0.16, 1.9, Hex("#fff8c0"), Hex("#f0b828"), Hex("#7a4a04"));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    // Gloss.
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.38, cy - r * 0.42);
    cairo_scale(cr, r * 0.34, r * 0.2);
    cairo_rotate(cr, -0.6);
    CirclePath(cr, 0, 0, 1);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
    // The lit fuse.
    Sparkle(cr, cx + r * 1.05, cy - r * 1.4, large ? 8 : 6.5, 1);
    cairo_set_source_rgba(cr, 1, 0.7, 0.1, 0.9);
    StarPath(cr, cx + r * 1.05, cy - r * 1.4, large ? 6 : 5, 2, 6, 0.3);
    cairo_fill(cr);
}

Picture Bomb(bool large) {
    Picture shape(kPieceSize, kPieceSize);
    // The ball sits left of and below the middle to leave room for the fuse. For the large bomb
    // the fuse ends at about (45.5, 3.7), close to the upper right corner.
    BombBody(shape.Cr(), 25, 31, large ? 19.5 : 16, large);
    return WithShadow(shape);
}

Picture SpellOrb() {
    Picture shape(kPieceSize, kPieceSize);
    cairo_t* cr = shape.Cr();
    const double c = 27, r = 22.5;
    CirclePath(cr, c, c, r);
    BallGradient(cr, c, c, r, Hex("#6a4aa0"), Hex("#2a1050"), Hex("#0a0418"));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // Keeps the arms and the glowing core inside the orb. Clipping uses up the circle, which is
    // why it is drawn again for the rim.
    cairo_clip(cr);
    // A rainbow swirl: arms of every piece colour turning into the centre.
    const char* arms[] = {"#ff4050", "#ff9a20", "#ffe040", "#40d060", "#30a0ff", "#b060ff"};
    for (int k = 0; k < 6; ++k) {
        const Rgba colour = Hex(arms[k]);
        cairo_new_path(cr);
        // The six arms start 60 degrees apart. Each goes outward along one spiral and returns
        // along a second one.
        const double base = k * M_PI / 3;
        for (int i = 0; i <= 20; ++i) {
            const double t = i / 20.0;
            const double a = base + t * 3.2, rr = r * (0.08 + 0.9 * t);
            cairo_line_to(cr, c + rr * std::cos(a), c + rr * std::sin(a));
        }
        for (int i = 20; i >= 0; --i) {
            const double t = i / 20.0;
            // The return edge leads by 0.42 t radians, so an arm starts as a point near the centre
            // and is 0.42 wide at the rim. With arms about 1.05 apart, the dark orb shows between
            // them.
            const double a = base + t * 3.2 + 0.42 * t, rr = r * (0.08 + 0.9 * t);
            cairo_line_to(cr, c + rr * std::cos(a), c + rr * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 0.9);
        cairo_fill(cr);
    }
    cairo_pattern_t* core = cairo_pattern_create_radial(c, c, 0, c, c, r * 0.45);
    cairo_pattern_add_color_stop_rgba(core, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(core, 1, 1, 1, 1, 0);
    cairo_set_source(cr, core);
    cairo_paint(cr);
    cairo_pattern_destroy(core);
    cairo_restore(cr);
    CirclePath(cr, c, c, r);
    SetSource(cr, Hex("#f0d8ff"));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke_preserve(cr);
    Ink(cr, 1.1);
    cairo_save(cr);
    cairo_translate(cr, c - 8, c - 10);
    cairo_scale(cr, 8, 4.5);
    cairo_rotate(cr, -0.5);
    CirclePath(cr, 0, 0, 1);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_fill(cr);
    Sparkle(cr, c + 12, c - 11, 6, 1);
    return WithShadow(shape);
}

// Painted from back to front: the body comes after the flame and the fins and hides where they
// join it. The flame starts at y = 40, one pixel above the body's lower end.
Picture Rocket() {
    Picture shape(kPieceSize, kPieceSize);
    cairo_t* cr = shape.Cr();
    const double c = 27;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Flame below the body.
    cairo_move_to(cr, c - 6, 40);
    cairo_curve_to(cr, c - 6, 46, c - 2, 50, c, 54);
    cairo_curve_to(cr, c + 2, 50, c + 6, 46, c + 6, 40);
    cairo_close_path(cr);
    VerticalGradient(cr, 40, 54, Hex("#fff4a0"), Hex("#ff5010"));
    cairo_fill(cr);
    // Fins.
    for (int side = -1; side <= 1; side += 2) {
        // `side` mirrors the fin about the middle line. Its inner points lie under the body, so no
        // gap can show there.
        cairo_move_to(cr, c + side * 7, 26);
        cairo_line_to(cr, c + side * 16, 38);
        cairo_line_to(cr, c + side * 15, 44);
        cairo_line_to(cr, c + side * 6, 39);
        cairo_close_path(cr);
        VerticalGradient(cr, 26, 44, Hex("#ff6060"), Hex("#a00c18"));
        cairo_fill_preserve(cr);
        Ink(cr, 1.3);
    }
    // Body.
    cairo_move_to(cr, c, 2);
    cairo_curve_to(cr, c + 11, 10, c + 10, 30, c + 7, 41);
    cairo_line_to(cr, c - 7, 41);
    cairo_curve_to(cr, c - 10, 30, c - 11, 10, c, 2);
    cairo_close_path(cr);
    // A gradient across the body makes it look round; the brightest stop, at 0.35, lies 3 pixels
    // left of the middle.
    cairo_pattern_t* body = cairo_pattern_create_linear(c - 10, 0, c + 10, 0);
    cairo_pattern_add_color_stop_rgb(body, 0, 0.75, 0.78, 0.85);
    cairo_pattern_add_color_stop_rgb(body, 0.35, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.55, 0.58, 0.68);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    Ink(cr, 1.5);
    // Red nose cone.
    cairo_save(cr);
    // Repeats the body's outline as a clip for the red nose and tail band. If the body's curve
    // changes, this copy has to change with it, or the red will no longer fit.
    cairo_move_to(cr, c, 2);
    cairo_curve_to(cr, c + 11, 10, c + 10, 30, c + 7, 41);
    cairo_line_to(cr, c - 7, 41);
    cairo_curve_to(cr, c - 10, 30, c - 11, 10, c, 2);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, kPieceSize, 12);
    VerticalGradient(cr, 0, 12, Hex("#ff7070"), Hex("#c01020"));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 35, kPieceSize, 6);
    SetSource(cr, Hex("#d01828"));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_move_to(cr, c - 9.2, 12);
    cairo_line_to(cr, c + 9.2, 12);
    Ink(cr, 1.1);
    // Window.
    CirclePath(cr, c, 22, 5);
    BallGradient(cr, c, 22, 5, Hex("#e0f4ff"), Hex("#3a8ae0"), Hex("#0a2a6a"));
    cairo_fill_preserve(cr);
    SetSource(cr, Hex("#9aa0b0"));
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    Ink(cr, 0.9);
    return WithShadow(shape);
}

// The owl is painted after the pedestal and reaches down to about y = 42, over the upper block
// that starts at 39, so it appears to stand on it.
Picture Statuette() {
    Picture shape(kPieceSize, kPieceSize);
    cairo_t* cr = shape.Cr();
    const double c = 27;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Green stone pedestal.
    RoundedRectPath(cr, c - 13, 43, 26, 9, 2);
    VerticalGradient(cr, 43, 52, Hex("#7ac8a0"), Hex("#1a5a3a"));
    cairo_fill_preserve(cr);
    Ink(cr, 1.3);
    RoundedRectPath(cr, c - 10, 39, 20, 6, 1.5);
    VerticalGradient(cr, 39, 45, Hex("#8ad8b0"), Hex("#2a7050"));
    cairo_fill_preserve(cr);
    Ink(cr, 1.2);
    // Golden owl: body, ear tufts, face.
    cairo_move_to(cr, c - 12, 12);
    cairo_line_to(cr, c - 7, 9);
    cairo_curve_to(cr, c - 3, 11, c + 3, 11, c + 7, 9);
    cairo_line_to(cr, c + 12, 12);
    cairo_curve_to(cr, c + 15, 22, c + 15, 34, c + 9, 40);
    cairo_curve_to(cr, c + 4, 42, c - 4, 42, c - 9, 40);
    cairo_curve_to(cr, c - 15, 34, c - 15, 22, c - 12, 12);
    cairo_close_path(cr);
    BallGradient(cr, c, 24, 18, Hex("#fff4b0"), Hex("#e0a420"), Hex("#6a3a04"));
    cairo_fill_preserve(cr);
    Ink(cr, 1.5);
    // Belly feathers.
    for (int row = 0; row < 3; ++row)
        for (int i = -1; i <= 1; ++i) {
            // The last row keeps just its middle feather, which gives rows of three, three and
            // one, narrowing downward.
            if (row == 2 && i != 0) continue;
            // Without a new sub-path cairo would join each half circle to the one before with a
            // line. All seven are stroked together after the loop.
            cairo_new_sub_path(cr);
            cairo_arc(cr, c + i * 5 + (row % 2) * 2.5 - 1.2, 29 + row * 3.5, 2.4, 0, M_PI);
        }
    cairo_set_source_rgba(cr, 0.45, 0.25, 0.02, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        CirclePath(cr, c + side * 5, 19, 4.6);
        SetSource(cr, Hex("#fff0c0"));
        cairo_fill_preserve(cr);
        Ink(cr, 1.1);
        CirclePath(cr, c + side * 5, 19, 2.6);
        BallGradient(cr, c + side * 5, 19, 2.6, Hex("#c0ffb0"), Hex("#20a040"), Hex("#04300c"));
        cairo_fill(cr);
        // The highlight is offset to the left in both eyes rather than mirrored, as if one light
        // shone on them.
        CirclePath(cr, c + side * 5 - 0.8, 18.2, 0.8);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
    cairo_move_to(cr, c - 2, 23);
    cairo_line_to(cr, c + 2, 23);
    cairo_line_to(cr, c, 27);
    cairo_close_path(cr);
    SetSource(cr, Hex("#a05a10"));
    cairo_fill(cr);
    Sparkle(cr, c - 10, 13, 5, 0.9);
    return WithShadow(shape);
}

}  // namespace

// 'e' has no case of its own: it and any other character give the statuette.
Picture SpecialPicture(char character) {
    switch (character) {
    case 'a': return Bomb(false);
    case 'b': return SpellOrb();
    case 'c': return Bomb(true);
    case 'd': return Rocket();
    default: return Statuette();
    }
}

std::string IdleFrame(char character, int frame) {
    // Frames count from 0 in code but from 1 in names: ('3', 0) gives "P3idle1". The string must
    // come first, since adding a char to a literal would move a pointer instead of joining text.
    return std::string("P") + character + "idle" + std::to_string(frame + 1);
}

std::string TurnFrame(char character, int frame) {
    return std::string("P") + character + "turn" + std::to_string(frame + 1);
}

// Adds 21 pictures for each of the eight gems (one still, 8 idle, 12 turn) and five special ones,
// 173 in all.
void AddPieces(PictureSet& atlas) {
    for (const GemLook& g : kGems) {
        const char ch = g.character;
        atlas.Add(std::string("P") + ch, GemPicture(ch, -1, 0));
        // The idle shine sweeps across and ends on the still frame.
        for (int f = 0; f < kIdleFrames; ++f) {
            // The first seven frames take the middles of seven equal steps: 0.5 / 7 = 0.07, then
            // up to 0.5 for f = 3 and 0.93 for f = 6. The last gets -1, which means no glint.
            const double shine = f + 1 < kIdleFrames ? (f + 0.5) / (kIdleFrames - 1) : -1;
            atlas.Add(IdleFrame(ch, f), GemPicture(ch, shine, 0));
        }
        // Steps of 30 degrees from 0 to 330. The full turn is not drawn, as it would repeat the
        // first frame and make a loop stutter.
        for (int f = 0; f < kTurnFrames; ++f)
            atlas.Add(TurnFrame(ch, f), GemPicture(ch, -1, 2 * M_PI * f / kTurnFrames));
    }
    for (char ch : {'a', 'b', 'c', 'd', 'e'}) atlas.Add(std::string("P") + ch, SpecialPicture(ch));
}
