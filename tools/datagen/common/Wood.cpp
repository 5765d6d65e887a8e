// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "common/Wood.h"

#include "common/Effects.h"
#include "common/Shapes.h"

#include <algorithm>
#include <cmath>

// Colours wood from layered noise and builds a framed plank panel out of it. WoodPanel draws masks
// for the whole panel and its inner field, then gives each covered pixel a colour from WoodColour
// and a height. The heights are blurred and applied as relief, cairo adds the trim and rim, and
// the panel is pasted over its shadow. Relief and cairo drawing have to wait until the pixel loop
// is over and the surface is marked dirty.
Rgba WoodColour(const Noise& noise, double along, double across, const WoodTone& tone) {
    // The noise varies five times faster across the grain than along it, so the rings waver in
    // long streaks.
    const double warp = noise.Fractal(along * 0.006, across * 0.03, 3) * tone.warp;
    double ring = across * tone.ringFrequency + warp * 2.0;
    // Taking the floor keeps the fraction from 0 up to 1 for negative positions too: -0.25 becomes
    // 0.75. The sine then peaks in the middle of each ring, and cubing it narrows the dark band.
    ring = ring - std::floor(ring);
    const double band = std::pow(std::fabs(std::sin(ring * M_PI)), 3.0);
    const double fibre = noise.Sample(along * 0.05 + 300, across * 1.3) * 0.5 + 0.5;
    const double blotch = noise.Fractal(along * 0.01 + 50, across * 0.01, 2) * 0.5 + 0.5;
    // A full band with middling fibre and blotch gives 0.25 + 0.45 + 0.09 + 0 = 0.79, close to the
    // dark tone.
    const double t = std::clamp(0.25 + band * 0.45 + fibre * 0.18 + (blotch - 0.5) * 0.35, 0.0, 1.0);
    return Mix(tone.light, tone.dark, t);
}

namespace {

uint32_t Pack(const Rgba& c, double alpha) {
    alpha = std::clamp(alpha, 0.0, 1.0);
    // Colour is multiplied by alpha before rounding, as the surface's premultiplied format needs.
    // Full red at alpha 0.5 gives 128 in both channels, so a colour never exceeds its alpha.
    auto ch = [&](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * alpha * 255)); };
    return (static_cast<uint32_t>(std::lround(alpha * 255)) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

}  // namespace

Picture WoodPanel(int w, int h, int margin, const PanelStyle& style, uint64_t seed) {
    // The margin surrounds the requested size and leaves room for the shadow: 200 by 100 with
    // margin 12 gives a 224 by 124 picture.
    const int W = w + 2 * margin, H = h + 2 * margin;
    Noise noise(seed);
    // Masks: the whole panel and its inner field.
    Picture outer(W, H), inner(W, H);
    RoundedRectPath(outer.Cr(), margin, margin, w, h, style.radius);
    cairo_set_source_rgb(outer.Cr(), 1, 1, 1);
    cairo_fill(outer.Cr());
    const double fw = style.frameWidth;
    RoundedRectPath(
        inner.Cr(), margin + fw, margin + fw, w - 2 * fw, h - 2 * fw, std::max(4.0, style.radius - fw * 0.6));
    cairo_set_source_rgb(inner.Cr(), 1, 1, 1);
    cairo_fill(inner.Cr());
    Plane outerMask = AlphaOf(outer), innerMask = AlphaOf(inner);

    Picture panel(W, H);
    uint32_t* pixels = panel.Pixels();
    Plane height(W, H);
    // The blurred masks are copies, because the loop still needs the sharp ones for coverage and
    // for telling frame from field.
    Plane frameSoft = outerMask;
    Blur(frameSoft, std::max(2, style.frameWidth / 5));
    Plane innerShade = innerMask;
    Blur(innerShade, 7);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const double o = outerMask.At(x, y);
            // Pixels outside the panel are skipped and stay transparent, as the new surface starts
            // cleared.
            if (o <= 0) continue;
            const double in = innerMask.At(x, y);
            Rgba colour;
            if (in > 0.5) {
                // Vertical planks with seams and each plank's own grain offset.
                const int px = x - margin - style.frameWidth;
                // Integer division rounds towards zero, so a negative offset is sent to plank -1
                // explicitly. With planks 40 wide, offset 85 is plank 2 at local position 5.
                const int plank = px >= 0 ? px / style.plankWidth : -1;
                const double local = px - plank * style.plankWidth;
                colour = WoodColour(noise, y + plank * 977.0, local + plank * 31.0, style.innerTone);
                const double seam = std::min(local, style.plankWidth - local);
                double hgt = -2.0;
                if (seam < 2.0) {
                    // The seam deepens towards the plank's edge: at distance 0 the height is -2 -
                    // 3 = -5 and the dark mix 0.6, at distance 1 they are -3.5 and 0.3.
                    hgt -= (2.0 - seam) * 1.5;
                    colour = Mix(colour, Hex("#4a2812"), (2.0 - seam) * 0.3);
                }
                // A soft shadow thrown by the frame onto the field.
                const double shade = 1.0 - (1.0 - innerShade.At(x, y)) * 0.55;
                // Where the blurred mask is 1 the colour is unchanged. At 0.5, near the frame,
                // shade is 0.725 and the rest is dark brown.
                colour = Mix(Hex("#2a1408"), colour, std::clamp(shade, 0.0, 1.0));
                height.At(x, y) = static_cast<float>(hgt);
            } else {
                // Frame: grain runs along the nearest edge.
                const double dl = x - margin, dr = margin + w - x, dt = y - margin, db = margin + h - y;
                // The nearest edge picks the grain direction, so the bands meet along diagonals at
                // the corners. A tie goes to the top or bottom band.
                const bool sides = std::min(dl, dr) < std::min(dt, db);
                colour = sides ? WoodColour(noise, y + 5000, x * 1.0 + (dl < dr ? 0 : 400), style.frameTone)
                               : WoodColour(noise, x + 9000, y * 1.0 + (dt < db ? 0 : 400), style.frameTone);
                // A carved groove along the middle of the band.
                const double d = std::min(std::min(dl, dr), std::min(dt, db));
                const double groove = std::fabs(d - fw * 0.5);
                double hgt = 6.0 * frameSoft.At(x, y);
                // The groove is deepest on its centre line, where it takes 3 off a frame height of
                // up to 6, and fades out 2.5 pixels away.
                if (groove < 2.5) hgt -= (2.5 - groove) * 1.2;
                height.At(x, y) = static_cast<float>(hgt);
            }
            // The mask value serves as alpha, which carries the smooth edge of the outline into
            // the panel.
            pixels[static_cast<size_t>(y) * W + x] = Pack(colour, o);
        }
    }
    // Cairo must be told that the memory changed behind its back before it draws on this surface
    // again.
    panel.MarkDirty();
    // Blurring first softens the step from the frame down to the field before the relief is
    // computed from it.
    Blur(height, 1, 2);
    ApplyRelief(panel, height, 1.4, 0.25);

    cairo_t* cr = panel.Cr();
    if (style.goldTrim) {
        // Moving the path out by 1.5, half the stroke width, puts the whole trim on the frame with
        // its inner edge at the field.
        RoundedRectPath(cr, margin + fw - 1.5, margin + fw - 1.5, w - 2 * fw + 3, h - 2 * fw + 3,
            std::max(4.0, style.radius - fw * 0.6) + 1.5);
        GoldStroke(cr, margin + fw, margin + h - fw, 3.0);
        // GoldStroke leaves its path behind, and without this the rim stroke below would also go
        // over the trim in dark brown.
        cairo_new_path(cr);
    }
    // A dark rim around the whole panel for a crisp silhouette.
    RoundedRectPath(cr, margin + 0.75, margin + 0.75, w - 1.5, h - 1.5, style.radius);
    cairo_set_source_rgba(cr, 0.16, 0.08, 0.03, 0.8);
    // The path is inset by half this width, so the rim ends at the panel's edge and does not spill
    // into the margin.
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    Picture result(W, H);
    // The shadow goes down first so that the panel pasted next covers it.
    PaintShadow(result, outer, 3, 6, std::max(3, margin / 3), Rgba{0.08, 0.04, 0.02, 0.6});
    result.Paste(panel, 0, 0);
    return result;
}
