// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "Findability.h"

#include "scene/LkElement.h"
#include "scene/LkImage.h"
#include "scene/LkImageElement.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkSprite.h"

#include <irrlicht.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Channels run from 0 to 1, as Sample divides the 8-bit values by 255; the same type also holds
// running sums, which go beyond 1.
struct Colour {
    double r = 0, g = 0, b = 0;
};

// Root mean square of the channel differences, so the result stays between 0 and 1 for colours in
// range: black to white gives 1, black to pure red about 0.58.
double Distance(const Colour& a, const Colour& b) {
    return std::sqrt(((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b)) / 3.0);
}

// An element as drawn: its sprite's pixels where it stands.
struct Drawn {
    LkLevelElement* element = nullptr;
    // Borrowed from the image map in MeasureObjects, which drops it at the end; a Drawn must not
    // outlive that call.
    irr::video::IImage* image = nullptr;
    SpriteRect rect;
    Vec2 at, scale;
    float cosine = 1, sine = 0;
    int layer = 0;
    Vec2 low, high;  // its box in the world

    // Its colour and opacity at a world point (0 outside its picture).
    double Sample(Vec2 p, Colour& colour) const {
        // Cheap rejection before the rotation below. Whenever a point falls outside the box or the
        // picture, colour is left as it was, so callers must look at the returned opacity first.
        if (p.x < low.x || p.y < low.y || p.x > high.x || p.y > high.y) return 0;
        // Undoes the element's rotation and then its scale, giving an offset from the picture's
        // centre in picture pixels. With no rotation and scale 2, a point 10 to the right is 5
        // pixels from the centre. Neither scale may be 0; MeasureObjects leaves such elements out.
        const double qx = (cosine * (p.x - at.x) + sine * (p.y - at.y)) / scale.x;
        const double qy = (-sine * (p.x - at.x) + cosine * (p.y - at.y)) / scale.y;
        const int u = static_cast<int>(std::floor(rect.left + rect.Width() / 2.0 + qx));
        // The offset is subtracted because world y grows upwards while picture rows grow
        // downwards.
        const int v = static_cast<int>(std::floor(rect.top + rect.Height() / 2.0 - qy));
        if (u < rect.left || v < rect.top || u >= rect.right || v >= rect.bottom) return 0;
        const irr::video::SColor c = image->getPixel(static_cast<irr::u32>(u), static_cast<irr::u32>(v));
        colour = {c.getRed() / 255.0, c.getGreen() / 255.0, c.getBlue() / 255.0};
        return c.getAlpha() / 255.0;
    }
};

}  // namespace

// Appends one look per image element on layerA or layerB, without clearing looks first. If a
// picture cannot be read it returns false, sets problem and measures nothing.
bool MeasureObjects(LkLevel& level, irr::video::IVideoDriver* driver, int layerA, int layerB,
    std::vector<ObjectLook>& looks, std::string& problem) {
    std::map<std::string, irr::video::IImage*> images;
    std::vector<Drawn> drawn;
    bool ok = true;
    for (const auto& [id, object] : level) {
        auto* e = static_cast<LkLevelElement*>(object.get());
        if (e->layer < 0 || e->layer > 3) continue;
        const LkElement* element = e->GetElement();
        if (!element || element->GetKind() != kElementImage) continue;
        const LkSprite* sprite = static_cast<const LkImageElement*>(element)->GetSprite();
        if (!sprite || !sprite->GetImage()) continue;
        const std::string& file = sprite->GetImage()->GetFileName();
        // Each file is decoded once, however many sprites share it. A failed load is stored as
        // null too, so it is not tried again.
        if (!images.count(file)) images[file] = driver->createImageFromFile(file.c_str());
        Drawn d;
        d.element = e;
        d.image = images[file];
        if (!d.image) {
            problem = "cannot read the picture " + file;
            ok = false;
            // Carries on instead of returning, so that the pictures already loaded are still
            // dropped at the end.
            continue;
        }
        d.rect = sprite->GetRect();
        d.at = e->GetWorldPosition();
        d.scale = e->GetWorldScale();
        if (d.scale.x == 0 || d.scale.y == 0) continue;
        d.cosine = std::cos(e->GetWorldRotation());
        d.sine = std::sin(e->GetWorldRotation());
        d.layer = e->layer;
        // Half the diagonal of the scaled picture, plus 1 for rounding: a box this large holds the
        // picture at any rotation.
        const double reach = std::hypot(d.rect.Width() * d.scale.x, d.rect.Height() * d.scale.y) / 2.0 + 1;
        d.low = {static_cast<float>(d.at.x - reach), static_cast<float>(d.at.y - reach)};
        d.high = {static_cast<float>(d.at.x + reach), static_cast<float>(d.at.y + reach)};
        drawn.push_back(d);
    }
    // The order the game draws them in: by layer, then in the order they were made.
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.layer < b.layer; });

    for (size_t k = 0; k < drawn.size() && ok; ++k) {
        const Drawn& own = drawn[k];
        if (own.layer != layerA && own.layer != layerB) continue;
        // The surroundings reach 0.4 of the picture's longer side beyond the box, but at least 10:
        // a 100 by 50 picture gets 40, a 20 by 10 one gets 10.
        const double margin = std::max(10.0, 0.4 * std::max(own.rect.Width(), own.rect.Height()));
        const Vec2 low{static_cast<float>(own.low.x - margin), static_cast<float>(own.low.y - margin)};
        const Vec2 high{static_cast<float>(own.high.x + margin), static_cast<float>(own.high.y + margin)};
        std::vector<const Drawn*> near;
        for (const Drawn& d : drawn)
            if (&d != &own && d.high.x >= low.x && d.low.x <= high.x && d.high.y >= low.y && d.low.y <= high.y)
                near.push_back(&d);
        Colour shownSum, ringSum;
        std::vector<Colour> ring;
        int opaque = 0, shown = 0;
        for (float y = low.y; y <= high.y; y += 1)
            for (float x = low.x; x <= high.x; x += 1) {
                const Vec2 p{x, y};
                Colour mine;
                const double alpha = own.Sample(p, mine);
                // From half opacity up a point belongs to the object, below 0.1 to its
                // surroundings. The soft edge in between counts for neither, as its colour mixes
                // both.
                if (alpha >= 0.5) {
                    ++opaque;
                    bool covered = false;
                    for (const Drawn* d : near) {
                        Colour ignored;
                        // Drawn after it: on a higher layer, or later on its own.
                        const bool after = d->layer > own.layer || (d->layer == own.layer && d > &own);
                        if (after && d->Sample(p, ignored) >= 0.5) covered = true;
                    }
                    if (covered) continue;
                    ++shown;
                    shownSum = {shownSum.r + mine.r, shownSum.g + mine.g, shownSum.b + mine.b};
                } else if (alpha < 0.1) {
                    // What the screen shows here without the object.
                    Colour screen;
                    bool any = false;
                    // near keeps the sorted drawing order, so blending in this order puts later
                    // elements over earlier ones. The lowest one found is taken at full strength,
                    // having nothing beneath it to mix with.
                    for (const Drawn* d : near) {
                        Colour c;
                        const double a = d->Sample(p, c);
                        if (a <= 0) continue;
                        if (!any) screen = c;
                        else
                            screen = {screen.r + (c.r - screen.r) * a, screen.g + (c.g - screen.g) * a,
                                screen.b + (c.b - screen.b) * a};
                        any = true;
                    }
                    // A point where nothing is drawn has no colour to compare with and would pull
                    // the average towards black.
                    if (!any) continue;
                    ring.push_back(screen);
                    ringSum = {ringSum.r + screen.r, ringSum.g + screen.g, ringSum.b + screen.b};
                }
            }
        ObjectLook look;
        look.name = own.element->GetName();
        // The uncovered share of the object: 600 points shown out of 1000 opaque give 0.6.
        look.shown = opaque ? static_cast<double>(shown) / opaque : 0;
        // The side of a square with the same visible area, in world units since points are sampled
        // 1 apart: 1600 points give 40.
        look.size = std::sqrt(static_cast<double>(shown));
        if (shown > 0 && !ring.empty()) {
            const Colour mean{shownSum.r / shown, shownSum.g / shown, shownSum.b / shown};
            const Colour around{ringSum.r / ring.size(), ringSum.g / ring.size(), ringSum.b / ring.size()};
            look.contrast = Distance(mean, around);
            // The mean distance of the surrounding points from their own average colour: 0 on a
            // flat background, higher on a varied one.
            for (const Colour& c : ring) look.busy += Distance(c, around) / ring.size();
        }
        // Grows with visible size and contrast, shrinks with busy surroundings. Size 40, contrast
        // 0.25 and busy 0.10 give 1 * 0.30 / 0.15 = 2. The 0.05 keeps a flat background from
        // dividing by zero, and a fully covered object gets 0 through its size.
        look.findability = look.size / 40.0 * (look.contrast + 0.05) / (look.busy + 0.05);
        looks.push_back(look);
    }
    // createImageFromFile hands over a reference that must be dropped, which can only happen once
    // all sampling is done.
    for (auto& [file, image] : images)
        if (image) image->drop();
    return ok;
}
