// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "board/SwapHud.h"

#include "board/BoardDrawing.h"
#include "board/PictureSet.h"
#include "common/Effects.h"
#include "common/Noise.h"
#include "common/Rng.h"
#include "common/Shapes.h"
#include "common/Wood.h"
#include "gui/Icons.h"
#include "gui/Widgets.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Colours and ridge heights for one swap screen's backdrop. SwapBackground picks an entry and
// paints from back to front: sky, far ridge, middle ridge, near ridge.
struct Place {
    Rgba skyTop, skyBottom;
    // Each ridge has a pair of colours: the first at its crest, the "Low" one at the picture's
    // bottom edge. Ridge blends between them.
    Rgba far, farLow, mid, midLow, near, nearLow;
    // Base lines as fractions of the picture's height, counted from the top, so a larger number
    // lies lower. They grow from far to near in each entry, which leaves a band of each ridge
    // visible above the next.
    double farHeight, midHeight, nearHeight;
    // True puts stars and a moon in the sky, false puts clouds there.
    bool stars;
};

// 1 the valley meadow, 2 the fountain garden, 3 the old forest, 4 the mountain's mines, 5 the
// magician's tower at dusk.
const Place kPlaces[5] = {
    {Hex("#7ab8f0"), Hex("#e8f4ff"), Hex("#9ab8d0"), Hex("#7a98b8"), Hex("#8ac860"), Hex("#5a9a3a"), Hex("#5aa040"),
        Hex("#2a6a20"), 0.42, 0.58, 0.74, false},
    {Hex("#f0b8a0"), Hex("#fff0d0"), Hex("#c8a0b8"), Hex("#a08098"), Hex("#9ac878"), Hex("#6a9a50"), Hex("#7ab060"),
        Hex("#3a7030"), 0.45, 0.6, 0.76, false},
    {Hex("#5a8a70"), Hex("#c8e0b0"), Hex("#4a7a5a"), Hex("#2a5a3a"), Hex("#3a6a30"), Hex("#1a4a1a"), Hex("#2a5020"),
        Hex("#102a0c"), 0.3, 0.5, 0.7, false},
    {Hex("#8a90b0"), Hex("#e0d8d0"), Hex("#a0a0b8"), Hex("#70708a"), Hex("#8a7a6a"), Hex("#5a4a3a"), Hex("#6a5038"),
        Hex("#3a2818"), 0.28, 0.52, 0.72, false},
    {Hex("#1a1a4a"), Hex("#b070a0"), Hex("#4a3a6a"), Hex("#2a2048"), Hex("#3a4a5a"), Hex("#1a2a3a"), Hex("#2a3a30"),
        Hex("#0a1a10"), 0.45, 0.62, 0.78, true},
};

// Fills one hill silhouette from a noise-shaped crest down to the bottom edge. All ridges of a
// picture share one noise, so `offset` picks a different stretch of it for each; with equal
// offsets and frequencies the crests would run parallel.
void Ridge(cairo_t* cr, const Noise& noise, int w, int h, double base, double amplitude, double frequency,
    double offset, const Rgba& top, const Rgba& bottom) {
    cairo_move_to(cr, 0, h);
    // The crest is sampled at 6 pixel steps and runs on past `w`: at 1024 the last point is x
    // 1026, so the right edge is covered although 1024 is not a multiple of 6.
    for (int x = 0; x <= w + 6; x += 6)
        cairo_line_to(cr, x, h * base - amplitude * (noise.Fractal(x * frequency + offset, offset, 4) + 0.6));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    // The gradient starts where the crest would be for a noise value of 1, since 1 + 0.6 gives 1.6
    // amplitudes above the base line.
    VerticalGradient(cr, h * base - amplitude * 1.6, h, top, bottom);
    cairo_fill(cr);
}

// Draws a conifer standing on (x, y), the foot of its trunk; its tip is 1.05 * s higher.
void Tree(cairo_t* cr, double x, double y, double s, const Rgba& leaves) {
    cairo_rectangle(cr, x - s * 0.08, y - s * 0.35, s * 0.16, s * 0.35);
    SetSource(cr, Hex("#4a2a14"));
    cairo_fill(cr);
    // The three tiers are painted from the top down, each lower, wider and darker than the last.
    // Half widths go 0.3, 0.38 and 0.46 of s, and the lowest tier ends 0.21 * s above the ground,
    // leaving that much trunk bare.
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, x, y - s * (1.05 - k * 0.22));
        cairo_line_to(cr, x + s * (0.3 + k * 0.08), y - s * (0.45 - k * 0.12));
        cairo_line_to(cr, x - s * (0.3 + k * 0.08), y - s * (0.45 - k * 0.12));
        cairo_close_path(cr);
        SetSource(cr, Mix(leaves, Hex("#000000"), k * 0.12));
        cairo_fill(cr);
    }
}

void Tower(cairo_t* cr, double x, double y, double s) {
    cairo_rectangle(cr, x - s * 0.12, y - s, s * 0.24, s);
    VerticalGradient(cr, y - s, y, Hex("#5a5070"), Hex("#2a2040"));
    cairo_fill(cr);
    cairo_move_to(cr, x - s * 0.18, y - s);
    cairo_line_to(cr, x, y - s * 1.4);
    cairo_line_to(cr, x + s * 0.18, y - s);
    cairo_close_path(cr);
    SetSource(cr, Hex("#5a2a6a"));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, x - s * 0.03, y - s * (0.85 - i * 0.25), s * 0.06, s * 0.09);
        cairo_set_source_rgba(cr, 1, 0.85, 0.4, 0.95);
        cairo_fill(cr);
    }
}

}  // namespace

// Paints a 1024 by 768 backdrop, layer by layer, so the order of the blocks decides what hides
// what. A number outside 1 to 5 takes the colours of the nearest place, while the random seed and
// the extras below use the number as given.
Picture SwapBackground(int screen) {
    const int w = 1024, h = 768;
    const Place& place = kPlaces[std::clamp(screen, 1, 5) - 1];
    Picture p(w, h);
    cairo_t* cr = p.Cr();
    VerticalGradient(cr, 0, h * 0.6, place.skyTop, place.skyBottom);
    cairo_paint(cr);
    // Seeding by name makes a screen come out the same on each run. The draws are taken in
    // sequence, so adding or removing one shifts the stars, clouds, trees and flowers that follow
    // it.
    Rng rng = Rng::ForName("swap place " + std::to_string(screen));
    Noise noise(Rng::HashName("swap place " + std::to_string(screen)));
    if (place.stars) {
        // Stars are scattered down to 0.45 of the height; the far ridge is painted later and
        // covers those that fall behind it.
        for (int i = 0; i < 140; ++i) {
            const double x = rng.Range(0, w), y = rng.Range(0, h * 0.45), r = rng.Range(0.5, 1.8);
            CirclePath(cr, x, y, r);
            cairo_set_source_rgba(cr, 1, 1, 0.9, rng.Range(0.4, 1));
            cairo_fill(cr);
        }
        CirclePath(cr, w * 0.8, h * 0.14, 34);
        cairo_set_source_rgba(cr, 1, 0.97, 0.85, 1);
        cairo_fill(cr);
    } else {
        // Soft clouds: puffs drawn on their own and blurred, lit from above.
        Picture clouds(w, h);
        cairo_t* cc = clouds.Cr();
        for (int i = 0; i < 6; ++i) {
            const double x = rng.Range(0, w), y = rng.Range(h * 0.06, h * 0.28), s = rng.Range(0.7, 1.3);
            // Six overlapping puffs make a cloud. Their offsets run from -60 to 60, so the cloud
            // is centred on x, and radii repeat as 20, 29 and 38, all scaled by s.
            for (int k = 0; k < 6; ++k) {
                CirclePath(cc, x + (k * 24 - 60) * s, y + std::sin(k * 1.7) * 7 * s, (20 + (k % 3) * 9) * s);
                cairo_set_source_rgba(cc, 1, 1, 1, 1);
                cairo_fill(cc);
            }
        }
        // Only the puffs' coverage is kept: it is blurred, and the loop below then rewrites each
        // pixel's colour and alpha from it.
        Plane a = AlphaOf(clouds);
        Blur(a, 6);
        uint32_t* cp = clouds.Pixels();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double alpha = std::clamp(a.At(x, y) * 0.85, 0.0, 1.0);
                const double shade =
                    1.0 - 0.18 * std::clamp((a.At(x, std::max(0, y - 10)) - a.At(x, y)) * -4.0, 0.0, 1.0);
                const Rgba c = Mix(Mix(place.skyBottom, Hex("#c8c8d8"), 0.4), Hex("#ffffff"), shade);
                // Cairo's ARGB pixels hold colours already multiplied by alpha, so each channel is
                // scaled by it here. White at alpha 0.5 is stored as 128 in all four channels.
                auto ch = [&](double v) {
                    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * alpha * 255));
                };
                cp[y * w + x] = (static_cast<uint32_t>(std::lround(alpha * 255)) << 24) | (ch(c.r) << 16) |
                    (ch(c.g) << 8) | ch(c.b);
            }
        // Cairo has to be told that pixels were changed directly before the picture is used as a
        // source.
        clouds.MarkDirty();
        p.Paste(clouds, 0, 0);
    }
    // Nearer ridges have less amplitude and a higher frequency: 90 at 0.004 here, then 55 at 0.006
    // and 40 at 0.008.
    Ridge(cr, noise, w, h, place.farHeight, 90, 0.004, 10, place.far, place.farLow);
    // Drawn between the far and middle ridges so that the hill covers the tower's foot, which is
    // set 40 pixels below the middle ridge's base line.
    if (screen == 5) Tower(cr, w * 0.5, h * place.midHeight + 40, 250);
    Ridge(cr, noise, w, h, place.midHeight, 55, 0.006, 40, place.mid, place.midLow);
    if (screen == 1 || screen == 3) {
        // Rows of trees, smaller and hazier further back.
        const int rows = screen == 3 ? 4 : 2;
        // Rows go from back to front, so nearer trees overlap farther ones. With four rows depth
        // is 0, 0.25, 0.5 and 0.75, and the size factor rises from 0.6 to 1.275 before the
        // forest's extra 1.5.
        for (int row = 0; row < rows; ++row) {
            const double depth = static_cast<double>(row) / rows;
            const Rgba leaves = Mix(
                screen == 3 ? Hex("#4a7a60") : Hex("#6a9a70"), screen == 3 ? Hex("#123a1a") : Hex("#2a6a22"), depth);
            const int count = screen == 3 ? 26 : 14;
            for (int i = 0; i < count; ++i) {
                // Positions reach 20 pixels beyond both sides, so some trees are cut by the
                // picture's edge instead of stopping short of it.
                const double x = rng.Range(-20, w + 20),
                             s = rng.Range(50, 90) * (0.6 + 0.9 * depth) * (screen == 3 ? 1.5 : 1.0);
                Tree(cr, x, h * place.midHeight + 10 + depth * 60 + rng.Range(-8, 8), s, leaves);
            }
        }
    }
    if (screen == 2) {
        // Clipped hedges along the garden, and the fountain in the middle: a stone basin with its
        // rim, water in it, and jets falling back into it.
        for (int i = 0; i < 18; ++i) {
            const double x = i * w / 17.0, y = h * place.midHeight + 28;
            // Leaves room for the fountain. The hedges are about 60 pixels apart, so numbers 6 to
            // 11 are skipped; the nearest one left ends near x 327, clear of the basin's side at
            // 342.
            if (std::fabs(x - w * 0.5) < 200) continue;
            RoundedRectPath(cr, x - 26, y - 34, 52, 40, 18);
            VerticalGradient(cr, y - 34, y + 6, Hex("#6aa850"), Hex("#2a5a22"));
            cairo_fill(cr);
        }
        const double bx = w * 0.5, by = h * 0.66;
        // The unit circle is scaled only while the path is built. Cairo keeps the path across the
        // restore, so the gradients set afterwards still use picture coordinates.
        auto ellipse = [&](double rx, double ry, double dy) {
            cairo_save(cr);
            cairo_translate(cr, bx, by + dy);
            cairo_scale(cr, rx, ry);
            CirclePath(cr, 0, 0, 1);
            cairo_restore(cr);
        };
        // The basin is stacked in order: the straight wall, an ellipse rounding its bottom, the
        // rim's ellipse over the wall's top edge, then a smaller ellipse of water that leaves the
        // rim showing.
        cairo_rectangle(cr, bx - 170, by, 340, 34);
        VerticalGradient(cr, by, by + 34, Hex("#d8d0c0"), Hex("#8a8070"));
        cairo_fill(cr);
        ellipse(170, 34, 34);
        SetSource(cr, Hex("#8a8070"));
        cairo_fill(cr);
        ellipse(170, 40, 0);
        VerticalGradient(cr, by - 40, by + 40, Hex("#f0e8d8"), Hex("#b0a890"));
        cairo_fill(cr);
        ellipse(150, 30, 0);
        VerticalGradient(cr, by - 30, by + 30, Hex("#9ad0f0"), Hex("#3a80c0"));
        cairo_fill(cr);
        for (int k = 0; k < 7; ++k) {
            // Spread runs from -1 to 1 over the seven jets. The outermost land 130 pixels from the
            // middle, inside the water's half width of 150.
            const double spread = (k - 3) / 3.0;
            cairo_move_to(cr, bx, by - 6);
            cairo_curve_to(cr, bx + spread * 40, by - 170, bx + spread * 110, by - 150, bx + spread * 130, by - 4);
            cairo_set_source_rgba(cr, 0.85, 0.95, 1, 0.35);
            cairo_set_line_width(cr, 9);
            // The path is kept so that the wide, faint stroke gets a thin, bright core along the
            // same curve.
            cairo_stroke_preserve(cr);
            cairo_set_source_rgba(cr, 0.95, 1, 1, 0.85);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        // The spout comes after the jets to cover the point where they all start.
        RoundedRectPath(cr, bx - 12, by - 60, 24, 56, 6);
        VerticalGradient(cr, by - 60, by, Hex("#f0e8d8"), Hex("#a09880"));
        cairo_fill(cr);
    }
    if (screen == 4) {
        // Mine entrances in the mountain side.
        for (int i = 0; i < 3; ++i) {
            const double x = w * (0.2 + i * 0.3), y = h * place.midHeight + 40;
            cairo_new_sub_path(cr);
            // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle;
            // the two lines then add the straight sides of the opening.
            cairo_arc(cr, x, y, 34, M_PI, 2 * M_PI);
            cairo_line_to(cr, x + 34, y + 30);
            cairo_line_to(cr, x - 34, y + 30);
            cairo_close_path(cr);
            SetSource(cr, Hex("#1a1008"));
            cairo_fill(cr);
            cairo_new_sub_path(cr);
            // The timber arch has radius 38 and width 7, so it covers 34.5 to 41.5 and lies just
            // outside the opening's radius of 34.
            cairo_arc(cr, x, y, 38, M_PI, 2 * M_PI);
            SetSource(cr, Hex("#6a4a28"));
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
        }
    }
    Ridge(cr, noise, w, h, place.nearHeight, 40, 0.008, 80, place.near, place.nearLow);
    // Flowers or stones in the foreground and a soft vignette, so the board stands out.
    for (int i = 0; i < 260; ++i) {
        // Starting 0.04 of the height (about 31 pixels) below the near ridge's base line keeps the
        // specks on the ground where the crest dips.
        const double x = rng.Range(0, w), y = rng.Range(h * (place.nearHeight + 0.04), h);
        CirclePath(cr, x, y, rng.Range(1.2, 3));
        const Rgba c = screen == 4 ? Hex("#a09080") : Mix(Hex("#ffe070"), Hex("#ff90c0"), rng.Unit());
        cairo_set_source_rgba(cr, c.r, c.g, c.b, rng.Range(0.4, 0.9));
        cairo_fill(cr);
    }
    uint32_t* px = p.Pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // dx and dy run from -1 to about 1 across the picture. The darkening factor is 1 in
            // the middle and 1 - 0.3 * 2 = 0.4 in a corner, before the faint grain is multiplied
            // in.
            const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
            const double grain = 1.0 + 0.08 * noise.Fractal(x * 0.015 + 500, y * 0.015, 2);
            const double v = std::clamp(1.0 - 0.3 * (dx * dx + dy * dy), 0.0, 1.0) * grain;
            uint32_t& c = px[y * w + x];
            // Channels are read without dividing by alpha, which is right only for opaque pixels;
            // the sky was painted over the whole picture first. Alpha is written back as 1.
            const Rgba rgb{((c >> 16) & 255) / 255.0 * v, ((c >> 8) & 255) / 255.0 * v, (c & 255) / 255.0 * v, 1};
            c = PackPixel(rgb, 1);
        }
    p.MarkDirty();
    return p;
}

namespace {

// A small carved plank for the HUD: the GUI's wood panel with a thin frame.
Picture HudPanel(const std::string& name, int w, int h) {
    PanelStyle style;
    style.frameWidth = 10;
    style.radius = 14;
    style.plankWidth = 60;
    // The name seeds the wood, so panels of equal size, such as "hudleft" and "hudright", get
    // different seeds.
    return WoodPanel(w, h, 8, style, Rng::HashName(name));
}

// A recessed dark field on a panel, where the game writes a value; (x, y) is its centre in the
// panel's own coordinates (origin in the middle, y up).
void Inset(Picture& panel, double x, double y, double w, double h) {
    cairo_t* cr = panel.Cr();
    // Turns the centred, y-up position into the top left corner in cairo's coordinates. The money
    // field (12, 2, 92, 26) on a 150 by 50 panel gives px 75 + 12 - 46 = 41 and py 25 - 2 - 13 =
    // 10.
    const double px = panel.Width() / 2.0 + x - w / 2, py = panel.Height() / 2.0 - y - h / 2;
    RoundedRectPath(cr, px, py, w, h, h / 2);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, py, 0, py + h);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.12, 0.05, 0.02, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.16, 0.07, 0.75);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this releases only ours.
    cairo_pattern_destroy(g);
    GoldStroke(cr, py, py + h, 1.6);
    // Clears any path left over, so that a second inset on the same panel does not join up with
    // this one.
    cairo_new_path(cr);
}

}  // namespace

void AddHudPictures(PictureSet& atlas) {
    atlas.Add("hudleft", HudPanel("hudleft", 150, 70));
    atlas.Add("hudright", HudPanel("hudright", 150, 70));
    atlas.Add("hudcenter", HudPanel("hudcenter", 170, 64));
    // The money (right-aligned at x 50) beside its coin; level and score under their labels
    // (values right-aligned at x -38 and 95, at y -4).
    Picture money = HudPanel("hudtopleft", 150, 50);
    // The field ends at x 12 + 46 = 58, which leaves 8 pixels to the right of a value aligned at
    // 50. Moving either number means checking the other.
    Inset(money, 12, 2, 92, 26);
    atlas.Add("hudtopleft", std::move(money));
    Picture score = HudPanel("hudtopright", 250, 64);
    // The two fields end at x -26 and 102, which leaves 12 and 7 pixels beyond the values' right
    // edges at -38 and 95.
    Inset(score, -62, -6, 72, 24);
    Inset(score, 48, -6, 108, 24);
    atlas.Add("hudtopright", std::move(score));
    atlas.Add("hudplantmenu", LeafPicture(4));
    atlas.Add("hudplantscore", LeafPicture(6));
    atlas.Add("hudcoin", CoinPicture(30, 0));
    // One picture per button state, named "swapbtn01" to "swapbtn03". They share a seed, so the
    // button's random detail does not depend on the state.
    for (int s = 0; s < 3; ++s)
        atlas.Add("swapbtn0" + std::to_string(s + 1),
            ButtonPicture(110, 38, ButtonState(s), ButtonLook{}, Rng::HashName("swapbtn")));
}

// Draws the gauge's separate parts onto one 512 by 512 sheet, each at its rectangle from
// GaugeLayout. Whatever cuts the parts out must use the same rectangles.
Picture TimeGaugePicture() {
    using G = GaugeLayout;
    Picture p(512, 512);
    cairo_t* cr = p.Cr();
    // The liquid: glowing blue magic, brighter at the top, with a few bubbles in it.
    cairo_rectangle(cr, G::kLiquidX, G::kLiquidY, G::kLiquidW, G::kLiquidH);
    // The gradient runs across the column, lightest at 0.4 of its width and darker towards both
    // sides, which makes it look round.
    cairo_pattern_t* liquid = cairo_pattern_create_linear(G::kLiquidX, 0, G::kLiquidX + G::kLiquidW, 0);
    cairo_pattern_add_color_stop_rgb(liquid, 0, 0.1, 0.35, 0.8);
    cairo_pattern_add_color_stop_rgb(liquid, 0.4, 0.45, 0.8, 1);
    cairo_pattern_add_color_stop_rgb(liquid, 1, 0.08, 0.25, 0.65);
    cairo_set_source(cr, liquid);
    cairo_fill(cr);
    cairo_pattern_destroy(liquid);
    // The last fifth of the time glows warm red: the gauge warns before the time runs out.
    cairo_rectangle(cr, G::kLiquidX, G::kLiquidY, G::kLiquidW, G::kLiquidH);
    const double warnAt = G::kLiquidY + 0.8 * G::kLiquidH;
    // The red fades in from 14 pixels above the 0.8 mark to 8 below it. Above that the colour is
    // fully transparent, so filling the whole column leaves the blue there unchanged.
    cairo_pattern_t* warm = cairo_pattern_create_linear(0, warnAt - 14, 0, warnAt + 8);
    cairo_pattern_add_color_stop_rgba(warm, 0, 1, 0.3, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(warm, 1, 1, 0.3, 0.1, 0.8);
    cairo_set_source(cr, warm);
    cairo_fill(cr);
    cairo_pattern_destroy(warm);
    Rng rng = Rng::ForName("gauge bubbles");
    for (int i = 0; i < 30; ++i) {
        // The 6 pixel margin exceeds the largest radius of 3, so bubbles stay inside the column's
        // rectangle.
        const double x = rng.Range(G::kLiquidX + 6, G::kLiquidX + G::kLiquidW - 6);
        const double y = rng.Range(G::kLiquidY + 6, G::kLiquidY + G::kLiquidH - 6);
        CirclePath(cr, x, y, rng.Range(1, 3));
        cairo_set_source_rgba(cr, 0.85, 0.95, 1, 0.6);
        cairo_fill(cr);
    }
    // The glass: a wooden case with gold trim around a dark tube; the column sits 4 below its middle.
    const double gx = G::kGlassX, gy = G::kGlassY, gw = G::kGlassW, gh = G::kGlassH;
    // The tube's corner in sheet coordinates. The case is drawn in a picture of its own, so gx and
    // gy are subtracted again below.
    const double tubeX = gx + gw / 2.0 - G::kLiquidW / 2.0, tubeY = gy + gh / 2.0 + 4 - G::kLiquidH / 2.0;
    Picture glass(G::kGlassW, G::kGlassH);
    {
        cairo_t* g = glass.Cr();
        RoundedRectPath(g, 3, 3, gw - 6, gh - 6, 16);
        RoundedRectPath(g, tubeX - gx - 1, tubeY - gy - 1, G::kLiquidW + 2, G::kLiquidH + 2, 8);
        // With two nested outlines in one path, the even-odd rule fills only the area between them
        // and leaves the tube as a hole in the wood.
        cairo_set_fill_rule(g, CAIRO_FILL_RULE_EVEN_ODD);
        VerticalGradient(g, 0, gh, Hex("#b0703c"), Hex("#5a2e12"));
        cairo_fill(g);
        RoundedRectPath(g, 3, 3, gw - 6, gh - 6, 16);
        SetSource(g, kBoardInk);
        cairo_set_line_width(g, 2);
        cairo_stroke(g);
        RoundedRectPath(g, tubeX - gx - 2, tubeY - gy - 2, G::kLiquidW + 4, G::kLiquidH + 4, 9);
        GoldStroke(g, 0, gh, 3);
        cairo_new_path(g);
        RoundedRectPath(g, tubeX - gx, tubeY - gy, G::kLiquidW, G::kLiquidH, 8);
        // At alpha 0.75 the tube stays partly see-through, unlike the wood around it.
        cairo_set_source_rgba(g, 0.05, 0.08, 0.18, 0.75);
        cairo_fill(g);
        // Seven marks divide the column into eighths, with none at its ends; the fourth is at half
        // height.
        for (int i = 0; i < 7; ++i) {
            const double y = tubeY - gy + G::kLiquidH * (i + 1) / 8.0;
            cairo_move_to(g, tubeX - gx - 6, y);
            cairo_line_to(g, tubeX - gx - 2, y);
            GoldStroke(g, y - 1, y + 1, 1.5);
            cairo_new_path(g);
        }
    }
    // The shadow has to lie under the case, so it goes into a fresh picture first, the case is
    // pasted over it, and the result is placed on the sheet.
    Picture shaded(G::kGlassW, G::kGlassH);
    PaintShadow(shaded, glass, 2, 3, 3, Rgba{0.05, 0.02, 0, 0.5});
    shaded.Paste(glass, 0, 0);
    p.Paste(shaded, gx, gy);
    // Highlights laid over the liquid.
    cairo_save(cr);
    // The upper ornament sits on the case's right shoulder: a gold star with a glint.
    {
        const double x = G::kUpX + G::kUpW / 2.0, y = G::kUpY + G::kUpH / 2.0;
        StarPath(cr, x, y, G::kUpW / 2.0 - 2, G::kUpW / 5.0, 5);
        BallGradient(cr, x, y, G::kUpW / 2.0, Hex("#fffbe0"), Hex("#f0b828"), Hex("#7a4a04"));
        cairo_fill_preserve(cr);
        Ink(cr, 1.2);
        Sparkle(cr, x + 4, y - 4, 4, 1);
    }
    // A white strip 7 pixels wide, with rounded ends because its radius is half that, fading from
    // alpha 0.55 at the top to 0.05 at the bottom.
    RoundedRectPath(cr, G::kDownX + 3, G::kDownY + 2, 7, G::kDownH - 4, 3.5);
    VerticalGradient(cr, G::kDownY, G::kDownY + G::kDownH, Rgba{1, 1, 1, 0.55}, Rgba{1, 1, 1, 0.05});
    cairo_fill(cr);
    cairo_restore(cr);
    return p;
}
