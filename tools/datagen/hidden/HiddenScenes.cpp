// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The hidden-object screens: hidden1.xml to hidden4.xml, three pictures each (levels 0, 1 and 2). Each
// picture is a cluttered room or place of the valley, drawn here, with more than twenty objects to find
// on layers 1 and 3 (so each visit lists a different fifteen) and a few foreground props on layer 2
// that partly cover some of them. Every object is placed where at least half of it shows (measured on
// the drawn pictures), above the list panel, and gets an octagon around its outline as its body.
//
// The panel slides up to y -300 (its centre): a full-width wooden bar whose top edge stands at y -294,
// with a raised tab on the left for the hint (which lands on (-390, -340), where the hint's fire
// starts) and the menu button, and one on the right for the money, where the coins fly (400, -290).
#include "Modules.h"
#include "common/Atlas.h"
#include "common/DataTree.h"
#include "common/Effects.h"
#include "common/Noise.h"
#include "common/Rng.h"
#include "common/SceneFile.h"
#include "common/Shapes.h"
#include "common/TextArt.h"
#include "common/Wood.h"
#include "fonts/FontSet.h"
#include "gui/Icons.h"
#include "gui/Widgets.h"
#include "hidden/HiddenObjects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kW = 1024, kH = 768;
const char* const kDisplayFace = "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf";
// The banner's words in a rounded face: the script's capital A reads as "fl" at banner size.
const char* const kBannerFace = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
const Rgba kInk = Hex("#3a1d0c");

enum class Place { Study, Library, Laboratory, Market, Kitchen, Tavern, Cellar, Attic, Workshop, Garden, Greenhouse, Glade };

struct Theme {
    const char* file;
    int level;
    Place place;
    const char* wall;
    const char* wallDark;
    const char* floor;
    std::vector<const char*> objects;
};

const std::vector<Theme>& Themes() {
    static const std::vector<Theme> themes = {
        {"hidden1.xml", 0, Place::Study, "#4a6a5a", "#2a3a32", "#7a4a2a",
         {"hidteapot", "hidkey", "hidcandle", "hidbook", "hidpotion", "hidapple", "hidmushroom", "hidbell",
          "hidhat", "hidscroll", "hidfeather", "hidcrystal", "hidhourglass", "hidspoon", "hidring", "hidstar",
          "hidmoon", "hidlantern", "hidmagnifier", "hidsock", "hiddice", "hidclock", "hidpipe", "hidumbrella"}},
        {"hidden1.xml", 1, Place::Library, "#6a3a3a", "#3a1a1a", "#6a4424",
         {"hidbook", "hidkey", "hidcandle", "hidfeather", "hidscroll", "hidmagnifier", "hidpipe", "hidglove",
          "hidmug", "hidclock", "hidhourglass", "hidstar", "hidmoon", "hidcoin", "hidring", "hidapple",
          "hidpear", "hidbell", "hidthimble", "hidvase", "hiddice", "hidhat", "hidlantern", "hidleaf"}},
        {"hidden1.xml", 2, Place::Laboratory, "#4a4a6a", "#24243a", "#5a4a3a",
         {"hidpotion", "hidbottle", "hidcrystal", "hidmushroom", "hidfeather", "hidhourglass", "hidstar",
          "hidmoon", "hidcandle", "hidspoon", "hidkey", "hidscroll", "hidheart", "hidegg", "hidacorn",
          "hidshell", "hidring", "hidmagnifier", "hidlantern", "hidhat", "hidbell", "hidcoin", "hidsnail", "hidleaf"}},
        {"hidden2.xml", 0, Place::Market, "#8ab0d0", "#d8e8f0", "#a89070",
         {"hidapple", "hidpear", "hidcheese", "hidfish", "hidcarrot", "hidpumpkin", "hidcherries", "hidegg",
          "hidflower", "hidbucket", "hidvase", "hidumbrella", "hidcoin", "hidbell", "hidboot", "hidsock",
          "hidmug", "hidhammer", "hidhorseshoe", "hidlantern", "hidshell", "hidbroom", "hidkey", "hidteapot"}},
        {"hidden2.xml", 1, Place::Kitchen, "#c8a868", "#8a6a3a", "#8a5a3a",
         {"hidteapot", "hidmug", "hidspoon", "hidcheese", "hidfish", "hidcarrot", "hidapple", "hidpear",
          "hidegg", "hidcherries", "hidpumpkin", "hidbottle", "hidbucket", "hidbroom", "hidcandle", "hidclock",
          "hidvase", "hidglove", "hidmushroom", "hidkey", "hidbell", "hidlantern", "hidthimble", "hidheart"}},
        {"hidden2.xml", 2, Place::Tavern, "#7a5a3a", "#3a2414", "#5a3a20",
         {"hidmug", "hidbottle", "hidcandle", "hidcoin", "hiddice", "hidpipe", "hidcheese", "hidapple",
          "hidfish", "hidhorseshoe", "hidboot", "hidhat", "hidlantern", "hidbell", "hidkey", "hidclock",
          "hidsock", "hidglove", "hidscroll", "hidteapot", "hidspoon", "hidring", "hidheart", "hidstar"}},
        {"hidden3.xml", 0, Place::Cellar, "#6a6a6a", "#2a2a2e", "#4a3e34",
         {"hidbottle", "hidcandle", "hidlantern", "hidcheese", "hidapple", "hidpumpkin", "hidbucket",
          "hidbroom", "hidmushroom", "hidsnail", "hidkey", "hidhammer", "hidhorseshoe", "hidboot", "hidcoin",
          "hidegg", "hidmug", "hidspoon", "hidbell", "hiddice", "hidglove", "hidacorn", "hidvase", "hidring"}},
        {"hidden3.xml", 1, Place::Attic, "#9a7a5a", "#5a402a", "#7a5a3a",
         {"hidumbrella", "hidboot", "hidsock", "hidglove", "hidhat", "hidclock", "hidlantern", "hidbook",
          "hidscroll", "hidfeather", "hidvase", "hiddice", "hidbell", "hidkey", "hidcandle", "hidteapot",
          "hidmagnifier", "hidthimble", "hidshell", "hidhorseshoe", "hidcoin", "hidbroom", "hidstar", "hidmoon"}},
        {"hidden3.xml", 2, Place::Workshop, "#7a6a50", "#3e3424", "#6a5030",
         {"hidhammer", "hidbucket", "hidcan", "hidhorseshoe", "hidkey", "hidlantern", "hidboot", "hidglove",
          "hidbroom", "hidmug", "hidclock", "hidbell", "hidthimble", "hidspoon", "hidcoin", "hidpipe",
          "hidbottle", "hidcandle", "hidscroll", "hidmagnifier", "hidacorn", "hidapple", "hiddice", "hidstar"}},
        {"hidden4.xml", 0, Place::Garden, "#9ac8e8", "#f0f4e0", "#5a9a3a",
         {"hidflower", "hidbutterfly", "hidsnail", "hidcan", "hidbucket", "hidcarrot", "hidpumpkin", "hidapple",
          "hidpear", "hidcherries", "hidleaf", "hidacorn", "hidmushroom", "hidegg", "hidglove", "hidboot",
          "hidumbrella", "hidhat", "hidbell", "hidkey", "hidhorseshoe", "hidheart", "hidbroom", "hidmug"}},
        {"hidden4.xml", 1, Place::Greenhouse, "#b8d8c8", "#e0f0e8", "#8a6a4a",
         {"hidflower", "hidleaf", "hidcan", "hidbucket", "hidglove", "hidsnail", "hidbutterfly", "hidmushroom",
          "hidcarrot", "hidpear", "hidapple", "hidcherries", "hidpumpkin", "hidacorn", "hidvase", "hidegg",
          "hidpotion", "hidbottle", "hidkey", "hidhourglass", "hidspoon", "hidumbrella", "hidshell", "hidfeather"}},
        {"hidden4.xml", 2, Place::Glade, "#7aa8c8", "#d8e8c0", "#4a7a2a",
         {"hidmushroom", "hidacorn", "hidleaf", "hidbutterfly", "hidsnail", "hidflower", "hidfeather", "hidegg",
          "hidapple", "hidcherries", "hidpear", "hidstar", "hidmoon", "hidcrystal", "hidhat", "hidlantern",
          "hidkey", "hidring", "hidbell", "hidhorseshoe", "hidshell", "hidcoin", "hidboot", "hidheart"}},
    };
    return themes;
}

bool Outdoor(Place p) { return p == Place::Market || p == Place::Garden || p == Place::Glade; }

void Fill(cairo_t* cr, const Rgba& c) {
    SetSource(cr, c);
    cairo_fill(cr);
}
// Fills the current path with the source set and outlines it in ink.
void Outline(cairo_t* cr, double width) {
    cairo_fill_preserve(cr);
    SetSource(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}
void FillOutlined(cairo_t* cr, const Rgba& c, double width = 2.5) {
    SetSource(cr, c);
    Outline(cr, width);
}

// ---- Backgrounds -------------------------------------------------------------------------------

void WallPattern(cairo_t* cr, const Theme& t, Rng& rng) {
    const Rgba wall = Hex(t.wall), dark = Hex(t.wallDark);
    VerticalGradient(cr, 0, 470, Mix(wall, Hex("#ffffff"), 0.08), dark);
    cairo_rectangle(cr, 0, 0, kW, 470);
    cairo_fill(cr);
    switch (t.place) {
    case Place::Cellar:
    case Place::Workshop:
        for (int row = 0; row < 12; ++row)
            for (int col = -1; col < 14; ++col) {
                const double x = col * 80 + (row % 2) * 40 + rng.Range(-4, 4), y = row * 40;
                RoundedRectPath(cr, x + 3, y + 3, 74, 34, 8);
                SetSource(cr, Mix(Mix(wall, dark, rng.Range(0.1, 0.6)), Hex("#ffffff"), rng.Range(0, 0.12)));
                cairo_fill_preserve(cr);
                cairo_set_source_rgba(cr, 0.1, 0.07, 0.05, 0.5);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
        break;
    case Place::Attic:
    case Place::Tavern:
        for (int x = 0; x < kW; x += 64) {
            cairo_rectangle(cr, x, 0, 62, 470);
            SetSource(cr, Mix(wall, dark, rng.Range(0.0, 0.45)));
            cairo_fill(cr);
            cairo_rectangle(cr, x + 62, 0, 2, 470);
            cairo_set_source_rgba(cr, 0.1, 0.05, 0.02, 0.6);
            cairo_fill(cr);
        }
        break;
    case Place::Library:
    case Place::Kitchen:
        for (int x = 0; x < kW; x += 48) {
            cairo_rectangle(cr, x, 0, 22, 470);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.07);
            cairo_fill(cr);
        }
        break;
    default:
        for (int y = 20; y < 470; y += 52)
            for (int x = ((y / 52) % 2) * 30; x < kW; x += 60) {
                cairo_move_to(cr, x, y - 10);
                cairo_line_to(cr, x + 7, y);
                cairo_line_to(cr, x, y + 10);
                cairo_line_to(cr, x - 7, y);
                cairo_close_path(cr);
                cairo_set_source_rgba(cr, 1, 0.95, 0.7, 0.12);
                cairo_fill(cr);
            }
        break;
    }
}

void Floor(cairo_t* cr, const Theme& t, Rng& rng) {
    const Rgba floor = Hex(t.floor);
    cairo_rectangle(cr, 0, 450, kW, kH - 450);
    VerticalGradient(cr, 450, kH, Mix(floor, Hex("#000000"), 0.25), floor);
    cairo_fill(cr);
    for (double y = 470; y < kH; y += 22 + (y - 450) * 0.12) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
        cairo_set_source_rgba(cr, 0.1, 0.05, 0.02, 0.45);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int k = 0; k < 5; ++k) {
            const double x = rng.Range(0, kW);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 20 + (y - 450) * 0.1);
            cairo_stroke(cr);
        }
    }
    // The skirting board between wall and floor.
    cairo_rectangle(cr, 0, 440, kW, 20);
    VerticalGradient(cr, 440, 460, Mix(floor, Hex("#ffffff"), 0.15), Mix(floor, Hex("#000000"), 0.4));
    cairo_fill(cr);
}

void Window(cairo_t* cr, double x, double y, double w, double h, bool night, const Rgba& curtain) {
    RoundedRectPath(cr, x - 10, y - 10, w + 20, h + 20, 6);
    FillOutlined(cr, Hex("#6a4424"));
    cairo_rectangle(cr, x, y, w, h);
    VerticalGradient(cr, y, y + h, night ? Hex("#2a2a6a") : Hex("#7ab8e8"), night ? Hex("#d88a6a") : Hex("#e8f0d8"));
    cairo_fill(cr);
    CirclePath(cr, x + w * 0.7, y + h * 0.25, 22);
    Fill(cr, night ? Hex("#fff8d0") : Hex("#fff0a0"));
    cairo_move_to(cr, x, y + h);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.6, x + w * 0.6, y + h * 0.8, x + w, y + h * 0.7);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    Fill(cr, night ? Hex("#2a3a3a") : Hex("#6a9a4a"));
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    SetSource(cr, Hex("#6a4424"));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    for (int side = 0; side < 2; ++side) {
        const double cx = side ? x + w + 4 : x - 44;
        cairo_move_to(cr, cx, y - 24);
        cairo_line_to(cr, cx + 40, y - 24);
        cairo_curve_to(cr, cx + (side ? 10 : 30), y + h * 0.5, cx + 40, y + h, cx + 40, y + h + 30);
        cairo_line_to(cr, cx, y + h + 30);
        cairo_close_path(cr);
        VerticalGradient(cr, y, y + h, curtain, Mix(curtain, Hex("#000000"), 0.4));
        Outline(cr, 2.5);
        for (int f = 1; f < 4; ++f) {
            cairo_move_to(cr, cx + f * 10, y - 20);
            cairo_line_to(cr, cx + f * 10, y + h + 26);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    }
}

void Bookcase(cairo_t* cr, double x, double y, double w, double h, Rng& rng) {
    RoundedRectPath(cr, x, y, w, h, 4);
    FillOutlined(cr, Hex("#5a3418"), 3);
    const int shelves = 4;
    const double sh = (h - 20) / shelves;
    for (int s = 0; s < shelves; ++s) {
        const double top = y + 10 + s * sh;
        cairo_rectangle(cr, x + 10, top, w - 20, sh - 10);
        Fill(cr, Hex("#2a1608"));
        double bx = x + 12;
        while (bx < x + w - 24) {
            const double bw = rng.Range(10, 20), bh = rng.Range(sh * 0.55, sh - 14);
            cairo_rectangle(cr, bx, top + sh - 10 - bh, bw, bh);
            const Rgba spines[] = {Hex("#7a2a2a"), Hex("#2a4a7a"), Hex("#3a6a3a"), Hex("#8a6a2a"), Hex("#5a3a6a")};
            SetSource(cr, Mix(spines[rng.Int(0, 4)], Hex("#000000"), rng.Range(0.1, 0.4)));
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 0.1, 0.05, 0.02, 0.7);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            cairo_rectangle(cr, bx + 2, top + sh - 10 - bh * 0.8, bw - 4, 3);
            cairo_set_source_rgba(cr, 0.9, 0.75, 0.3, 0.6);
            cairo_fill(cr);
            bx += bw + rng.Range(0, 3);
        }
        cairo_rectangle(cr, x + 6, top + sh - 12, w - 12, 8);
        FillOutlined(cr, Hex("#7a4a24"), 2);
    }
}

void Table(cairo_t* cr, double x, double y, double w, const Rgba& cloth) {
    for (double lx : {x + 20, x + w - 36}) {
        cairo_rectangle(cr, lx, y + 60, 16, 120);
        FillOutlined(cr, Hex("#5a3418"));
    }
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w + 20, y + 90);
    cairo_curve_to(cr, x + w * 0.7, y + 100, x + w * 0.3, y + 80, x - 20, y + 90);
    cairo_close_path(cr);
    VerticalGradient(cr, y, y + 100, Mix(cloth, Hex("#ffffff"), 0.2), Mix(cloth, Hex("#000000"), 0.2));
    Outline(cr, 2.5);
}

void Shelf(cairo_t* cr, double x, double y, double w, Rng& rng) {
    cairo_rectangle(cr, x, y, w, 12);
    FillOutlined(cr, Hex("#7a4a24"));
    for (double bx = x + 10; bx < x + w - 30; bx += rng.Range(34, 50)) {
        const double bh = rng.Range(30, 56);
        RoundedRectPath(cr, bx, y - bh, 22, bh, 6);
        cairo_set_source_rgba(cr, rng.Range(0.2, 0.6), rng.Range(0.3, 0.6), rng.Range(0.3, 0.6), 0.75);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.1, 0.05, 0.02, 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void Frame(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x - 12, y - 12, w + 24, h + 24);
    FillOutlined(cr, Hex("#c8982a"), 3);
    cairo_rectangle(cr, x, y, w, h);
    VerticalGradient(cr, y, y + h, Hex("#a8c8e0"), Hex("#e8e0c0"));
    cairo_fill(cr);
    cairo_move_to(cr, x, y + h);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.4, x + w * 0.6, y + h * 0.6, x + w, y + h * 0.5);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    Fill(cr, Hex("#5a8a3a"));
}

void Barrel(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x - 40 * s, y - 60 * s);
    cairo_curve_to(cr, x - 56 * s, y, x - 56 * s, y, x - 40 * s, y + 60 * s);
    cairo_line_to(cr, x + 40 * s, y + 60 * s);
    cairo_curve_to(cr, x + 56 * s, y, x + 56 * s, y, x + 40 * s, y - 60 * s);
    cairo_close_path(cr);
    FillOutlined(cr, Hex("#8a5a2a"), 3);
    for (double dy : {-40.0, 40.0}) {
        cairo_move_to(cr, x - 48 * s, y + dy * s);
        cairo_line_to(cr, x + 48 * s, y + dy * s);
        SetSource(cr, Hex("#4a4a52"));
        cairo_set_line_width(cr, 6 * s);
        cairo_stroke(cr);
    }
}

void Sky(cairo_t* cr, const Theme& t, Rng& rng) {
    VerticalGradient(cr, 0, 420, Hex(t.wall), Hex(t.wallDark));
    cairo_paint(cr);
    CirclePath(cr, 820, 90, 46);
    Fill(cr, Hex("#fff4b0"));
    for (int i = 0; i < 5; ++i) {
        const double cx = rng.Range(60, 960), cy = rng.Range(40, 180);
        for (int k = 0; k < 4; ++k) CirclePath(cr, cx + k * 22 - 33, cy + (k % 2) * -10, 20 + (k % 2) * 8);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_fill(cr);
    }
    for (int layer = 0; layer < 2; ++layer) {
        const double base = 300 + layer * 70;
        cairo_move_to(cr, 0, kH);
        for (int x = 0; x <= kW; x += 16)
            cairo_line_to(cr, x, base - 40 * std::sin(x * 0.006 + layer * 2.0 + rng.Range(0, 0.05)));
        cairo_line_to(cr, kW, kH);
        cairo_close_path(cr);
        SetSource(cr, Mix(Hex(t.floor), Hex("#a0b8c8"), layer ? 0.25 : 0.55));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 430, kW, kH - 430);
    VerticalGradient(cr, 430, kH, Hex(t.floor), Mix(Hex(t.floor), Hex("#000000"), 0.3));
    cairo_fill(cr);
}

void Tree(cairo_t* cr, double x, double y, double s, Rng& rng) {
    cairo_rectangle(cr, x - 14 * s, y - 120 * s, 28 * s, 140 * s);
    FillOutlined(cr, Hex("#6a4424"));
    for (int k = 0; k < 7; ++k) {
        CirclePath(cr, x + rng.Range(-70, 70) * s, y - 160 * s + rng.Range(-60, 40) * s, rng.Range(40, 60) * s);
        SetSource(cr, Mix(Hex("#3a7a2a"), Hex("#8ac84a"), rng.Range(0, 0.6)));
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.1, 0.2, 0.05, 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void Stall(cairo_t* cr, double x, double y, double w, const Rgba& awning, Rng& rng) {
    for (double px : {x, x + w - 12}) {
        cairo_rectangle(cr, px, y, 12, 200);
        FillOutlined(cr, Hex("#7a4a24"));
    }
    cairo_rectangle(cr, x - 10, y + 130, w + 20, 70);
    FillOutlined(cr, Hex("#a86a3a"));
    const int stripes = 6;
    for (int i = 0; i < stripes; ++i) {
        cairo_move_to(cr, x - 20 + i * (w + 40) / stripes, y);
        cairo_line_to(cr, x - 20 + (i + 1) * (w + 40) / stripes, y);
        cairo_line_to(cr, x - 20 + (i + 1) * (w + 40) / stripes, y + 30);
        cairo_curve_to(cr, x - 20 + (i + 0.5) * (w + 40) / stripes, y + 44, x - 20 + (i + 0.5) * (w + 40) / stripes,
                       y + 44, x - 20 + i * (w + 40) / stripes, y + 30);
        cairo_close_path(cr);
        FillOutlined(cr, i % 2 ? Hex("#f4ead8") : awning, 2);
    }
    for (int k = 0; k < 8; ++k) {
        CirclePath(cr, x + 20 + rng.Range(0, w - 40), y + 120 + rng.Range(-6, 6), rng.Range(10, 16));
        cairo_set_source_rgba(cr, rng.Range(0.5, 0.9), rng.Range(0.3, 0.7), rng.Range(0.1, 0.3), 0.9);
        cairo_fill(cr);
    }
}

// Things that are not on the list, of kinds the picture never asks for: the room's ordinary mess, so
// the listed objects do not stand out alone (and a decoy can never be mistaken for a listed object).
void Decoys(Picture& p, const Theme& t, Rng& rng, int count) {
    std::vector<const ObjectKind*> kinds;
    for (const ObjectKind& kind : ObjectKinds()) {
        bool listed = false;
        for (const char* code : t.objects) listed |= std::string(code) == kind.code;
        if (!listed) kinds.push_back(&kind);
    }
    if (kinds.empty()) return;
    p.Flush();
    for (int i = 0; i < count; ++i) {
        const ObjectKind& kind = *kinds[static_cast<size_t>(rng.Int(0, static_cast<int>(kinds.size()) - 1))];
        const int size = rng.Int(30, 58);
        const double x = rng.Range(30, kW - 30), y = rng.Range(Outdoor(t.place) ? 220 : 40, kH - 40);
        const uint32_t v = p.Pixels()[static_cast<size_t>(std::clamp(static_cast<int>(y), 0, kH - 1)) * kW +
                                      std::clamp(static_cast<int>(x), 0, kW - 1)];
        const Rgba around{((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0, 1};
        Picture decoy = DrawObject(kind, Mix(Hex(kind.colour), around, 0.45), size);
        cairo_t* cr = p.Cr();
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.Range(-0.8, 0.8));
        cairo_set_source_surface(cr, decoy.Surface(), -decoy.Width() / 2.0, -decoy.Height() / 2.0);
        cairo_paint_with_alpha(cr, 0.85);
        cairo_restore(cr);
    }
}

Picture Background(const Theme& t) {
    Picture p(kW, kH);
    cairo_t* cr = p.Cr();
    Rng rng = Rng::ForName(std::string(t.file) + std::to_string(t.level) + " room");
    const Rgba accent = Mix(Hex(t.wall), Hex("#c83a2a"), 0.6);
    if (Outdoor(t.place)) {
        Sky(cr, t, rng);
        if (t.place == Place::Market) {
            Stall(cr, 60, 220, 300, Hex("#c83a3a"), rng);
            Stall(cr, 620, 230, 330, Hex("#3a6ac8"), rng);
            Barrel(cr, 480, 380, 0.8);
        } else {
            Tree(cr, 110, 420, 1.3, rng);
            Tree(cr, 900, 400, 1.1, rng);
            if (t.place == Place::Garden) {
                for (int x = 0; x < kW; x += 44) {
                    cairo_rectangle(cr, x, 380, 14, 80);
                    FillOutlined(cr, Hex("#e8dcc0"), 2);
                }
                cairo_rectangle(cr, 0, 400, kW, 10);
                FillOutlined(cr, Hex("#e8dcc0"), 2);
            } else {
                Tree(cr, 520, 340, 0.8, rng);
            }
        }
        cairo_move_to(cr, 420, kH);
        cairo_curve_to(cr, 460, 600, 560, 520, 520, 440);
        cairo_line_to(cr, 560, 440);
        cairo_curve_to(cr, 620, 520, 600, 640, 680, kH);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 0.85, 0.75, 0.55, 0.8);
        cairo_fill(cr);
        for (int i = 0; i < 260; ++i) {
            const double x = rng.Range(0, kW), y = rng.Range(440, kH);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + rng.Range(-5, 5), y - rng.Range(8, 18));
            cairo_set_source_rgba(cr, 0.15, rng.Range(0.35, 0.6), 0.12, 0.7);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 90; ++i) {
            CirclePath(cr, rng.Range(0, kW), rng.Range(450, kH), rng.Range(3, 6));
            const Rgba petals[] = {Hex("#f8f0f0"), Hex("#f0c830"), Hex("#e86aa0"), Hex("#a070e0")};
            SetSource(cr, petals[rng.Int(0, 3)]);
            cairo_fill(cr);
        }
    } else {
        WallPattern(cr, t, rng);
        Floor(cr, t, rng);
        const bool night = t.place == Place::Study || t.place == Place::Laboratory || t.place == Place::Tavern;
        if (t.place != Place::Cellar) Window(cr, 90, 70, 190, 250, night, accent);
        else Barrel(cr, 160, 360, 1.2);
        if (t.place == Place::Study || t.place == Place::Library || t.place == Place::Attic)
            Bookcase(cr, 730, 40, 270, 420, rng);
        else
            Shelf(cr, 720, 200, 280, rng), Shelf(cr, 720, 330, 280, rng);
        Frame(cr, 420, 70, 200, 140);
        Shelf(cr, 380, 320, 300, rng);
        Table(cr, 330, 470, 360, Mix(Hex("#f4ead8"), accent, 0.25));
        EllipsePath(cr, 512, 690, 330, 60);
        cairo_set_source_rgba(cr, accent.r, accent.g, accent.b, 0.85);
        cairo_fill_preserve(cr);
        SetSource(cr, Hex("#e8c050"));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    Decoys(p, t, rng, 44);
    // Grain and a soft vignette: the painted paper look of the storybook.
    Noise noise(Rng::HashName(std::string(t.file) + std::to_string(t.level) + " grain"));
    p.Flush();
    uint32_t* px = p.Pixels();
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint32_t& v = px[static_cast<size_t>(y) * kW + x];
            const double n = noise.Fractal(x * 0.05, y * 0.05, 3) * 0.07 + noise.Sample(x * 0.9, y * 0.9) * 0.025;
            const double dx = (x - kW / 2.0) / (kW / 2.0), dy = (y - kH / 2.0) / (kH / 2.0);
            const double f = std::clamp(1.0 + n - 0.28 * (dx * dx + dy * dy) * 0.8, 0.0, 1.3);
            auto ch = [&](int shift) {
                return static_cast<uint32_t>(std::clamp(((v >> shift) & 0xFF) * f, 0.0, 255.0)) << shift;
            };
            v = 0xFF000000u | ch(16) | ch(8) | ch(0);
        }
    p.MarkDirty();
    return p;
}

// ---- Foreground props (layer 2) -----------------------------------------------------------------

struct Prop {
    std::string name;
    Picture picture;
    double x, y;  // world centre
};

Picture Fern(Rng& rng) {
    Picture p(230, 260);
    cairo_t* cr = p.Cr();
    for (int k = 0; k < 11; ++k) {
        const double a = -M_PI / 2 + rng.Range(-1.2, 1.2);
        LeafPath(cr, 115, 200, a, rng.Range(120, 170), rng.Range(26, 36));
        SetSource(cr, Mix(Hex("#2a6a2a"), Hex("#7ab84a"), rng.Range(0, 0.7)));
        Outline(cr, 2);
    }
    cairo_move_to(cr, 60, 190);
    cairo_line_to(cr, 170, 190);
    cairo_line_to(cr, 155, 258);
    cairo_line_to(cr, 75, 258);
    cairo_close_path(cr);
    FillOutlined(cr, Hex("#b8602a"), 3);
    return p;
}
Picture Drape(const Rgba& c) {
    Picture p(200, 300);
    cairo_t* cr = p.Cr();
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 200, 0);
    cairo_curve_to(cr, 120, 80, 60, 160, 20, 300);
    cairo_line_to(cr, 0, 300);
    cairo_close_path(cr);
    VerticalGradient(cr, 0, 300, c, Mix(c, Hex("#000000"), 0.45));
    Outline(cr, 3);
    for (int f = 1; f < 5; ++f) {
        cairo_move_to(cr, f * 36, 0);
        cairo_curve_to(cr, f * 28, 80, f * 16, 160, f * 4, 290);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.2);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    return p;
}
Picture BookStack(Rng& rng) {
    Picture p(200, 130);
    cairo_t* cr = p.Cr();
    for (int k = 0; k < 4; ++k) {
        const double y = 100 - k * 30, x = 10 + rng.Range(-8, 8);
        RoundedRectPath(cr, x, y, 180 - k * 10, 28, 4);
        const Rgba colours[] = {Hex("#7a2a2a"), Hex("#2a4a7a"), Hex("#3a6a3a"), Hex("#8a6a2a")};
        FillOutlined(cr, colours[k % 4], 2.5);
        cairo_rectangle(cr, x + 8, y + 6, 150 - k * 10, 4);
        cairo_set_source_rgba(cr, 0.95, 0.8, 0.3, 0.7);
        cairo_fill(cr);
    }
    return p;
}
Picture Bush(Rng& rng) {
    Picture p(260, 170);
    cairo_t* cr = p.Cr();
    for (int k = 0; k < 9; ++k) {
        CirclePath(cr, rng.Range(50, 210), rng.Range(70, 120), rng.Range(36, 54));
        SetSource(cr, Mix(Hex("#2a5a22"), Hex("#6aa83a"), rng.Range(0, 0.7)));
        Outline(cr, 2);
    }
    for (int k = 0; k < 12; ++k) {
        CirclePath(cr, rng.Range(40, 220), rng.Range(50, 140), 5);
        Fill(cr, Hex("#e84a5a"));
    }
    return p;
}
Picture Branch(Rng& rng) {
    Picture p(360, 200);
    cairo_t* cr = p.Cr();
    cairo_move_to(cr, 360, 20);
    cairo_curve_to(cr, 250, 40, 150, 90, 20, 150);
    SetSource(cr, kInk);
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    cairo_move_to(cr, 360, 20);
    cairo_curve_to(cr, 250, 40, 150, 90, 20, 150);
    SetSource(cr, Hex("#6a4424"));
    cairo_set_line_width(cr, 11);
    cairo_stroke(cr);
    for (int k = 0; k < 16; ++k) {
        const double t = rng.Range(0.05, 0.95);
        const double x = 360 - t * 340, y = 20 + t * 130;
        LeafPath(cr, x, y, rng.Range(0, 2 * M_PI), rng.Range(40, 60), rng.Range(18, 26));
        SetSource(cr, Mix(Hex("#3a7a2a"), Hex("#9ac84a"), rng.Range(0, 0.7)));
        Outline(cr, 2);
    }
    return p;
}

std::vector<Prop> Props(const Theme& t) {
    Rng rng = Rng::ForName(std::string(t.file) + std::to_string(t.level) + " props");
    std::vector<Prop> props;
    const bool left = t.level % 2 == 0;
    if (Outdoor(t.place)) {
        props.push_back({"bush", Bush(rng), left ? -360.0 : 330.0, -190.0});
        props.push_back({"branch", Branch(rng), left ? 340.0 : -340.0, 290.0});
        props.push_back({"bush2", Bush(rng), left ? 250.0 : -240.0, -200.0});
    } else {
        props.push_back({"fern", Fern(rng), left ? -400.0 : 400.0, -150.0});
        props.push_back({"drape", Drape(Mix(Hex(t.wall), Hex("#a02a3a"), 0.7)), left ? 420.0 : -420.0, 230.0});
        props.push_back({"books", BookStack(rng), left ? 300.0 : -300.0, -210.0});
    }
    return props;
}

// ---- Placing the objects ------------------------------------------------------------------------

struct Placed {
    const ObjectKind* kind;
    Picture picture;
    double x, y, degrees;  // world centre and turn
    int layer;
    double radius;
    double visible;
};

// Fraction of the object's opaque pixels that no foreground prop covers, for the object at (x, y)
// turned by `degrees` (counter-clockwise), against the props' alpha in picture pixels.
double VisibleShare(Picture& object, double x, double y, double degrees, const std::vector<float>& cover) {
    object.Flush();
    const uint32_t* px = object.Pixels();
    const int w = object.Width(), h = object.Height();
    const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    int total = 0, seen = 0;
    for (int py = 0; py < h; py += 2)
        for (int pxx = 0; pxx < w; pxx += 2) {
            if ((px[static_cast<size_t>(py) * w + pxx] >> 24) < 128) continue;
            const double lx = pxx - w / 2.0, ly = h / 2.0 - py;
            const double wx = x + lx * c - ly * s, wy = y + lx * s + ly * c;
            const int ix = static_cast<int>(wx + kW / 2.0), iy = static_cast<int>(kH / 2.0 - wy);
            ++total;
            if (ix < 0 || iy < 0 || ix >= kW || iy >= kH) continue;
            if (cover[static_cast<size_t>(iy) * kW + ix] < 0.5f) ++seen;
        }
    return total ? static_cast<double>(seen) / total : 0.0;
}

// Whether the disc of radius r at (x, y) keeps clear of the panel, its tabs and the screen's edges.
bool ClearOfPanel(double x, double y, double r) {
    if (x - r < -505 || x + r > 505 || y + r > 378) return false;
    const double bottom = y - r;
    if (bottom < -272) return false;
    if (x - r < -170 && bottom < -224) return false;  // the hint and menu tab
    if (x + r > 320 && bottom < -250) return false;   // the money tab
    return true;
}

std::vector<Placed> PlaceObjects(const Theme& t, Picture& back, const std::vector<float>& cover,
                                 const std::vector<float>& hulls) {
    Rng rng = Rng::ForName(std::string(t.file) + std::to_string(t.level) + " objects");
    back.Flush();
    const uint32_t* bp = back.Pixels();
    std::vector<Placed> placed;
    for (size_t i = 0; i < t.objects.size(); ++i) {
        const ObjectKind* kind = FindObjectKind(t.objects[i]);
        if (!kind) continue;
        const int size = rng.Int(42, 70);
        const int layer = i % 3 == 2 ? 3 : 1;  // most lie behind the props' plane
        const double radius = size * 0.55;
        // The shape is the same in every colour: it is measured once, coloured once placed.
        Picture shape = DrawObject(*kind, Hex(kind->colour), size);
        for (int attempt = 0; attempt < 400; ++attempt) {
            // Out of doors things lie about the ground and hang in the trees, not in the sky.
            const double x = rng.Range(-480, 480), y = rng.Range(-250, Outdoor(t.place) ? 170 : 350);
            const double degrees = rng.Chance(0.3) ? 0.0 : rng.Range(-40, 40);
            if (!ClearOfPanel(x, y, radius)) continue;
            bool apart = true;
            for (const Placed& other : placed)
                if (std::hypot(other.x - x, other.y - y) < (other.radius + radius) * 0.95) apart = false;
            if (!apart) continue;
            // At least 60 % of the object shows; and 40 % against the props' bodies, which is what
            // the data checker can measure without the pictures.
            const double visible = layer == 3 ? 1.0 : VisibleShare(shape, x, y, degrees, cover);
            if (visible < 0.6 || (layer != 3 && VisibleShare(shape, x, y, degrees, hulls) < 0.4)) continue;
            // Take on a little of the colour around, so the object sits in the picture.
            const int ix = std::clamp(static_cast<int>(x + kW / 2.0), 0, kW - 1);
            const int iy = std::clamp(static_cast<int>(kH / 2.0 - y), 0, kH - 1);
            const uint32_t v = bp[static_cast<size_t>(iy) * kW + ix];
            const Rgba around{((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0, 1};
            Picture picture = DrawObject(*kind, Mix(Hex(kind->colour), around, 0.38), size);
            placed.push_back({kind, std::move(picture), x, y, degrees, layer, radius, visible});
            break;
        }
    }
    return placed;
}

// ---- The panel and its parts ---------------------------------------------------------------------

Picture PanelPicture() {
    Picture p(1024, 176);
    PanelStyle style;
    style.frameWidth = 14;
    style.radius = 16;
    Picture leftTab = WoodPanel(340, 90, 6, style, Rng::HashName("hidden panel left"));
    Picture rightTab = WoodPanel(210, 60, 6, style, Rng::HashName("hidden panel right"));
    // The bar's frame is narrow: the list's first row stands just below its top edge.
    PanelStyle barStyle = style;
    barStyle.frameWidth = 7;
    barStyle.radius = 10;
    Picture bar = WoodPanel(1060, 104, 6, barStyle, Rng::HashName("hidden panel bar"));
    p.Paste(leftTab, -20, 176 - 104 - 60);
    p.Paste(rightTab, 1024 - 200, 176 - 104 - 30);
    p.Paste(bar, -24, 176 - 104 - 6 + 10);
    Picture coin = CoinPicture(30, 0.0);
    p.Paste(coin, 1024 - 70, 176 - 104 - 26);
    return p;
}

Picture HintPicture() {
    Picture shape(112, 120);
    cairo_t* cr = shape.Cr();
    CirclePath(cr, 56, 70, 48);
    BallGradient(cr, 40, 50, 60, Hex("#e0a060"), Hex("#9a5a2a"), Hex("#4a2410"));
    cairo_fill_preserve(cr);
    SetSource(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    CirclePath(cr, 56, 70, 42);
    GoldStroke(cr, 28, 112, 3);
    CirclePath(cr, 56, 70, 40);
    cairo_set_source_rgba(cr, 0.08, 0.05, 0.15, 0.85);
    cairo_fill(cr);
    // The little magnifier on top says what the button does.
    CirclePath(cr, 56, 14, 11);
    FillOutlined(cr, Hex("#c8e4f0"), 2.5);
    cairo_move_to(cr, 63, 21);
    cairo_line_to(cr, 72, 30);
    SetSource(cr, kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    EllipsePath(cr, 44, 50, 10, 6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_fill(cr);
    Picture out(112, 120);
    PaintShadow(out, shape, 1, 2, 3, Rgba{0, 0, 0, 0.5});
    out.Paste(shape, 0, 0);
    return out;
}

Picture HintFillPicture() {
    Picture p(82, 82);
    cairo_t* cr = p.Cr();
    CirclePath(cr, 41, 41, 40);
    cairo_pattern_t* g = cairo_pattern_create_radial(34, 30, 4, 41, 41, 42);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.95, 0.7);
    cairo_pattern_add_color_stop_rgb(g, 0.4, 0.75, 0.45, 1.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.3, 0.1, 0.6);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Rng rng = Rng::ForName("hint fill sparkles");
    for (int k = 0; k < 9; ++k) {
        StarPath(cr, rng.Range(16, 66), rng.Range(16, 66), rng.Range(3, 6), 1.2, 4);
        cairo_set_source_rgba(cr, 1, 1, 0.9, 0.85);
        cairo_fill(cr);
    }
    return p;
}

Picture HaloPicture() {
    Picture p(150, 150);
    cairo_t* cr = p.Cr();
    for (int k = 0; k < 12; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 75, 75);
        cairo_rotate(cr, k * M_PI / 6);
        cairo_move_to(cr, 0, -12);
        cairo_line_to(cr, 72, -4);
        cairo_line_to(cr, 72, 4);
        cairo_line_to(cr, 0, 12);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 72, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.5, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.2, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
    }
    return p;
}

Picture StrokePicture() {
    Picture p(100, 12);
    cairo_t* cr = p.Cr();
    cairo_move_to(cr, 4, 7);
    cairo_curve_to(cr, 30, 4, 70, 8, 96, 5);
    cairo_set_source_rgba(cr, 0.85, 0.15, 0.1, 0.95);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    return p;
}

Picture StarsPicture() {
    Picture p(110, 110);
    cairo_t* cr = p.Cr();
    Rng rng = Rng::ForName("found stars");
    for (int k = 0; k < 9; ++k) {
        const double a = k * 2 * M_PI / 9, r = rng.Range(18, 44);
        StarPath(cr, 55 + r * std::cos(a), 55 + r * std::sin(a), rng.Range(7, 13), 3, 5, a);
        BallGradient(cr, 55, 55, 50, Hex("#ffffff"), Hex("#ffe060"), Hex("#e89a28"));
        cairo_fill_preserve(cr);
        SetSource(cr, kInk);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    return p;
}

Picture BannerPicture() {
    Picture p(640, 170);
    TitleStyle title{kBannerFace, 96, Hex("#fff8d0"), Hex("#e08a18"), Hex("#3a1d0c"), 6};
    DrawTitle(p, "All found!", 320, 120, title);
    return p;
}

Picture TooltipPicture() { return ParchmentPicture(140, 40, Rng::HashName("hidden tooltip")); }

// The shared texture of the four files: the hint's fill square must stand at (933, 47) - (1015, 129).
struct GuiSprite {
    const char* name;
    int x, y, w, h;
};
const GuiSprite kGuiSprites[] = {
    {"hidden_hint", 0, 0, 112, 120},       {"hidden_menu", 120, 0, 128, 52},     {"hidden_menuover", 120, 56, 128, 52},
    {"hidden_menudown", 120, 112, 128, 52}, {"hidden_tooltip", 256, 0, 140, 40},  {"hidden_stroke", 256, 48, 100, 12},
    {"hidden_coin1", 400, 0, 40, 40},      {"hidden_coin2", 444, 0, 40, 40},     {"hidden_coin3", 488, 0, 40, 40},
    {"hidden_coin4", 532, 0, 40, 40},      {"hidden_halo", 580, 0, 150, 150},    {"hidden_spark", 740, 0, 32, 32},
    {"hidden_sparkle", 780, 0, 32, 32},    {"hidden_stars", 256, 70, 110, 110},  {"hidden_fill", 933, 47, 82, 82},
};

Picture GuiTexture() {
    Picture texture(1024, 192);
    ButtonLook look;
    auto put = [&](const char* name, Picture&& picture) {
        for (const GuiSprite& s : kGuiSprites)
            if (std::string(s.name) == name) texture.Paste(picture, s.x + (s.w - picture.Width()) / 2.0, s.y + (s.h - picture.Height()) / 2.0);
    };
    put("hidden_hint", HintPicture());
    put("hidden_menu", ButtonPicture(120, 44, ButtonState::Normal, look, Rng::HashName("hidden menu")));
    put("hidden_menuover", ButtonPicture(120, 44, ButtonState::Hover, look, Rng::HashName("hidden menu")));
    put("hidden_menudown", ButtonPicture(120, 44, ButtonState::Pressed, look, Rng::HashName("hidden menu")));
    put("hidden_tooltip", TooltipPicture());
    put("hidden_stroke", StrokePicture());
    for (int f = 0; f < 4; ++f) put(("hidden_coin" + std::to_string(f + 1)).c_str(), CoinPicture(36, f * M_PI / 4));
    put("hidden_halo", HaloPicture());
    put("hidden_spark", SparkPicture(32));
    put("hidden_sparkle", SparkPicture(32));
    put("hidden_stars", StarsPicture());
    put("hidden_fill", HintFillPicture());
    return texture;
}

void DeclareShared(SceneFile& scene, const std::string& prefix) {
    scene.Image("hidden_gui", "data/gfx/hidden/gui.png");
    scene.Image("hidden_panel", "data/gfx/hidden/panel.png");
    scene.Image("hidden_banner", "data/gfx/hidden/banner.png");
    for (const GuiSprite& s : kGuiSprites) scene.Sprite(s.name, "hidden_gui", s.x, s.y, s.w, s.h);
    scene.Sprite("hidden_panelbar", "hidden_panel", 0, 0, 1024, 176);
    scene.Sprite("hidden_bannertext", "hidden_banner", 0, 0, 640, 170);
    (void)prefix;
}

void DeclareSharedElements(SceneFile& scene) {
    scene.ImageElement("panelbar", "hidden_panelbar");
    scene.PolygonElement("hintbutton", "hidden_hint", {{-46, -58}, {46, -58}, {50, -10}, {46, 36}, {0, 58}, {-46, 36}, {-50, -10}});
    scene.ImageElement("hintglass", "hidden_fill");
    scene.PolygonElement("menubutton", "hidden_menu", {{-60, -22}, {60, -22}, {60, 22}, {-60, 22}});
    scene.ImageElement("btn-over", "hidden_menuover");
    scene.ImageElement("btn-down", "hidden_menudown");
    scene.ImageElement("tooltip", "hidden_tooltip");
    scene.ImageElement("rayure", "hidden_stroke");
    scene.AnimElement("P7Turn", {"hidden_coin1", "hidden_coin2", "hidden_coin3", "hidden_coin4"}, 12, 1);
    scene.ImageElement("halosort", "hidden_halo", {}, 2);
    scene.ImageElement("firespark", "hidden_spark", {}, 2);
    ParticleSettings fire;
    fire.source = "firespark";
    fire.directionX = 0;
    fire.directionY = 0.5;
    fire.lifetime = 500;
    fire.emitterDelay = 15;
    fire.particleSize = 0.9;
    fire.emitterAngle = 360;
    fire.boxX = 6;
    fire.boxY = 6;
    fire.sizeVariation = 0.5;
    scene.ParticleElement("fire", fire);
    scene.ImageElement("hintsparkle", "hidden_sparkle", {}, 2);
    scene.ImageElement("stars", "hidden_stars");
    scene.ImageElement("levelcomplete", "hidden_bannertext");
}

}  // namespace

bool WriteHiddenScenes(DataTree& tree) {
    bool ok = tree.Write("data/gfx/hidden/gui.png", GuiTexture().EncodePng());
    ok &= tree.Write("data/gfx/hidden/panel.png", PanelPicture().EncodePng());
    ok &= tree.Write("data/gfx/hidden/banner.png", BannerPicture().EncodePng());

    for (int file = 1; file <= 4; ++file) {
        const std::string name = "hidden" + std::to_string(file);
        SceneFile scene(name);
        DeclareShared(scene, name);
        Atlas objects(1024);
        std::vector<std::vector<Placed>> placedByLevel;
        std::vector<std::vector<Prop>> propsByLevel;
        for (const Theme& t : Themes()) {
            if (name + ".xml" != t.file) continue;
            Picture back = Background(t);
            const std::string backFile = "data/gfx/hidden/" + name + "_" + std::to_string(t.level) + ".png";
            ok &= tree.Write(backFile, back.EncodePng());
            const std::string backName = name + "_back" + std::to_string(t.level);
            scene.Image(backName, backFile);
            scene.Sprite(backName, backName, 0, 0, kW, kH);
            // The props' coverage in picture pixels.
            std::vector<Prop> props = Props(t);
            std::vector<float> cover(static_cast<size_t>(kW) * kH, 0.0f);
            for (Prop& prop : props) {
                prop.picture.Flush();
                const uint32_t* px = prop.picture.Pixels();
                const int w = prop.picture.Width(), h = prop.picture.Height();
                const int left = static_cast<int>(prop.x + kW / 2.0 - w / 2.0), top = static_cast<int>(kH / 2.0 - prop.y - h / 2.0);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const int ix = left + x, iy = top + y;
                        if (ix < 0 || iy < 0 || ix >= kW || iy >= kH) continue;
                        float& c = cover[static_cast<size_t>(iy) * kW + ix];
                        c = std::max(c, ((px[static_cast<size_t>(y) * w + x] >> 24) & 0xFF) / 255.0f);
                    }
            }
            // The same for the octagons around the props, as their level elements report them.
            Picture hullPicture(kW, kH);
            for (Prop& prop : props) {
                cairo_t* cr = hullPicture.Cr();
                cairo_new_path(cr);
                for (const auto& [vx, vy] : CoveringOctagon(prop.picture))
                    cairo_line_to(cr, prop.x + vx + kW / 2.0, kH / 2.0 - (prop.y + vy));
                cairo_close_path(cr);
                cairo_set_source_rgba(cr, 0, 0, 0, 1);
                cairo_fill(cr);
            }
            hullPicture.Flush();
            std::vector<float> hulls(static_cast<size_t>(kW) * kH);
            for (size_t i = 0; i < hulls.size(); ++i) hulls[i] = (hullPicture.Pixels()[i] >> 24) / 255.0f;
            std::vector<Placed> placed = PlaceObjects(t, back, cover, hulls);
            if (placed.size() < 20) {
                std::fprintf(stderr, "datagen: %s picture %d has room for only %zu objects\n", t.file, t.level, placed.size());
                ok = false;
            }
            for (Placed& p : placed) {
                const std::string sprite = name + "_" + std::to_string(t.level) + "_" + p.kind->code;
                scene.PolygonElement(sprite, sprite, CoveringOctagon(p.picture));
                objects.Add(sprite, std::move(p.picture));
                p.picture = Picture(1, 1);
            }
            for (Prop& prop : props) {
                const std::string sprite = name + "_" + std::to_string(t.level) + "_" + prop.name;
                scene.PolygonElement(sprite, sprite, CoveringOctagon(prop.picture));
                objects.Add(sprite, std::move(prop.picture));
                prop.picture = Picture(1, 1);
            }
            scene.ImageElement(backName, backName);
            placedByLevel.push_back(std::move(placed));
            propsByLevel.push_back(std::move(props));
        }
        ok &= objects.Write(tree, "data/gfx/hidden/" + name + "_objects.png", scene, name + "_objects");
        DeclareSharedElements(scene);
        DeclareFonts(scene, name + "_", {"hobo14", "tutofont"});

        for (size_t level = 0; level < placedByLevel.size(); ++level) {
            const std::string stem = name + "_" + std::to_string(level) + "_";
            Level& l = scene.AddLevel(name + "_" + std::to_string(level));
            l.Add("picture", name + "_back" + std::to_string(level)).Layer(0).NoBody();
            for (const Placed& p : placedByLevel[level])
                l.Add(p.kind->code, stem + p.kind->code).At(p.x, p.y).Rotate(p.degrees).Layer(p.layer);
            for (const Prop& prop : propsByLevel[level])
                l.Add(prop.name, stem + prop.name).At(prop.x, prop.y).Layer(2).NoBody();
            // The panel waits below the screen until the search starts; what sits on it is placed
            // for the panel's place here.
            l.Add("panel", "panelbar").At(0, -470).Layer(4).NoBody();
            l.Add("hint", "hintbutton").At(-390, -510).Layer(4);
            l.Add("hintfill", "hintglass").At(-390, -520).Layer(5).NoBody();
            l.Add("btnmenu", "menubutton").At(-250, -432).Layer(5);
        }
        ok &= tree.WriteText(name + ".xml", scene.Text());
    }
    return ok;
}
