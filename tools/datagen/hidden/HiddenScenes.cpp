// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The hidden-object screens: hidden1.xml to hidden4.xml, three pictures each (levels 0, 1 and 2). Each
// picture is one of the twelve places of the story (hidden/HiddenPlaces.cpp), painted with its
// furniture and its light. The things to find (24 on layers 1 and 3, so each visit lists another
// fifteen) rest where such things rest: on the place's shelves, tables, sills, floor and hooks, sized
// for the room, lit by its light, each with a soft contact shadow. Around them lie the room's ordinary
// things, of the same sizes and colours: painted into the picture behind them, and on layer 2 in front
// of about half of them, covering part of each (every object still shows 62 % of its pixels). The
// later the story comes to a place, the smaller its things and the more of them are covered.
//
// The generator refuses a picture that lists a kind its room shows otherwise (painted, or among its
// ordinary things, or one a player could take for it), and two pictures whose compositions are alike.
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
#include "hidden/HiddenPlaces.h"
#include "texts/TextTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kW = 1024, kH = 768;
const char* const kDisplayFace = "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf";
// The banner's words in a rounded face: the script's capital A reads as "fl" at banner size.
const char* const kBannerFace = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
const Rgba kInk = Hex("#3a1d0c");

// Each object shows at least this share of its pixels beside what stands in front of it, and at least
// the second share beside the octagons of the props in front (what the data checker can measure
// without the pictures, with its own margin).
constexpr double kLeastVisible = 0.62;
constexpr double kLeastBesideHulls = 0.36;
// A covered object loses at least this share of its pixels to what stands in front of it.
constexpr double kLeastCover = 0.12;

void FillOutlined(cairo_t* cr, const Rgba& c, double width = 2.5) {
    SetSource(cr, c);
    cairo_fill_preserve(cr);
    SetSource(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

Rgba PixelColour(uint32_t v) {
    const double a = (v >> 24) / 255.0;
    if (a <= 0) return {0, 0, 0, 0};
    return {((v >> 16) & 0xFF) / 255.0 / a, ((v >> 8) & 0xFF) / 255.0 / a, (v & 0xFF) / 255.0 / a, a};
}

// ---- Things drawn for a place ----------------------------------------------------------------------

// One thing as drawn: its picture, the same without contact shadow (whose octagon is its body), and
// where it stands, in world coordinates (y up, origin at the centre), turned counter-clockwise.
struct Thing {
    std::string name;  // the element's name: a kind's code, or an ordinary thing's name and number
    Picture picture;
    Picture shape;
    double x = 0, y = 0, degrees = 0;
    int layer = 0;
    double radius = 0;
    const Surface* surface = nullptr;
    double restY = 0;  // picture y of the line it rests on, or of its hook
    // How it was drawn, to draw it again in other colours.
    const ObjectKind* kind = nullptr;
    int size = 0;
    Rgba around;
    Thing() : picture(1, 1), shape(1, 1) {}
};

// The picture points of a thing's opaque pixels (alpha over half), every `step` pixels.
template <typename Visit>
void ForOpaque(Picture& picture, double x, double y, double degrees, int step, Visit visit) {
    picture.Flush();
    const uint32_t* px = picture.Pixels();
    const int w = picture.Width(), h = picture.Height();
    const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    for (int py = 0; py < h; py += step)
        for (int pxx = 0; pxx < w; pxx += step) {
            if ((px[static_cast<size_t>(py) * w + pxx] >> 24) < 128) continue;
            const double lx = pxx + 0.5 - w / 2.0, ly = h / 2.0 - py - 0.5;
            const double wx = x + lx * c - ly * s, wy = y + lx * s + ly * c;
            visit(wx + kW / 2.0, kH / 2.0 - wy);
        }
}

// A map of the picture: how much of each pixel is covered by what stands in front.
struct CoverMap {
    std::vector<float> alpha = std::vector<float>(static_cast<size_t>(kW) * kH, 0.0f);
    std::vector<float> hull = std::vector<float>(static_cast<size_t>(kW) * kH, 0.0f);
    float At(const std::vector<float>& m, double px, double py) const {
        const int ix = static_cast<int>(px), iy = static_cast<int>(py);
        if (ix < 0 || iy < 0 || ix >= kW || iy >= kH) return 1.0f;
        return m[static_cast<size_t>(iy) * kW + ix];
    }
};

// What one thing covers: its opaque pixels and its octagon, over its box of the picture.
struct Patch {
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::vector<uint8_t> alpha, hull;
    bool At(const std::vector<uint8_t>& m, int ix, int iy) const {
        ix -= x0;
        iy -= y0;
        return ix >= 0 && iy >= 0 && ix < w && iy < h && m[static_cast<size_t>(iy) * w + ix];
    }
};

Patch PatchOf(Thing& t) {
    Patch p;
    const double r = std::hypot(t.picture.Width(), t.picture.Height()) / 2.0 + 2;
    p.x0 = static_cast<int>(t.x + kW / 2.0 - r);
    p.y0 = static_cast<int>(kH / 2.0 - t.y - r);
    p.w = p.h = static_cast<int>(2 * r) + 2;
    p.alpha.assign(static_cast<size_t>(p.w) * p.h, 0);
    ForOpaque(t.picture, t.x, t.y, t.degrees, 1, [&](double px, double py) {
        const int ix = static_cast<int>(px) - p.x0, iy = static_cast<int>(py) - p.y0;
        if (ix >= 0 && iy >= 0 && ix < p.w && iy < p.h) p.alpha[static_cast<size_t>(iy) * p.w + ix] = 1;
    });
    Picture hull(p.w, p.h);
    cairo_t* cr = hull.Cr();
    const double a = t.degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    cairo_new_path(cr);
    for (const auto& [vx, vy] : CoveringOctagon(t.shape))
        cairo_line_to(cr, t.x + vx * c - vy * s + kW / 2.0 - p.x0, kH / 2.0 - (t.y + vx * s + vy * c) - p.y0);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    hull.Flush();
    p.hull.resize(p.alpha.size());
    for (size_t i = 0; i < p.hull.size(); ++i) p.hull[i] = (hull.Pixels()[i] >> 24) > 128;
    return p;
}

// `count`: the map counts how many things cover each pixel instead of marking it.
void AddToCover(CoverMap& map, const Patch& p, bool count = false) {
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const int ix = p.x0 + x, iy = p.y0 + y;
            if (ix < 0 || iy < 0 || ix >= kW || iy >= kH) continue;
            const size_t i = static_cast<size_t>(y) * p.w + x, j = static_cast<size_t>(iy) * kW + ix;
            if (p.alpha[i]) map.alpha[j] = count ? map.alpha[j] + 1.0f : 1.0f;
            if (p.hull[i]) map.hull[j] = count ? map.hull[j] + 1.0f : 1.0f;
        }
}

// The share of the thing's opaque pixels neither the map nor the extra patch covers (off-screen pixels
// count as covered); `hulls`: against the octagons instead of the pixels.
// `self`: how much the thing itself counts in the map at its own pixels (1 in a counting map it is in).
double Visible(Thing& t, const CoverMap& map, bool hulls, const Patch* extra = nullptr, float self = 0.0f) {
    int total = 0, seen = 0;
    const std::vector<float>& m = hulls ? map.hull : map.alpha;
    ForOpaque(t.picture, t.x, t.y, t.degrees, 2, [&](double px, double py) {
        ++total;
        if (map.At(m, px, py) - self >= 0.5f) return;
        if (extra && extra->At(hulls ? extra->hull : extra->alpha, static_cast<int>(px), static_cast<int>(py))) return;
        ++seen;
    });
    return total ? static_cast<double>(seen) / total : 0.0;
}

// Whether the disc of radius r at (x, y) keeps clear of the panel, its tabs and the screen's edges.
bool ClearOfPanel(double x, double y, double r) {
    // The screen ends at 512 and 384, so this leaves 7 pixels at the sides and 6 at the top. The
    // limits below belong to the layout of PanelPicture and have to move with it.
    if (x - r < -505 || x + r > 505 || y + r > 378) return false;
    const double bottom = y - r;
    // The bar's top edge is at -284, which leaves 12 pixels of air. A disc of radius 30 at (0,
    // -200) reaches down to -230 and passes; at (-150, -200) it reaches x -180 as well and fails
    // the next test, for the left tab.
    if (bottom < -272) return false;
    if (x - r < -170 && bottom < -224) return false;  // the hint and menu tab
    if (x + r > 320 && bottom < -250) return false;   // the money tab
    return true;
}

bool Fits(const Surface& s, unsigned rests) {
    if (s.kind == SurfaceKind::Hook) return (rests & kHangs) != 0;
    if (s.kind == SurfaceKind::Floor && (rests & kRaised)) return false;
    return (rests & (kStands | kLies)) != 0;
}

// Puts the thing on the surface at picture x `px` (and line `py`): its lowest opaque point touches the
// line, or its highest hangs just under the hook.
void RestOn(Thing& t, const Surface& s, double px, double py) {
    double low = -1e9, high = 1e9;
    ForOpaque(t.shape, 0, 0, t.degrees, 1, [&](double x, double y) {
        low = std::max(low, y - kH / 2.0);
        high = std::min(high, y - kH / 2.0);
    });
    t.surface = &s;
    t.restY = py;
    t.x = px - kW / 2.0;
    if (s.kind == SurfaceKind::Hook) t.y = kH / 2.0 - (py + 3 - high);
    else t.y = kH / 2.0 - (py - low - 0.5);
}

// The things' own colour moved toward the picture's colour around them, then lit by the place's light.
Picture LitThing(void (*draw)(cairo_t*, const Rgba&), const Rgba& colour, const Rgba& around, double blend, int size,
    bool shadow, const Light& light, double px, double py) {
    Picture p = DrawThing(draw, Mix(colour, around, blend), size, shadow);
    ApplyLight(p, Light{LightAt(light, px, py), {}});
    return p;
}

struct Sizes {
    double object, cover;  // size factor and share of objects covered
};
Sizes ForVisit(int visit) {
    const double d = visit / 11.0;
    return {1.14 - 0.26 * d, 0.40 + 0.22 * d};
}

// A big piece of furniture in front of the room, on layer 2: things behind it show only in part.
struct Prop {
    // Names the level element and ends the sprite's name, so it must be unique within a picture.
    // That is why the second bush is called bush2.
    std::string name;
    // Moved into the atlas once the coverage has been measured; after that just the name and the
    // position of the prop are still used.
    Picture picture;
    double x, y;  // world centre
};

Picture Armchair() {
    Picture p(250, 240);
    cairo_t* cr = p.Cr();
    RoundedRectPath(cr, 40, 10, 170, 150, 40);
    VerticalGradient(cr, 10, 160, Hex("#8a2a3a"), Hex("#4a1420"));
    cairo_fill_preserve(cr);
    SetSource(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (double x : {90.0, 125.0, 160.0}) {
        CirclePath(cr, x, 60, 4);
        SetSource(cr, Hex("#d8a840"));
        cairo_fill(cr);
    }
    for (double x : {6.0, 194.0}) {
        RoundedRectPath(cr, x, 90, 50, 110, 22);
        FillOutlined(cr, Hex("#7a2434"), 3);
    }
    RoundedRectPath(cr, 40, 140, 170, 60, 16);
    FillOutlined(cr, Hex("#9a3444"), 3);
    for (double x : {30.0, 204.0}) {
        cairo_rectangle(cr, x, 196, 16, 40);
        FillOutlined(cr, Hex("#4a2a14"), 2.5);
    }
    return p;
}

// A fern's fronds: `count` inked leaves from one stem, leaning up to `spread` radians either side of
// upright, each of a length and width between the bounds and of a green between the two.
struct FrondSet {
    int count;
    double x, y, spread;
    double shortest, longest, narrowest, widest;
    Rgba dark, light;
};
void Fronds(cairo_t* cr, Rng& rng, const FrondSet& f) {
    for (int k = 0; k < f.count; ++k) {
        const double a = -M_PI / 2 + rng.Range(-f.spread, f.spread);
        // The width is drawn before the length, as the ferns always have been: a call gives its
        // arguments no set order, so they are drawn one by one.
        const double width = rng.Range(f.narrowest, f.widest);
        const double length = rng.Range(f.shortest, f.longest);
        LeafPath(cr, f.x, f.y, a, length, width);
        FillOutlined(cr, Mix(f.dark, f.light, rng.Range(0, 0.7)), 2);
    }
}

Picture FernPot(Rng& rng) {
    Picture p(260, 280);
    cairo_t* cr = p.Cr();
    Fronds(cr, rng, {13, 130, 200, 1.3, 110, 160, 24, 34, Hex("#2a6a2a"), Hex("#7ab84a")});
    PolygonPath(cr, {{72, 196}, {188, 196}, {172, 276}, {88, 276}});
    FillOutlined(cr, Hex("#b8602a"), 3);
    return p;
}

Picture FernClump(Rng& rng) {
    Picture p(300, 200);
    cairo_t* cr = p.Cr();
    Fronds(cr, rng, {12, 150, 196, 1.4, 120, 180, 20, 30, Hex("#1e4a1e"), Hex("#4a8a3a")});
    return p;
}

std::vector<Prop> BigProps(const PlaceDef& place, const Light& light) {
    Rng rng = Rng::ForName(std::string(place.name) + " props");
    std::vector<Prop> props;
    auto lit = [&](Picture p, double x, double y) {
        ApplyLight(p, Light{LightAt(light, x + kW / 2.0, kH / 2.0 - y), {}});
        return p;
    };
    const std::string name = place.name;
    if (name == "study") props.push_back({"armchair", lit(Armchair(), -390, -150), -390, -150});
    if (name == "greenhouse") props.push_back({"fernpot", lit(FernPot(rng), 400, -130), 400, -130});
    if (name == "glade") props.push_back({"ferns", lit(FernClump(rng), -60, -170), -60, -170});
    return props;
}

// ---- Placing things ---------------------------------------------------------------------------------

struct Placement {
    Picture back = Picture(kW, kH);
    std::vector<Thing> objects;  // layers 1 and 3
    std::vector<Thing> front;    // layer 2: the ordinary things in front
    std::vector<Prop> props;     // layer 2: the big furniture in front
};

struct Ordinary {
    std::string name;
    void (*draw)(cairo_t*, const Rgba&);
    const char* colour;
    unsigned rests;
    double scale;
};

// What the place lists may not show otherwise: not painted, not among its ordinary things, and no
// ordinary thing a player could take for a listed one.
bool HonestList(const PlaceDef& place, const PlaceArt& art, std::vector<Ordinary>& ordinary) {
    bool ok = true;
    std::set<std::string> listed(place.objects.begin(), place.objects.end());
    for (const std::string& code : art.depicts)
        if (listed.count(code)) {
            std::fprintf(stderr, "datagen: the %s lists %s but its room shows one\n", place.name, code.c_str());
            ok = false;
        }
    for (const char* name : place.clutter) {
        if (const ObjectKind* kind = FindObjectKind(name)) {
            if (listed.count(name)) {
                std::fprintf(stderr, "datagen: the %s lists %s and shows it among its things\n", place.name, name);
                ok = false;
            }
            ordinary.push_back({name, kind->draw, kind->colour, kind->rests, kind->scale});
        } else if (const ClutterKind* clutter = FindClutterKind(name)) {
            for (const char* alike : clutter->lookAlikes)
                if (listed.count(alike)) {
                    std::fprintf(
                        stderr, "datagen: the %s lists %s beside %s, which looks like one\n", place.name, alike, name);
                    ok = false;
                }
            ordinary.push_back({name, clutter->draw, clutter->colour, clutter->rests, clutter->scale});
        } else {
            std::fprintf(stderr, "datagen: the %s has an unknown thing %s\n", place.name, name);
            ok = false;
        }
    }
    if (place.objects.size() < 20) {
        std::fprintf(stderr, "datagen: the %s lists fewer than 20 kinds\n", place.name);
        ok = false;
    }
    return ok;
}

// The colour of the (lit) picture at a point, as it would be in plain daylight.
Rgba ColourAround(Picture& back, const Light& light, double px, double py) {
    back.Flush();
    const int ix = std::clamp(static_cast<int>(px), 0, kW - 1), iy = std::clamp(static_cast<int>(py), 0, kH - 1);
    const Rgba seen = PixelColour(back.Pixels()[static_cast<size_t>(iy) * kW + ix]);
    const Rgba f = LightAt(light, px, py);
    return {std::min(1.0, seen.r / std::max(0.2, f.r)), std::min(1.0, seen.g / std::max(0.2, f.g)),
        std::min(1.0, seen.b / std::max(0.2, f.b)), 1};
}

// How often things go to a surface: floors take the most, hooks are seldom left empty.
double Weight(const Surface& s) {
    if (s.kind == SurfaceKind::Hook) return 90.0 * s.hooks.size();
    return (s.x1 - s.x0) * (s.kind == SurfaceKind::Floor ? 1.5 : 1.0);
}

// The colour of an ordinary thing: of its own kind, or taking after one of the listed things, so that
// colour alone never gives an object away.
Rgba LookAlikeColour(const PlaceDef& place, const Ordinary& o, Rng& rng) {
    Rgba colour = Hex(o.colour);
    if (!FindObjectKind(o.name) && rng.Chance(0.6)) {
        const ObjectKind* like =
            FindObjectKind(place.objects[static_cast<size_t>(rng.Int(0, static_cast<int>(place.objects.size()) - 1))]);
        colour = Mix(colour, Hex(like->colour), rng.Range(0.3, 0.6));
    }
    return Mix(colour, Hex(rng.Chance(0.5) ? "#ffffff" : "#000000"), rng.Range(0, 0.2));
}

// A place on a fitting surface for a thing of `size`, away from the things already there.
bool FindRest(const std::vector<Surface>& surfaces, unsigned rests, double radius, Rng& rng,
    const std::vector<std::pair<double, double>>& taken, double apart,
    std::set<std::pair<const Surface*, double>>& hooks, const Surface*& surface, double& px, double& py) {
    double total = 0;
    for (const Surface& s : surfaces)
        if (Fits(s, rests)) total += Weight(s);
    if (total <= 0) return false;
    for (int attempt = 0; attempt < 200; ++attempt) {
        double pick = rng.Range(0, total);
        surface = nullptr;
        for (const Surface& s : surfaces) {
            if (!Fits(s, rests)) continue;
            pick -= Weight(s);
            if (pick <= 0) {
                surface = &s;
                break;
            }
        }
        if (!surface) surface = &surfaces.back();
        if (surface->kind == SurfaceKind::Hook) {
            if (surface->hooks.empty()) continue;
            px = surface->hooks[static_cast<size_t>(rng.Int(0, static_cast<int>(surface->hooks.size()) - 1))];
            if (hooks.count({surface, px})) continue;
            py = surface->y0;
        } else {
            if (surface->x1 - surface->x0 < radius * 1.4) continue;
            // On a floor things lie in heaps, not sprinkled over it.
            if (!surface->heaps.empty()) {
                const size_t h = static_cast<size_t>(rng.Int(0, static_cast<int>(surface->heaps.size()) - 1));
                const double heap = surface->heaps[h];
                // Each heap lies at its own depth.
                const double depth = surface->y0 + (surface->y1 - surface->y0) * (0.2 + 0.6 * ((h * 7) % 5) / 4.0);
                px = std::clamp(
                    heap + (rng.Unit() + rng.Unit() - 1) * 60, surface->x0 + radius * 0.7, surface->x1 - radius * 0.7);
                py = std::clamp(depth + (rng.Unit() + rng.Unit() - 1) * 30, surface->y0, surface->y1);
            } else {
                px = rng.Range(surface->x0 + radius * 0.7, surface->x1 - radius * 0.7);
                py = rng.Range(surface->y0, surface->y1);
            }
        }
        const double cx = px, cy = surface->kind == SurfaceKind::Hook ? py + radius : py - radius;
        bool clear = true;
        for (const auto& [tx, ty] : taken) clear = clear && std::hypot(tx - cx, ty - cy) >= apart + radius;
        if (!clear) continue;
        if (!ClearOfPanel(cx - kW / 2.0, kH / 2.0 - cy, radius)) continue;
        if (surface->kind == SurfaceKind::Hook) hooks.insert({surface, px});
        return true;
    }
    return false;
}

// Things further back on a floor or table top look smaller.
double DepthScale(const Surface& s, double py) {
    if (s.y1 <= s.y0) return s.scale;
    return s.scale * (0.8 + 0.2 * (py - s.y0) / (s.y1 - s.y0));
}

// Whether the drawing stands much taller than it is wide (a spoon, a broom).
bool Tall(Picture& shape) {
    int left = shape.Width(), right = -1, top = shape.Height(), bottom = -1;
    ForOpaque(shape, 0, 0, 0, 1, [&](double x, double y) {
        const int ix = static_cast<int>(x - kW / 2.0 + shape.Width() / 2.0),
                  iy = static_cast<int>(y - kH / 2.0 + shape.Height() / 2.0);
        left = std::min(left, ix), right = std::max(right, ix), top = std::min(top, iy), bottom = std::max(bottom, iy);
    });
    return bottom - top > 1.5 * (right - left);
}

// How a thing is turned where it rests: upright with a little lean, or lying as it fell (a tall
// drawing then lies on its side), or hanging a little askew.
double Degrees(const Surface& s, unsigned rests, Picture& shape, Rng& rng) {
    if (s.kind == SurfaceKind::Hook) return rng.Range(-6, 6);
    if (!(rests & kStands) || ((rests & kLies) && rng.Chance(0.5))) {
        if (Tall(shape)) return (rng.Chance(0.5) ? -1 : 1) * rng.Range(65, 88);
        return rng.Range(-35, 35);
    }
    return rng.Range(-4, 4);
}

void PaintInto(Picture& back, Thing& t) {
    cairo_t* cr = back.Cr();
    cairo_save(cr);
    cairo_translate(cr, t.x + kW / 2.0, kH / 2.0 - t.y);
    cairo_rotate(cr, -t.degrees * M_PI / 180.0);
    cairo_set_source_surface(cr, t.picture.Surface(), -t.picture.Width() / 2.0, -t.picture.Height() / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A cord from the hook down to the top of what hangs there, painted into the picture.
void PaintCord(Picture& back, const Thing& t, double topPy) {
    cairo_t* cr = back.Cr();
    cairo_move_to(cr, t.x + kW / 2.0, t.restY - 2);
    cairo_line_to(cr, t.x + kW / 2.0, topPy + 6);
    cairo_set_source_rgba(cr, 0.2, 0.14, 0.08, 0.9);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// The picture as the game shows it, before the list comes in.
Picture Preview(Placement& p, const Thing* skip = nullptr) {
    Picture out(kW, kH);
    out.Paste(p.back, 0, 0);
    for (int layer = 1; layer <= 3; ++layer) {
        for (Thing& t : p.objects)
            if (t.layer == layer && &t != skip) PaintInto(out, t);
        if (layer != 2) continue;
        for (Thing& t : p.front) PaintInto(out, t);
        for (Prop& prop : p.props)
            out.Paste(prop.picture, prop.x + kW / 2.0 - prop.picture.Width() / 2.0,
                kH / 2.0 - prop.y - prop.picture.Height() / 2.0);
    }
    return out;
}

// The data checker's bounds, with a margin.
constexpr double kLeastFindable = 0.4, kMostFindable = 3.2;

double Distance(const Rgba& a, const Rgba& b) {
    return std::sqrt(((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b)) / 3.0);
}

double Findability(Thing& t, Picture& screen, const CoverMap& cover) {
    t.picture.Flush();
    screen.Flush();
    const uint32_t* px = t.picture.Pixels();
    const uint32_t* sp = screen.Pixels();
    const int w = t.picture.Width(), h = t.picture.Height();
    const double r = std::hypot(w, h) / 2.0, margin = std::max(10.0, 0.4 * std::max(w, h));
    const int x0 = static_cast<int>(t.x + kW / 2.0 - r - margin), y0 = static_cast<int>(kH / 2.0 - t.y - r - margin);
    const int side = static_cast<int>(2 * (r + margin)) + 2;
    std::vector<uint8_t> mask(static_cast<size_t>(side) * side, 0);  // 1 faint, 2 opaque
    const double a = t.degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    Rgba sum{0, 0, 0, 0};
    int opaque = 0, shown = 0;
    // Each screen pixel of the box, looked up in the thing's picture.
    for (int iy = 0; iy < side; ++iy)
        for (int ix = 0; ix < side; ++ix) {
            const double wx = x0 + ix + 0.5 - kW / 2.0, wy = kH / 2.0 - (y0 + iy + 0.5);
            const double qx = c * (wx - t.x) + s * (wy - t.y), qy = -s * (wx - t.x) + c * (wy - t.y);
            const int u = static_cast<int>(std::floor(w / 2.0 + qx)), v = static_cast<int>(std::floor(h / 2.0 - qy));
            if (u < 0 || v < 0 || u >= w || v >= h) continue;
            const uint32_t value = px[static_cast<size_t>(v) * w + u];
            const double alpha = (value >> 24) / 255.0;
            if (alpha < 0.1) continue;
            mask[static_cast<size_t>(iy) * side + ix] = alpha >= 0.5 ? 2 : 1;
            if (alpha < 0.5) continue;
            ++opaque;
            if (t.layer == 1 && cover.At(cover.alpha, x0 + ix, y0 + iy) >= 0.5f) continue;
            ++shown;
            const Rgba col = PixelColour(value);
            sum = {sum.r + col.r, sum.g + col.g, sum.b + col.b, 0};
        }
    std::vector<Rgba> ring;
    Rgba ringSum{0, 0, 0, 0};
    for (int iy = 0; iy < side; ++iy)
        for (int ix = 0; ix < side; ++ix) {
            const int sx = x0 + ix, sy = y0 + iy;
            if (mask[static_cast<size_t>(iy) * side + ix] || sx < 0 || sy < 0 || sx >= kW || sy >= kH) continue;
            const Rgba col = PixelColour(sp[static_cast<size_t>(sy) * kW + sx]);
            ring.push_back(col);
            ringSum = {ringSum.r + col.r, ringSum.g + col.g, ringSum.b + col.b, 0};
        }
    if (!shown || ring.empty()) return 0;
    const Rgba mean{sum.r / shown, sum.g / shown, sum.b / shown, 1};
    const double n = static_cast<double>(ring.size());
    const Rgba around{ringSum.r / n, ringSum.g / n, ringSum.b / n, 1};
    double busy = 0;
    for (const Rgba& col : ring) busy += Distance(col, around) / n;
    return std::sqrt(static_cast<double>(shown)) / 40.0 * (Distance(mean, around) + 0.05) / (busy + 0.05);
}

Placement Place(const PlaceDef& place, const PlaceArt& shown, Picture& painted, const std::vector<Ordinary>& ordinary) {
    Placement out;
    out.back = std::move(painted);
    Rng rng = Rng::ForName(std::string(place.name) + " things");
    // The heaps on the floors: one every 200 pixels or so.
    PlaceArt art = shown;
    for (Surface& s : art.surfaces)
        if (s.kind == SurfaceKind::Floor)
            for (double x = s.x0 + 60; x < s.x1 - 40; x += rng.Range(170, 260))
                s.heaps.push_back(x + rng.Range(-30, 30));
    const Sizes sizes = ForVisit(place.visit);
    const double blend = 0.1 + 0.18 * place.visit / 11.0;
    CoverMap cover;  // what stands in front on layer 2
    CoverMap over;   // that and every object: what the data checker counts as covering
    out.props = BigProps(place, art.light);
    for (Prop& prop : out.props) {
        Thing t;
        t.picture = std::move(prop.picture);
        t.shape = Picture(1, 1);
        t.x = prop.x;
        t.y = prop.y;
        Picture copy(t.picture.Width(), t.picture.Height());
        copy.Paste(t.picture, 0, 0);
        t.shape = std::move(copy);
        const Patch patch = PatchOf(t);
        AddToCover(cover, patch);
        AddToCover(over, patch, true);
        prop.picture = std::move(t.picture);
    }

    // The things to find, from the biggest down, so the small ones fill the gaps.
    std::vector<const ObjectKind*> kinds;
    for (const char* code : place.objects) kinds.push_back(FindObjectKind(code));
    std::stable_sort(
        kinds.begin(), kinds.end(), [](const ObjectKind* a, const ObjectKind* b) { return a->scale > b->scale; });
    std::vector<std::pair<double, double>> taken;
    std::set<std::pair<const Surface*, double>> hooks;
    int index = 0;
    for (const ObjectKind* kind : kinds) {
        const Surface* surface = nullptr;
        double px = 0, py = 0;
        bool placed = false;
        for (int attempt = 0; attempt < 40 && !placed; ++attempt) {
            const double guess = place.baseSize * kind->scale * sizes.object;
            if (!FindRest(art.surfaces, kind->rests, guess * 0.5, rng, taken, guess * 0.5, hooks, surface, px, py))
                break;
            const int size = std::max(34, static_cast<int>(std::lround(guess * DepthScale(*surface, py))));
            const bool hangs = surface->kind == SurfaceKind::Hook;
            Thing t;
            t.name = kind->code;
            t.shape = DrawObject(*kind, Hex(kind->colour), size);
            t.degrees = Degrees(*surface, kind->rests, t.shape, rng);
            RestOn(t, *surface, px, py);
            t.layer = index % 4 == 3 ? 3 : 1;
            t.radius = size * 0.55;
            if (!ClearOfPanel(t.x, t.y, t.radius)) {
                if (hangs) hooks.erase({surface, px});
                continue;
            }
            t.kind = kind;
            t.size = size;
            t.around = ColourAround(out.back, art.light, px, py - size * 0.5);
            t.picture =
                LitThing(kind->draw, Hex(kind->colour), t.around, blend, size, !hangs, art.light, px, py - size * 0.5);
            // Behind the big props only in part; in front of them (layer 3) never, for it rests
            // behind them.
            const bool hidden = t.layer == 1
                ? Visible(t, cover, false) < kLeastVisible || Visible(t, cover, true) < kLeastBesideHulls
                : Visible(t, cover, true) < 1.0;
            // Nor may it cover another too much, or be covered by one.
            const Patch patch = PatchOf(t);
            bool crowded = Visible(t, over, false) < kLeastVisible + 0.04;
            for (Thing& other : out.objects)
                if (!crowded && std::hypot(other.x - t.x, other.y - t.y) < other.radius + t.radius * 1.5)
                    crowded = Visible(other, over, false, &patch, 1.0f) < kLeastVisible + 0.04;
            if (hidden || crowded) {
                if (hangs) hooks.erase({surface, px});
                continue;
            }
            AddToCover(over, patch, true);
            taken.emplace_back(px, kH / 2.0 - t.y);
            if (hangs) PaintCord(out.back, t, kH / 2.0 - t.y - t.picture.Height() / 2.0 + 4);
            out.objects.push_back(std::move(t));
            placed = true;
        }
        if (placed) ++index;
    }

    // The ordinary things behind them, painted into the picture: as many again and a half.
    if (!ordinary.empty()) {
        std::vector<std::pair<double, double>> behind = taken;
        const int count = 46 + place.visit * 3;
        for (int i = 0; i < count; ++i) {
            const Ordinary& o = ordinary[static_cast<size_t>(rng.Int(0, static_cast<int>(ordinary.size()) - 1))];
            const Surface* surface = nullptr;
            double px = 0, py = 0;
            const double guess = place.baseSize * o.scale * sizes.object * rng.Range(0.75, 1.2);
            if (!FindRest(art.surfaces, o.rests, guess * 0.5, rng, behind, -guess * 0.25, hooks, surface, px, py))
                continue;
            const int size = std::max(30, static_cast<int>(std::lround(guess * DepthScale(*surface, py))));
            Thing t;
            t.shape = DrawThing(o.draw, Hex(o.colour), size, false);
            t.degrees = Degrees(*surface, o.rests, t.shape, rng);
            RestOn(t, *surface, px, py);
            const Rgba colour = LookAlikeColour(place, o, rng);
            t.picture = LitThing(o.draw, colour, ColourAround(out.back, art.light, px, py - size * 0.5), blend, size,
                surface->kind != SurfaceKind::Hook, art.light, px, py - size * 0.5);
            if (surface->kind == SurfaceKind::Hook)
                PaintCord(out.back, t, kH / 2.0 - t.y - t.picture.Height() / 2.0 + 4);
            PaintInto(out.back, t);
            behind.emplace_back(px, py - size * 0.5);
        }
    }

    // Findability as the data checker measures it (tools/datacheck/Findability.h): an object that
    // melts into busy surroundings moves to another resting place where it can be seen.
    // (Its own faint pixels are no part of what lies around it, so one picture serves every object.)
    Picture screen = Preview(out);
    auto moveTheLost = [&] {
        for (size_t i = 0; i < out.objects.size(); ++i) {
            Thing& t = out.objects[i];
            double f = Findability(t, screen, cover);
            for (int attempt = 0; attempt < 16 && f < kLeastFindable; ++attempt) {
                std::vector<std::pair<double, double>> others;
                for (const Thing& o : out.objects)
                    if (&o != &t) others.emplace_back(o.x + kW / 2.0, kH / 2.0 - o.y);
                const Surface* surface = nullptr;
                double px = 0, py = 0;
                const double guess = place.baseSize * t.kind->scale * sizes.object;
                if (!FindRest(art.surfaces, t.kind->rests & ~static_cast<unsigned>(kHangs), guess * 0.5, rng, others,
                        guess * 0.5, hooks, surface, px, py))
                    break;
                Thing moved;
                moved.name = t.name;
                moved.kind = t.kind;
                moved.layer = t.layer;
                moved.size = std::max(34, static_cast<int>(std::lround(guess * DepthScale(*surface, py) * 1.1)));
                moved.shape = DrawObject(*t.kind, Hex(t.kind->colour), moved.size);
                moved.degrees = Degrees(*surface, t.kind->rests, moved.shape, rng);
                RestOn(moved, *surface, px, py);
                moved.radius = moved.size * 0.55;
                if (!ClearOfPanel(moved.x, moved.y, moved.radius)) continue;
                moved.around = ColourAround(out.back, art.light, px, py - moved.size * 0.5);
                moved.picture = LitThing(t.kind->draw, Hex(t.kind->colour), moved.around, 0.0, moved.size, true,
                    art.light, px, py - moved.size * 0.5);
                if (moved.layer == 1 ? Visible(moved, cover, false) < kLeastVisible ||
                            Visible(moved, cover, true) < kLeastBesideHulls
                                     : Visible(moved, cover, true) < 1.0)
                    continue;
                const Patch patch = PatchOf(moved);
                bool crowded = Visible(moved, over, false) < kLeastVisible + 0.04;
                for (Thing& other : out.objects)
                    if (!crowded && &other != &t &&
                        std::hypot(other.x - moved.x, other.y - moved.y) < other.radius + moved.radius * 1.5)
                        crowded = Visible(other, over, false, &patch, 1.0f) < kLeastVisible + 0.04;
                if (crowded) continue;
                const double g = Findability(moved, screen, cover);
                if (g <= f) continue;
                f = g;
                AddToCover(over, patch, true);
                t = std::move(moved);
                screen = Preview(out);
            }
        }
    };
    moveTheLost();

    // In front of about half of them, an ordinary thing that covers part of each.
    const int wanted = static_cast<int>(std::lround(sizes.cover * static_cast<double>(out.objects.size())));
    std::vector<size_t> order(out.objects.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[static_cast<size_t>(rng.Int(0, static_cast<int>(i) - 1))]);
    int covered = 0;
    for (size_t i : order) {
        if (covered >= wanted || ordinary.empty()) break;
        Thing& target = out.objects[i];
        if (target.layer != 1 || target.surface->kind == SurfaceKind::Hook) continue;
        for (int attempt = 0; attempt < 60; ++attempt) {
            // Something of about its size, at the size such things have here.
            const Ordinary& o = ordinary[static_cast<size_t>(rng.Int(0, static_cast<int>(ordinary.size()) - 1))];
            if (!Fits(*target.surface, o.rests) || std::abs(o.scale - target.kind->scale) > 0.3) continue;
            const double py0 = target.restY;
            const int size = std::max(30,
                static_cast<int>(std::lround(
                    place.baseSize * o.scale * sizes.object * DepthScale(*target.surface, py0) * rng.Range(0.9, 1.1))));
            const double side = rng.Chance(0.5) ? -1 : 1;
            const double px = target.x + kW / 2.0 + side * rng.Range(0.35, 0.7) * (target.radius + size * 0.5);
            const double py = std::min(target.restY +
                    (target.surface->kind == SurfaceKind::Floor || target.surface->kind == SurfaceKind::Table
                            ? rng.Range(3, 12)
                            : 0.0),
                target.surface->y1 + 12);
            Thing t;
            t.name = o.name + "_" + std::to_string(out.front.size() + 1);
            t.shape = DrawThing(o.draw, Hex(o.colour), size, false);
            t.degrees = Degrees(*target.surface, o.rests, t.shape, rng);
            RestOn(t, *target.surface, px, py);
            t.radius = size * 0.55;
            t.layer = 2;
            if (!ClearOfPanel(t.x, t.y, t.radius * 0.8)) continue;
            t.picture =
                LitThing(o.draw, LookAlikeColour(place, o, rng), ColourAround(out.back, art.light, px, py - size * 0.5),
                    blend, size, true, art.light, px, py - size * 0.5);
            const Patch patch = PatchOf(t);
            const double seen = Visible(target, over, false, &patch, 1.0f);
            if (seen > 1 - kLeastCover || seen < kLeastVisible + 0.02) continue;
            bool fine = true;
            for (Thing& other : out.objects)
                if (other.layer == 1 && std::hypot(other.x - t.x, other.y - t.y) < other.radius + t.radius * 1.5)
                    fine = fine && Visible(other, over, false, &patch, 1.0f) >= kLeastVisible + 0.02 &&
                        Visible(other, cover, true, &patch) >= kLeastBesideHulls;
            if (!fine) continue;
            // It may hide the object, not make it invisible.
            Picture trial(kW, kH);
            trial.Paste(screen, 0, 0);
            PaintInto(trial, t);
            CoverMap after = cover;
            AddToCover(after, patch);
            if (Findability(target, trial, after) < kLeastFindable) continue;
            PaintInto(screen, t);
            AddToCover(cover, patch);
            AddToCover(over, patch, true);
            out.front.push_back(std::move(t));
            ++covered;
            break;
        }
    }

    // Last, with everything in place: one that stands out takes on more of the colours around it; one
    // that melts away keeps its own colours, a little lighter in a dark room and darker in a light one.
    screen = Preview(out);
    for (Thing& t : out.objects) {
        const double f = Findability(t, screen, cover);
        if (f >= kLeastFindable && f <= kMostFindable) continue;
        Rgba colour = Hex(t.kind->colour);
        double mix = std::min(0.6, blend + 0.3);
        if (f < kLeastFindable) {
            const bool dark = 0.3 * t.around.r + 0.59 * t.around.g + 0.11 * t.around.b < 0.45;
            colour = Mix(colour, Hex(dark ? "#ffffff" : "#000000"), 0.15);
            mix = 0;
        }
        t.picture = LitThing(t.kind->draw, colour, t.around, mix, t.size, t.surface->kind != SurfaceKind::Hook,
            art.light, t.x + kW / 2.0, kH / 2.0 - t.y);
    }
    screen = Preview(out);
    moveTheLost();
    // The surfaces were this placing's own copy.
    for (std::vector<Thing>* things : {&out.objects, &out.front})
        for (Thing& t : *things) t.surface = nullptr;
    return out;
}

// Grain and a soft vignette: the painted paper look of the storybook.
void Grain(Picture& p, const std::string& name) {
    Noise noise(Rng::HashName(name + " grain"));
    p.Flush();
    uint32_t* px = p.Pixels();
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint32_t& v = px[static_cast<size_t>(y) * kW + x];
            const double n = noise.Fractal(x * 0.05, y * 0.05, 3) * 0.07 + noise.Sample(x * 0.9, y * 0.9) * 0.025;
            const double dx = (x - kW / 2.0) / (kW / 2.0), dy = (y - kH / 2.0) / (kH / 2.0);
            const double f = std::clamp(1.0 + n - 0.22 * (dx * dx + dy * dy), 0.0, 1.3);
            auto ch = [&](int shift) {
                return static_cast<uint32_t>(std::clamp(((v >> shift) & 0xFF) * f, 0.0, 255.0)) << shift;
            };
            v = 0xFF000000u | ch(16) | ch(8) | ch(0);
        }
    p.MarkDirty();
}

// The picture's composition at 32 x 24: its brightness less the mean of its 5 x 5 neighbourhood (so
// the shapes of its furniture count, not a dark floor under a light wall), over its spread.
std::vector<double> Composition(Picture& p) {
    p.Flush();
    const uint32_t* px = p.Pixels();
    constexpr int kCols = 32, kRows = 24;
    std::vector<double> cells(kCols * kRows, 0.0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const uint32_t v = px[static_cast<size_t>(y) * kW + x];
            cells[static_cast<size_t>(y / 32) * kCols + x / 32] +=
                0.3 * ((v >> 16) & 0xFF) + 0.59 * ((v >> 8) & 0xFF) + 0.11 * (v & 0xFF);
        }
    std::vector<double> detail(cells.size(), 0.0);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            double sum = 0;
            int n = 0;
            for (int dr = -2; dr <= 2; ++dr)
                for (int dc = -2; dc <= 2; ++dc) {
                    const int rr = r + dr, cc = c + dc;
                    if (rr < 0 || cc < 0 || rr >= kRows || cc >= kCols) continue;
                    sum += cells[static_cast<size_t>(rr) * kCols + cc];
                    ++n;
                }
            detail[static_cast<size_t>(r) * kCols + c] = cells[static_cast<size_t>(r) * kCols + c] - sum / n;
        }
    double mean = 0, spread = 0;
    for (double c : detail) mean += c / detail.size();
    for (double& c : detail) spread += (c - mean) * (c - mean);
    spread = std::sqrt(spread / detail.size()) + 1e-9;
    for (double& c : detail) c = (c - mean) / spread;
    return detail;
}

double Likeness(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += a[i] * b[i];
    return sum / a.size();
}

// Two pictures whose compositions correlate this much are one room twice.
constexpr double kMostAlike = 0.45;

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
    // The button is drawn on a sheet of its own, because the shadow is made from its finished
    // outline and has to lie beneath it in the final picture.
    Picture shape(112, 120);
    cairo_t* cr = shape.Cr();
    // The ball's centre is at y 70 while the picture's is at 60; the space above holds the
    // magnifier. Whatever fills the glass must therefore stand 10 pixels lower than the button, as
    // it does in the level.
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
    // Radius 40 matches the dark glass in HintPicture, so the fill covers it exactly and leaves
    // the gold ring free.
    CirclePath(cr, 41, 41, 40);
    cairo_pattern_t* g = cairo_pattern_create_radial(34, 30, 4, 41, 41, 42);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.95, 0.7);
    cairo_pattern_add_color_stop_rgb(g, 0.4, 0.75, 0.45, 1.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.3, 0.1, 0.6);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // Cairo keeps its own reference for as long as the pattern is the source, so this gives up the
    // one held here; without it the pattern would leak.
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
        PolygonPath(cr, {{0, -12}, {72, -4}, {72, 4}, {0, 12}});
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
    // Starting and ending 4 pixels from the edges leaves room for the round caps, which add 2.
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
        // The gradient is centred on the picture, not on the star, so the colours run across the
        // whole cluster, from white in the middle to orange outside.
        BallGradient(cr, 55, 55, 50, Hex("#ffffff"), Hex("#ffe060"), Hex("#e89a28"));
        cairo_fill_preserve(cr);
        SetSource(cr, kInk);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    return p;
}

// The banner's words at their size, in a picture at least as wide as the English one and never wider
// than the screen: longer words are lettered smaller.
Picture BannerPicture(const std::string& words) {
    const double outline = 6, margin = 24, widest = 1000;
    double size = 96;
    const double textWidth = TitleTextWidth(words, kBannerFace, size);
    if (textWidth + 2 * (outline + margin) > widest) size *= (widest - 2 * (outline + margin)) / textWidth;
    const int w =
        std::max(640, static_cast<int>(std::ceil(TitleTextWidth(words, kBannerFace, size) + 2 * (outline + margin))));
    Picture p(w, 170);
    TitleStyle title{kBannerFace, size, Hex("#fff8d0"), Hex("#e08a18"), Hex("#3a1d0c"), outline};
    DrawTitle(p, words, w / 2.0, 120, title);
    return p;
}

// The "All found!" banner of one language: English under the plain names, the others with
// _<language> after each name.
struct FoundBanner {
    std::string file, image, sprite, element;
    int width = 0, height = 0;
};

std::vector<FoundBanner> FoundBanners(const std::vector<LanguageWords>& words) {
    std::vector<FoundBanner> banners;
    for (const LanguageWords& w : words) {
        const std::string suffix = w.language == "en" ? "" : "_" + w.language;
        banners.push_back({"data/gfx/hidden/banner" + suffix + ".png", "hidden_banner" + suffix,
            "hidden_bannertext" + suffix, "levelcomplete" + suffix});
    }
    return banners;
}

Picture TooltipPicture() { return ParchmentPicture(140, 40, Rng::HashName("hidden tooltip")); }

// The shared texture of the four files: the hint's fill square must stand at (933, 47) - (1015, 129).
struct GuiSprite {
    const char* name;
    int x, y, w, h;
};
const GuiSprite kGuiSprites[] = {
    {"hidden_hint", 0, 0, 112, 120},
    {"hidden_menu", 120, 0, 128, 52},
    {"hidden_menuover", 120, 56, 128, 52},
    {"hidden_menudown", 120, 112, 128, 52},
    {"hidden_tooltip", 256, 0, 140, 40},
    {"hidden_stroke", 256, 48, 100, 12},
    {"hidden_coin1", 400, 0, 40, 40},
    {"hidden_coin2", 444, 0, 40, 40},
    {"hidden_coin3", 488, 0, 40, 40},
    {"hidden_coin4", 532, 0, 40, 40},
    {"hidden_halo", 580, 0, 150, 150},
    {"hidden_spark", 740, 0, 32, 32},
    {"hidden_sparkle", 780, 0, 32, 32},
    {"hidden_stars", 256, 70, 110, 110},
    {"hidden_fill", 933, 47, 82, 82},
};

Picture GuiTexture() {
    Picture texture(1024, 192);
    ButtonLook look;
    auto put = [&](const char* name, Picture&& picture) {
        for (const GuiSprite& s : kGuiSprites)
            if (std::string(s.name) == name)
                texture.Paste(picture, s.x + (s.w - picture.Width()) / 2.0, s.y + (s.h - picture.Height()) / 2.0);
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

void DeclareShared(SceneFile& scene, const std::string& prefix, const std::vector<FoundBanner>& banners) {
    scene.Image("hidden_gui", "data/gfx/hidden/gui.png");
    scene.Image("hidden_panel", "data/gfx/hidden/panel.png");
    for (const FoundBanner& b : banners) scene.Image(b.image, b.file);
    for (const GuiSprite& s : kGuiSprites) scene.Sprite(s.name, "hidden_gui", s.x, s.y, s.w, s.h);
    scene.Sprite("hidden_panelbar", "hidden_panel", 0, 0, 1024, 176);
    for (const FoundBanner& b : banners) scene.Sprite(b.sprite, b.image, 0, 0, b.width, b.height);
    (void)prefix;
}

void DeclareSharedElements(SceneFile& scene, const std::vector<FoundBanner>& banners) {
    scene.ImageElement("panelbar", "hidden_panelbar");
    scene.PolygonElement(
        "hintbutton", "hidden_hint", {{-46, -58}, {46, -58}, {50, -10}, {46, 36}, {0, 58}, {-46, 36}, {-50, -10}});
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
    for (const FoundBanner& b : banners) scene.ImageElement(b.element, b.sprite);
}

}  // namespace

bool WriteHiddenScenes(DataTree& tree, const std::string& sources) {
    bool ok = tree.Write("data/gfx/hidden/gui.png", GuiTexture().EncodePng());
    ok &= tree.Write("data/gfx/hidden/panel.png", PanelPicture().EncodePng());
    const std::vector<LanguageWords> words = WordsInEveryLanguage(sources, "bannerallfound");
    ok &= !words.empty();
    std::vector<FoundBanner> banners = FoundBanners(words);
    for (size_t i = 0; i < banners.size(); ++i) {
        Picture banner = BannerPicture(words[i].text);
        banners[i].width = banner.Width();
        banners[i].height = banner.Height();
        ok &= tree.Write(banners[i].file, banner.EncodePng());
    }

    struct Drawn {
        const PlaceDef* place;
        Placement placement;
        std::vector<double> composition;
    };
    std::vector<Drawn> drawn;
    for (const PlaceDef& place : Places()) {
        Picture back(kW, kH);
        PlaceArt art;
        Rng rng = Rng::ForName(std::string(place.name) + " room");
        place.paint(back.Cr(), rng, art);
        std::vector<Ordinary> ordinary;
        ok &= HonestList(place, art, ordinary);
        ApplyLight(back, art.light);
        Grain(back, place.name);
        Placement placement = Place(place, art, back, ordinary);
        if (placement.objects.size() < 20) {
            std::fprintf(
                stderr, "datagen: the %s has room for only %zu things to find\n", place.name, placement.objects.size());
            ok = false;
        }
        std::vector<double> composition = Composition(placement.back);
        drawn.push_back({&place, std::move(placement), std::move(composition)});
    }
    // No room twice: every two pictures differ in their composition.
    for (size_t a = 0; a < drawn.size(); ++a)
        for (size_t b = a + 1; b < drawn.size(); ++b) {
            const double likeness = Likeness(drawn[a].composition, drawn[b].composition);
            if (likeness > kMostAlike) {
                std::fprintf(stderr, "datagen: the %s and the %s are alike (%.2f)\n", drawn[a].place->name,
                    drawn[b].place->name, likeness);
                ok = false;
            }
        }

    std::vector<Picture> sheets;
    for (int k = 0; k < 3; ++k) sheets.emplace_back(kW, kH);
    for (int file = 1; file <= 4; ++file) {
        const std::string name = "hidden" + std::to_string(file);
        SceneFile scene(name);
        DeclareShared(scene, name, banners);
        Atlas objects(1024);
        std::vector<Drawn*> levels(3, nullptr);
        for (Drawn& d : drawn)
            if (name + ".xml" == d.place->file) levels[static_cast<size_t>(d.place->level)] = &d;
        for (size_t level = 0; level < levels.size(); ++level) {
            if (!levels[level]) {
                std::fprintf(stderr, "datagen: %s has no picture %zu\n", name.c_str(), level);
                return false;
            }
            Placement& p = levels[level]->placement;
            const std::string stem = name + "_" + std::to_string(level) + "_";
            const std::string backFile = "data/gfx/hidden/" + name + "_" + std::to_string(level) + ".png";
            ok &= tree.Write(backFile, p.back.EncodePng());
            const std::string backName = name + "_back" + std::to_string(level);
            scene.Image(backName, backFile);
            scene.Sprite(backName, backName, 0, 0, kW, kH);
            Picture preview = Preview(p);
            ok &= tree.Write("preview/" + name + "_" + std::to_string(level) + ".png", preview.EncodePng());
            // Four pictures to a sheet at half size, in the order the story visits them.
            const int visit = levels[level]->place->visit;
            Picture& sheet = sheets[static_cast<size_t>(visit / 4)];
            cairo_t* cr = sheet.Cr();
            cairo_save(cr);
            cairo_translate(cr, (visit % 2) * kW / 2.0, ((visit % 4) / 2) * kH / 2.0);
            cairo_scale(cr, 0.5, 0.5);
            cairo_set_source_surface(cr, preview.Surface(), 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
            for (std::vector<Thing>* things : {&p.objects, &p.front})
                for (Thing& t : *things) {
                    scene.PolygonElement(stem + t.name, stem + t.name, CoveringOctagon(t.shape));
                    objects.Add(stem + t.name, std::move(t.picture));
                    t.picture = Picture(1, 1);
                }
            for (Prop& prop : p.props) {
                scene.PolygonElement(stem + prop.name, stem + prop.name, CoveringOctagon(prop.picture));
                objects.Add(stem + prop.name, std::move(prop.picture));
                prop.picture = Picture(1, 1);
            }
            scene.ImageElement(backName, backName);
        }
        ok &= objects.Write(tree, "data/gfx/hidden/" + name + "_objects.png", scene, name + "_objects");
        DeclareSharedElements(scene, banners);
        DeclareFonts(scene, name + "_", {"hobo14", "tutofont"});

        for (size_t level = 0; level < levels.size(); ++level) {
            const Placement& p = levels[level]->placement;
            const std::string stem = name + "_" + std::to_string(level) + "_";
            Level& l = scene.AddLevel(name + "_" + std::to_string(level));
            l.Add("picture", name + "_back" + std::to_string(level)).Layer(0).NoBody();
            for (const Thing& t : p.objects) l.Add(t.name, stem + t.name).At(t.x, t.y).Rotate(t.degrees).Layer(t.layer);
            for (const Thing& t : p.front)
                l.Add(t.name, stem + t.name).At(t.x, t.y).Rotate(t.degrees).Layer(2).NoBody();
            for (const Prop& prop : p.props) l.Add(prop.name, stem + prop.name).At(prop.x, prop.y).Layer(2).NoBody();
            // The panel waits below the screen until the search starts; what sits on it is placed
            // for the panel's place here.
            l.Add("panel", "panelbar").At(0, -470).Layer(4).NoBody();
            l.Add("hint", "hintbutton").At(-390, -510).Layer(4);
            l.Add("hintfill", "hintglass").At(-390, -520).Layer(5).NoBody();
            l.Add("btnmenu", "menubutton").At(-250, -432).Layer(5);
        }
        ok &= tree.WriteText(name + ".xml", scene.Text());
    }
    for (size_t k = 0; k < sheets.size(); ++k)
        ok &= tree.Write("preview/hiddensheet" + std::to_string(k + 1) + ".png", sheets[k].EncodePng());
    // Every kind at 1:1 at the sizes the pictures use, ten to a row, in the order of their table.
    Picture kinds(1024, 560);
    cairo_set_source_rgb(kinds.Cr(), 0.55, 0.42, 0.3);
    cairo_paint(kinds.Cr());
    int k = 0;
    for (const ObjectKind& kind : ObjectKinds()) {
        for (int s = 0; s < 2; ++s) {
            Picture p = DrawThing(kind.draw, Hex(kind.colour),
                std::max(34, static_cast<int>(std::lround((s ? 50 : 64) * kind.scale))), true);
            kinds.Paste(p, (k % 10) * 102 + s * 50 + 25 - p.Width() / 2.0, (k / 10) * 110 + 55 - p.Height() / 2.0);
        }
        ++k;
    }
    ok &= tree.Write("preview/hiddenkinds.png", kinds.EncodePng());
    return ok;
}
