// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The twelve places of the hidden-object pictures: how each is painted, where things can rest in it
// (shelf lines, table tops, floors, hooks, window sills, baskets), how it is lit, what it lists and
// what ordinary things lie about in it.
//
// Picture coordinates here: pixels of the 1024 x 768 picture, x to the right, y down.

#include "common/Picture.h"
#include "common/Rng.h"

#include <string>
#include <vector>

enum class SurfaceKind { Shelf, Table, Floor, Hook, Sill, Basket };

struct Surface {
    SurfaceKind kind;
    double x0, x1;              // where along it things can rest
    double y0, y1;              // the resting line (y0 == y1), or the band of resting lines of a table top or floor
    double scale;               // the size of things here beside the room's usual size (further back, smaller)
    std::vector<double> hooks;  // Hook: the x of each hook or nail, on the line y0
    std::vector<double> heaps;  // Floor: the x of the heaps things lie in (the placing chooses them)
};

struct Lamp {
    double x, y, radius;
    Rgba colour;
    double strength;
};

struct Light {
    Rgba ambient{1, 1, 1, 1};
    std::vector<Lamp> lamps;
};

// What painting a place tells the placing of things.
struct PlaceArt {
    std::vector<Surface> surfaces;
    std::vector<std::string> depicts;  // kinds of things painted into the room itself
    Light light;
};

struct PlaceDef {
    const char* file;  // hidden1.xml .. hidden4.xml
    int level;         // 0, 1 or 2
    int visit;         // when the story comes here: 0 first .. 11 last (story/StoryAndShop.cpp)
    const char* name;
    double baseSize;                   // the room's usual size of a thing, in pixels
    std::vector<const char*> objects;  // the kinds to find: at least 20, never one the room shows otherwise
    std::vector<const char*> clutter;  // the ordinary things: clutter kinds or kinds it does not list
    void (*paint)(cairo_t* cr, Rng& rng, PlaceArt& art);
};

const std::vector<PlaceDef>& Places();

// The light of a place at a picture point, as a factor per channel (about 0.3 .. 1.3).
Rgba LightAt(const Light& light, double x, double y);
// Multiplies every pixel of the picture by the place's light.
void ApplyLight(Picture& picture, const Light& light);
