// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The first two screens: the studio's logo ("Larkmoor", splashdistri.xml) and the game's title
// ("Seravin II", splash.xml, where the game shows "logo" over a white screen).
#include "Modules.h"
#include "common/DataTree.h"
#include "common/Effects.h"
#include "common/Noise.h"
#include "common/Rng.h"
#include "common/SceneFile.h"
#include "common/Shapes.h"
#include "common/TextArt.h"
#include "texts/TextTables.h"

#include <algorithm>
#include <cmath>

namespace {

// Both faces are absolute paths to installed font files, so the machine that runs the generator
// needs the fonts in exactly these places.
const char* const kDisplayFace = "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf";
const char* const kBodyFace = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

// Closes a silhouette from the bottom left corner along the ridge to the bottom right one. The
// sine weights 0.6 and 0.4 add up to 1, so the ridge stays within `amplitude` of `base`, and the
// gradient can start at the highest point it may reach. The fill runs down to `h`, so each call
// hides the foot of the hills drawn before it.
void Hills(
    cairo_t* cr, int w, int h, double base, double amplitude, double phase, const Rgba& top, const Rgba& bottom) {
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= w; x += 8) {
        const double y = base - amplitude * (0.6 * std::sin(x * 0.006 + phase) + 0.4 * std::sin(x * 0.017 + phase * 2));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    VerticalGradient(cr, base - amplitude, h, top, bottom);
    cairo_fill(cr);
}

// The bird is drawn around the origin and then moved and scaled: its 64 units from wing to wing
// become about 102 pixels at s = 1.6. The save and restore keep that scale away from whatever the
// caller draws next.
void Lark(cairo_t* cr, double x, double y, double s) {
    // A small bird in flight, wings up.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, -30, -4);
    cairo_curve_to(cr, -18, -22, -8, -20, 0, -2);
    cairo_curve_to(cr, 8, -26, 22, -30, 34, -14);
    cairo_curve_to(cr, 20, -16, 10, -6, 4, 4);
    cairo_curve_to(cr, 12, 6, 18, 4, 22, 8);
    cairo_curve_to(cr, 10, 12, -2, 10, -6, 4);
    cairo_curve_to(cr, -12, 0, -20, -4, -30, -4);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.22, 0.12, 0.12, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
}

Picture DistributorPicture() {
    const int w = 1024, h = 768;
    Picture p(w, h);
    cairo_t* cr = p.Cr();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h * 0.75);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.36, 0.33, 0.6);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, 0.95, 0.62, 0.5);
    cairo_pattern_add_color_stop_rgb(sky, 1, 1.0, 0.86, 0.6);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // The rising sun behind the moor.
    cairo_pattern_t* sun = cairo_pattern_create_radial(w * 0.5, h * 0.62, 10, w * 0.5, h * 0.62, 340);
    // The opaque core has radius 10 and the last stop, at radius 340, is fully clear. Cairo
    // extends that clear stop outwards, so painting the whole canvas leaves the distant sky as it
    // was.
    cairo_pattern_add_color_stop_rgba(sun, 0, 1, 0.98, 0.85, 1);
    cairo_pattern_add_color_stop_rgba(sun, 0.18, 1, 0.9, 0.6, 0.9);
    cairo_pattern_add_color_stop_rgba(sun, 1, 1, 0.7, 0.4, 0);
    cairo_set_source(cr, sun);
    cairo_paint(cr);
    cairo_pattern_destroy(sun);
    Hills(cr, w, h, h * 0.66, 30, 0.4, Hex("#8a6a8a"), Hex("#5a4a6a"));
    Hills(cr, w, h, h * 0.74, 26, 2.1, Hex("#6a7a4a"), Hex("#3a4a2a"));
    Hills(cr, w, h, h * 0.84, 22, 4.0, Hex("#4a5a2a"), Hex("#22301a"));
    // Heather speckles on the nearest hill.
    Rng rng = Rng::ForName("heather");
    // Every speckle takes its draws in a fixed order: x, y, radius, opacity. Adding or moving a
    // draw shifts all the speckles after it.
    for (int i = 0; i < 500; ++i) {
        const double x = rng.Range(0, w), y = rng.Range(h * 0.84, h);
        CirclePath(cr, x, y, rng.Range(1, 2.6));
        cairo_set_source_rgba(cr, 0.75, 0.45, 0.7, rng.Range(0.3, 0.8));
        cairo_fill(cr);
    }
    Lark(cr, w * 0.63, h * 0.3, 1.6);
    Lark(cr, w * 0.72, h * 0.36, 0.9);
    TitleStyle title{kDisplayFace, 120, Hex("#fffdf0"), Hex("#ffd890"), Hex("#3a1d2a"), 5};
    DrawTitle(p, "Larkmoor", w / 2.0, h * 0.5, title);
    TitleStyle sub{kBodyFace, 30, Hex("#ffffff"), Hex("#ffe8c0"), Hex("#3a1d2a"), 3};
    DrawTitle(p, "G A M E S", w / 2.0, h * 0.5 + 56, sub);
    return p;
}

Picture TitleBackground() {
    const int w = 1024, h = 768;
    Picture p(w, h);
    Noise noise(Rng::HashName("title paper"));
    uint32_t* px = p.Pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double n = noise.Fractal(x * 0.006, y * 0.006, 5) * 0.5 + 0.5;
            const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
            // The paper darkens with the squared distance from the middle: 1 at the centre, 0.65
            // halfway along an edge and 0.3 in the corners, where the brown of the second Mix
            // therefore dominates.
            const double vignette = std::clamp(1.0 - 0.35 * (dx * dx + dy * dy), 0.0, 1.0);
            Rgba c = Mix(Hex("#fffaf0"), Hex("#f0dcb4"), n * 0.7);
            c = Mix(Hex("#c89860"), c, vignette);
            // Clamping comes before scaling, so a channel slightly out of range cannot spill into
            // its neighbour's bits when shifted below.
            auto ch = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
            px[static_cast<size_t>(y) * w + x] = 0xFF000000u | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
        }
    // The pixels were written behind cairo's back, so the surface has to be marked dirty before
    // anything reads it through cairo again.
    p.MarkDirty();
    return p;
}

Picture TitleLogo(const std::string& subtitle) {
    const int w = 820, h = 300;
    Picture p(w, h);
    cairo_t* cr = p.Cr();
    // A soft golden halo behind the letters, faded out before the picture's edges.
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h * 0.5);
    // Stretches the round halo into an ellipse. The factor is 0.95 * 820 / 300, about 2.6, so the
    // radius of 144 reaches about 374 pixels sideways of the 410 available, and 144 of 150
    // vertically.
    cairo_scale(cr, 0.95 * w / h, 1);
    cairo_pattern_t* halo = cairo_pattern_create_radial(0, 0, 5, 0, 0, h * 0.48);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.9, 0.5, 0.55);
    cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.85, 0.4, 0);
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(halo);
    TitleStyle title{kDisplayFace, 170, Hex("#fff8d0"), Hex("#e08a18"), Hex("#3a1d0c"), 7};
    DrawTitle(p, "Seravin II", w / 2.0, h * 0.68, title);
    // Sparkles around the title.
    Rng rng = Rng::ForName("title sparkles");
    // The generator is made anew from the same name in each call, so the sparkles do not depend on
    // the subtitle. They are drawn after the title and may lie on its letters.
    for (int i = 0; i < 9; ++i) {
        const double x = rng.Range(60, w - 60), y = rng.Range(30, h - 40), r = rng.Range(7, 16);
        StarPath(cr, x, y, r, r * 0.18, 4);
        cairo_set_source_rgba(cr, 0.85, 0.55, 0.1, 0.9);
        cairo_fill(cr);
    }
    // A longer subtitle is lettered smaller rather than run past the halo.
    double subSize = 30;
    const double subWidth = TitleTextWidth(subtitle, kBodyFace, subSize), room = w - 80;
    // Shrinks in proportion: a subtitle measuring 925 pixels at size 30 has 740 to fit in, so it
    // gets 30 * 740 / 925 = 24. A shorter one keeps size 30.
    if (subWidth > room) subSize *= room / subWidth;
    TitleStyle sub{kBodyFace, subSize, Hex("#fff4d8"), Hex("#f0c070"), Hex("#3a1d0c"), 3};
    DrawTitle(p, subtitle, w / 2.0, h * 0.93, sub);
    return p;
}

}  // namespace

// Writes the pictures and the scene files that name them. Failures are gathered with &=, so one
// failed write does not stop the rest, and the result is true only if all of them succeeded.
bool WriteSplashes(DataTree& tree, const std::string& sources) {
    bool ok = tree.Write("data/gfx/splashdistri.png", DistributorPicture().EncodePng());
    SceneFile distri("splashdistri");
    distri.Image("splashdistri_picture", "data/gfx/splashdistri.png");
    distri.Sprite("splashdistri_picture", "splashdistri_picture", 0, 0, 1024, 768);
    distri.ImageElement("picture", "splashdistri_picture");
    distri.AddLevel("splashdistri").Add("picture", "picture").NoBody();
    ok &= tree.WriteText("splashdistri.xml", distri.Text());

    ok &= tree.Write("data/gfx/titleback.png", TitleBackground().EncodePng());
    SceneFile splash("splash");
    splash.Image("splash_back", "data/gfx/titleback.png");
    splash.Sprite("splash_back", "splash_back", 0, 0, 1024, 768);
    splash.ImageElement("background", "splash_back");
    // The logo with its subtitle in each language: English under the plain names, the others with
    // _<language> after each name (the title screen picks the one of the language in use).
    const std::vector<LanguageWords> subtitles = WordsInEveryLanguage(sources, "logosubtitle");
    // No subtitles counts as a failure, because the level below places an element called "logo",
    // which only the English entry declares.
    ok &= !subtitles.empty();
    for (const LanguageWords& words : subtitles) {
        // One suffix keeps file, image and element names in step: "de" gives titlelogo_de.png,
        // splash_logo_de and logo_de.
        const std::string suffix = words.language == "en" ? "" : "_" + words.language;
        const std::string file = "data/gfx/titlelogo" + suffix + ".png", name = "splash_logo" + suffix;
        Picture logo = TitleLogo(words.text);
        ok &= tree.Write(file, logo.EncodePng());
        splash.Image(name, file);
        splash.Sprite(name, name, 0, 0, logo.Width(), logo.Height());
        splash.ImageElement("logo" + suffix, name);
    }
    Level& level = splash.AddLevel("splash");
    level.Add("background", "background").Layer(0).NoBody();
    level.Add("logo", "logo").At(0, 50).Layer(1).NoBody();
    ok &= tree.WriteText("splash.xml", splash.Text());
    return ok;
}
