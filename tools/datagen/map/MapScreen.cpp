// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// map.xml: the world map. The valley fills the screen; the things the shop restores stand on it,
// hidden until bought, and some ruins wait to be replaced. Around it: the title logo with its letters,
// the side panels with options, quit and play, the heads-up panels at the top (money, score and level,
// the trophies button and the satisfaction gauge), the shop row and its buy tooltip, the hint arrow.
// Positions are in the design space (origin at the centre, y up); panels start out of view, where the
// map slides them from.
#include "Modules.h"
#include "common/Atlas.h"
#include "common/DataTree.h"
#include "common/Rng.h"
#include "common/SceneFile.h"
#include "common/Shapes.h"
#include "common/TextArt.h"
#include "common/Wood.h"
#include "fonts/FontSet.h"
#include "gui/Icons.h"
#include "gui/Widgets.h"
#include "map/MapArt.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

const char* const kDisplayFace = "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf";
constexpr int kIconSize = 64;
constexpr int kPanelMargin = 10;
// How far the heads-up panels reach above the screen when they are in.
constexpr int kTopPanelHidden = 20;
// Each character doubles as the name of its sprite, element and level object, and the same
// character with an "s" added names its shadow. No character may therefore occur twice, and the
// length has to agree with `letters` in WriteMapScreen.
const char* const kTitleLetters = "seravin2";

// Pads one-digit numbers, so 7 gives "07" and 12 stays "12". The images, atlas entries, elements
// and level objects of the shop items all build their names with it and match only because of
// that.
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The wood's seed comes from the name alone, so a panel looks the same on every run, while
// renaming it can change its grain.
Picture Panel(int w, int h, const std::string& name) {
    PanelStyle style;
    style.frameWidth = 12;
    style.radius = 16;
    style.plankWidth = 50;
    return WoodPanel(w, h, kPanelMargin, style, Rng::HashName(name));
}

// A heads-up panel that hangs from above the screen: its wood reaches `hidden` pixels higher than a
// panel of height h centred on the element, so that its top frame stays above the screen's edge and
// the texts the map writes on it stand in its field. The rows below it are left empty.
Picture HangingPanel(int w, int h, int hidden, const std::string& name) {
    Picture wood = Panel(w, h + hidden, name);
    Picture p(wood.Width(), wood.Height() + hidden);
    p.Paste(wood, 0, 0);
    return p;
}

// A shop slot: a round carved frame that holds an item's icon.
Picture SlotPicture(int size, bool hover) {
    Picture p(size, size);
    cairo_t* cr = p.Cr();
    const double c = size / 2.0;
    if (hover) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, c * 0.6, c, c, c);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.85, 0.4, 0.8);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.4, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
    }
    CirclePath(cr, c, c, c - 6);
    BallGradient(
        cr, c * 0.7, c * 0.6, c * 1.3, hover ? Hex("#e8a860") : Hex("#c88a4a"), Hex("#8a5228"), Hex("#5a3018"));
    cairo_fill_preserve(cr);
    GoldStroke(cr, 0, size, 3);
    CirclePath(cr, c, c, c - 13);
    SetSource(cr, Hex("#4a2810"));
    cairo_fill(cr);
    return p;
}

// The arrow points down: picture y grows downward and the tip is at (24, 62), below the shaft. The
// gradient runs over the same 4 to 62 as the outline, so both end colours are reached.
Picture ArrowPicture() {
    Picture p(48, 66);
    cairo_t* cr = p.Cr();
    cairo_move_to(cr, 16, 4);
    cairo_line_to(cr, 32, 4);
    cairo_line_to(cr, 32, 34);
    cairo_line_to(cr, 44, 34);
    cairo_line_to(cr, 24, 62);
    cairo_line_to(cr, 4, 34);
    cairo_line_to(cr, 16, 34);
    cairo_close_path(cr);
    VerticalGradient(cr, 4, 62, Hex("#a8e0ff"), Hex("#2a6ad8"));
    cairo_fill_preserve(cr);
    SetSource(cr, Hex("#10285a"));
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    return p;
}

Picture LogoBanner(int w, int h) {
    Picture p(w, h);
    cairo_t* cr = p.Cr();
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    // Scaling by half the width and height turns the unit circle into an ellipse that touches all
    // four edges. The last colour stop has no opacity, so the corners beyond it stay clear.
    cairo_scale(cr, w / 2.0, h / 2.0);
    cairo_pattern_t* halo = cairo_pattern_create_radial(0, 0, 0.1, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.95, 0.75, 0.75);
    cairo_pattern_add_color_stop_rgba(halo, 0.7, 1, 0.85, 0.5, 0.35);
    cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.8, 0.4, 0);
    // Cairo fixes a pattern to the transform in force when it becomes the source, so this has to
    // come before the restore or the halo would shrink to about one pixel.
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
    cairo_restore(cr);
    return p;
}

// The letters are named after "seravin2" but read "Seravin II", as the splash does: the first is a
// capital and the last one the two strokes of II.
std::string LetterGlyph(char c) {
    if (c == 's') return "S";
    if (c == '2') return "II";
    return std::string(1, c);
}

Picture Letter(char c, bool shadow) {
    const int w = c == '2' ? 120 : 96;
    Picture p(w, 120);
    TitleStyle style{kDisplayFace, 104, Hex("#fff8d0"), Hex("#e08a18"), Hex("#3a1d0c"), 6};
    if (shadow) style = {kDisplayFace, 104, Hex("#2a1408"), Hex("#2a1408"), Hex("#2a1408"), 6};
    DrawTitle(p, LetterGlyph(c), w / 2.0, 96, style);
    return p;
}

Picture TrophyButton(bool hover) {
    Picture p(56, 56);
    cairo_t* cr = p.Cr();
    CirclePath(cr, 28, 28, 25);
    BallGradient(cr, 20, 16, 34, hover ? Hex("#fff0b0") : Hex("#ffe080"), Hex("#e0a020"), Hex("#8a5a10"));
    cairo_fill_preserve(cr);
    SetSource(cr, Hex("#3a1d0c"));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Cup, stem and foot are gathered into one path and meet edge to edge at y 35 and y 41, so a
    // single fill and a single stroke treat them as one figure.
    cairo_move_to(cr, 17, 16);
    cairo_line_to(cr, 39, 16);
    cairo_curve_to(cr, 39, 32, 33, 34, 28, 35);
    cairo_curve_to(cr, 23, 34, 17, 32, 17, 16);
    cairo_close_path(cr);
    cairo_rectangle(cr, 25, 35, 6, 6);
    cairo_rectangle(cr, 20, 41, 16, 4);
    SetSource(cr, Hex("#fff4d0"));
    cairo_fill_preserve(cr);
    SetSource(cr, Hex("#3a1d0c"));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    return p;
}

Picture CloseButton(bool hover) {
    Picture p(30, 30);
    cairo_t* cr = p.Cr();
    CirclePath(cr, 15, 15, 13);
    BallGradient(cr, 11, 9, 18, hover ? Hex("#ff9a80") : Hex("#e86a50"), Hex("#b83a28"), Hex("#6a1a10"));
    cairo_fill_preserve(cr);
    SetSource(cr, Hex("#3a1d0c"));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_move_to(cr, 10, 10);
    cairo_line_to(cr, 20, 20);
    cairo_move_to(cr, 20, 10);
    cairo_line_to(cr, 10, 20);
    SetSource(cr, Hex("#ffffff"));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    return p;
}

// The gauge: the liquid (its sprite's rectangle is rewritten by the game) and the glass over it.
Picture GaugeLiquid() {
    Picture p(94, 11);
    cairo_t* cr = p.Cr();
    VerticalGradient(cr, 0, 11, Hex("#a8f070"), Hex("#2a9a30"));
    cairo_paint(cr);
    return p;
}

// The glass is 10 pixels wider and taller than the 94 x 11 liquid. With both centred on the same
// point, the liquid sits 5 pixels inside on each side.
Picture GaugeGlass() {
    Picture p(104, 21);
    cairo_t* cr = p.Cr();
    RoundedRectPath(cr, 2, 2, 100, 17, 7);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_fill_preserve(cr);
    GoldStroke(cr, 0, 21, 2.6);
    RoundedRectPath(cr, 8, 5, 88, 4, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
    return p;
}

Picture StarSparkle() {
    Picture p(24, 24);
    cairo_t* cr = p.Cr();
    StarPath(cr, 12, 12, 11, 2.6, 4);
    cairo_set_source_rgba(cr, 1, 0.95, 0.7, 1);
    cairo_fill(cr);
    CirclePath(cr, 12, 12, 3);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    return p;
}

// The position is in design space. halfW and halfH are half the size of the button's box, so the
// 124 x 42 picture takes 62 and 21. A null label leaves the button without text.
struct Button {
    const char* name;
    const char* picture;  // the normal picture; <picture>hover and <picture>down beside it
    double x, y;
    const char* label;
    double halfW, halfH;
};

}  // namespace

bool WriteMapScreen(DataTree& tree) {
    bool ok = true;
    SceneFile scene("map");
    DeclareFonts(scene, "map_", {"hobo14", "guifont", "tutofont"});

    Picture valley = ValleyPicture();
    ok &= tree.Write("data/gfx/map/valley.png", valley.EncodePng());
    scene.Image("map_valley", "data/gfx/map/valley.png");
    scene.Sprite("map_valley", "map_valley", 0, 0, 1024, 768);
    scene.ImageElement("valley", "map_valley");

    // Every shop icon is an image of its own with the same layout, so a slot's sprite can take any of them.
    for (int i = 0; i < kShopThings; ++i) {
        const std::string name = "icoshop" + TwoDigits(i);
        ok &= tree.Write("data/gfx/map/" + name + ".png", ShopIcon(i, kIconSize).EncodePng());
        scene.Image(name, "data/gfx/map/" + name + ".png");
    }
    for (int s = 1; s <= 4; ++s) {
        const std::string name = "ico" + std::to_string(s);
        scene.Sprite(name, "icoshop0" + std::to_string(s - 1), 0, 0, kIconSize, kIconSize);
        scene.ImageElement(name, name);
    }

    // The restored things and the ruins on one texture, the panels and buttons on another (whose
    // bottom holds the gauge's liquid where the game cuts it out).
    Atlas things(1024);
    for (int i = 0; i < kShopThings; ++i) {
        things.Add("shop" + TwoDigits(i), ShopThing(i));
        if (ReplacesRuin(i)) things.Add("ruin" + TwoDigits(i), RuinPicture(i));
    }
    ok &= things.Write(tree, "data/gfx/map/things.png", scene, "map_things");
    Atlas parts(1024);
    parts.Add("guibackleft", Panel(290, 110, "guibackleft"));
    parts.Add("guibackright", Panel(220, 110, "guibackright"));
    parts.Add("guibacktopleft", HangingPanel(200, 54, kTopPanelHidden, "guibacktopleft"));
    parts.Add("guibacktopright", HangingPanel(290, 58, kTopPanelHidden, "guibacktopright"));
    parts.Add("guibacktopcenter", HangingPanel(320, 58, kTopPanelHidden, "guibacktopcenter"));
    parts.Add("guibuyback", Panel(440, 96, "guibuyback"));
    parts.Add("guibuytooltip", Panel(230, 120, "guibuytooltip"));
    for (const char* prefix : {"mapbtn", "mapwide"}) {
        const bool wide = prefix[3] == 'w';
        const int w = wide ? 170 : 124, h = wide ? 50 : 42;
        const char* suffix[] = {"", "hover", "down"};
        for (int s = 0; s < 3; ++s)
            parts.Add(std::string(prefix) + suffix[s], ButtonPicture(w, h, ButtonState(s), {}, Rng::HashName(prefix)));
    }
    parts.Add("mapslot", SlotPicture(86, false));
    parts.Add("mapslothover", SlotPicture(86, true));
    parts.Add("maptrophy", TrophyButton(false));
    parts.Add("maptrophyhover", TrophyButton(true));
    parts.Add("mapclose", CloseButton(false));
    parts.Add("mapclosehover", CloseButton(true));
    parts.Add("valid", CheckMarkPicture(30));
    parts.Add("mapcoin", CoinPicture(26, 0));
    parts.Add("satisfygaugeglass", GaugeGlass());
    parts.Add("arrowblue", ArrowPicture());
    parts.Add("mapstar", StarSparkle());
    parts.Add("logoback", LogoBanner(600, 170));
    for (const char* c = kTitleLetters; *c; ++c) {
        parts.Add(std::string(1, *c), Letter(*c, false));
        parts.Add(std::string(1, *c) + "s", Letter(*c, true));
    }
    parts.Pin("satisfygauge", GaugeLiquid(), 512, 993);
    ok &= parts.Write(tree, "data/gfx/map/parts.png", scene, "map_parts");

    // Elements.
    for (int i = 0; i < kShopThings; ++i) {
        scene.ImageElement("shop" + TwoDigits(i), "shop" + TwoDigits(i));
        if (ReplacesRuin(i)) scene.ImageElement("ruin" + TwoDigits(i), "ruin" + TwoDigits(i));
    }
    for (const char* name : {"guibackleft", "guibackright", "guibacktopleft", "guibacktopright", "guibacktopcenter",
             "guibuyback", "guibuytooltip", "mapbtnhover", "mapbtndown", "mapwidehover", "mapwidedown", "mapslothover",
             "maptrophyhover", "mapclosehover", "valid", "mapcoin", "satisfygaugeglass", "satisfygauge", "arrowblue",
             "logoback"})
        scene.ImageElement(name, name);
    for (const char* c = kTitleLetters; *c; ++c) {
        scene.ImageElement(std::string(1, *c), std::string(1, *c));
        scene.ImageElement(std::string(1, *c) + "s", std::string(1, *c) + "s");
    }
    scene.ImageElement("mapstar", "mapstar", {}, 2);
    ParticleSettings stars;
    stars.source = "mapstar";
    stars.directionX = 0;
    stars.directionY = 1.2;
    stars.lifetime = 700;
    stars.emitterDelay = 40;
    stars.particleSize = 0.8;
    stars.emitterAngle = 180;
    stars.boxX = 60;
    stars.boxY = 40;
    stars.sizeVariation = 0.5;
    stars.rotationVariation = 3;
    scene.ParticleElement("starspart", stars);

    Level& level = scene.AddLevel("map");
    level.Add("background", "valley").Layer(0).NoBody();
    // The restored things, their ruins, on the valley.
    for (int i = 0; i < kShopThings; ++i) {
        const MapSpot spot = ShopSpot(i);
        const double x = spot.x - 512, y = 384 - spot.y;
        if (ReplacesRuin(i)) level.Add("ruin" + TwoDigits(i), "ruin" + TwoDigits(i)).At(x, y).Layer(1).NoBody();
        level.Add("shop" + TwoDigits(i), "shop" + TwoDigits(i)).At(x, y).Layer(2).NoBody();
    }

    // The title logo, its letters and their shadows, written where they stand on the screen.
    level.Add("logoback", "logoback").At(0, 250).Layer(5).NoBody();
    const int letters = 8;
    for (int i = 0; i < letters; ++i) {
        const std::string c(1, kTitleLetters[i]);
        // A word's gap before the II.
        const double x = -232 + i * 62.0 + (i == 7 ? 40 : 0), y = 256;
        level.Add(c + "s", c + "s").At(x + 4, y - 5).Layer(5).Color(120, 255, 255, 255).NoBody();
        level.Add(c, c).At(x, y).Layer(6).NoBody();
    }

    auto fileButton = [&](const Button& b, const char* hover, const char* down, const char* parent, int layer) {
        scene.ImageElement(b.name, b.picture, ShapeBox{b.halfW, b.halfH});
        LevelElement& e = level.Add(b.name, b.name).At(b.x, b.y).Layer(layer);
        if (parent) e.Parent(parent);
        Behavior& behavior = e.Add("button");
        behavior.Param("hoverelement", hover);
        if (down) behavior.Param("clickedelement", down);
        if (b.label) behavior.Param("labelcode", b.label).Param("fontname", "hobo14").Param("offsety", "-3");
        behavior.Param("fadespeed", "20");
    };

    // Side panels, out of view below the screen; their buttons written where they stand on them.
    level.Add("guibackleft", "guibackleft").At(-350, -450).Layer(5).NoBody();
    fileButton({"btnoption", "mapbtn", -418, -440, "options", 62, 21}, "mapbtnhover", "mapbtndown", nullptr, 6);
    fileButton({"btnexit", "mapbtn", -282, -440, "quit", 62, 21}, "mapbtnhover", "mapbtndown", nullptr, 6);
    level.Add("guibackright", "guibackright").At(379, -450).Layer(5).NoBody();
    fileButton({"btnplay", "mapwide", 379, -440, "mapplay", 85, 25}, "mapwidehover", "mapwidedown", nullptr, 6);

    // The shop row, below the screen until the map slides it up.
    level.Add("guibuyback", "guibuyback").At(16, -470).Layer(4).NoBody();
    for (int s = 1; s <= 4; ++s) {
        const double x = s * 99.0 - 231;
        const std::string slot = "shopitem" + std::to_string(s);
        scene.ImageElement(slot, "mapslot", ShapeBox{40, 40});
        LevelElement& e = level.Add(slot, slot).At(x, -470).Layer(5);
        e.Add("button").Param("hoverelement", "mapslothover").Param("fadespeed", "20");
        level.Add("ico" + std::to_string(s), "ico" + std::to_string(s)).At(x, -470).Layer(6).NoBody();
        level.Add("valid" + std::to_string(s), "valid").At(x + 26, -496).Layer(7).NoBody();
    }

    // The buy tooltip, hidden off the screen until a slot is clicked.
    level.Add("guibuytooltip", "guibuytooltip").At(-132, -800).Layer(6).NoBody();
    fileButton(
        {"guibuyclose", "mapclose", -132 + 98, -800 + 44, nullptr, 13, 13}, "mapclosehover", nullptr, nullptr, 6);
    fileButton({"btnbuy", "mapbtn", -132, -827, "mapbuy", 62, 21}, "mapbtnhover", "mapbtndown", nullptr, 6);
    fileButton({"btnnobuy", "mapbtn", -132, -1000, "mapnobuy", 62, 21}, "mapbtnhover", "mapbtndown", nullptr, 6);
    level.Add("buymoneyico", "mapcoin").At(-132 - 20, -800 + 8).Layer(7).NoBody();

    // Heads-up panels above the screen; the map slides them down.
    level.Add("guibacktopleft", "guibacktopleft").At(-378, 416).Layer(5).NoBody();
    // An element the file hangs on a parent is placed in the parent's frame.
    level.Add("topcoin", "mapcoin").At(-62, 2).Layer(6).Parent("guibacktopleft").NoBody();
    level.Add("guibacktopright", "guibacktopright").At(347, 416).Layer(5).NoBody();
    level.Add("guibacktopcenter", "guibacktopcenter").At(0, 425).Layer(5).NoBody();
    fileButton({"btnachieve", "maptrophy", -124, 425, nullptr, 26, 26}, "maptrophyhover", nullptr, nullptr, 6);
    level.Add("satisfygauge", "satisfygauge").At(-43, 425).Layer(6).NoBody();
    level.Add("satisfygaugeglass", "satisfygaugeglass").At(-43, 425).Layer(7).NoBody();

    ok &= tree.WriteText("map.xml", scene.Text());
    return ok;
}
