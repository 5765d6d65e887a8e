// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The things players look for in the hidden-object pictures: each a small storybook drawing (dark brown
// outline, shading lit from the upper left), drawn in its own picture at the size it is placed at, in
// a colour the picture chooses, with the language code that names it on the list.

#include "common/Picture.h"

#include <string>
#include <utility>
#include <vector>

// How a thing can rest in a picture: standing on a shelf, table or floor, lying flat on one (turned
// as it fell), or hanging from a hook or nail.
// kRaised: only on shelves, tables and sills, never on the floor (plates, cups).
enum RestMode : unsigned { kStands = 1, kLies = 2, kHangs = 4, kRaised = 8 };

struct ObjectKind {
    const char* code;    // language code and level-element name; its English name is in texts/hidden-en.tsv
    const char* colour;  // the usual colour; pictures shift it toward what lies around
    void (*draw)(cairo_t* cr, const Rgba& colour);  // in a 100 x 100 box centred on (50, 50)
    unsigned rests;                                 // RestMode bits
    double scale;                                   // its size beside the others (a coin 0.5, a broom 1.3)
};

const std::vector<ObjectKind>& ObjectKinds();
const ObjectKind* FindObjectKind(const std::string& code);

// The room's ordinary things, never on a list: jars, boxes, sacks, plates... Each names the listed
// kinds a player could take it for, which a picture that shows it may not list.
struct ClutterKind {
    const char* name;
    const char* colour;
    void (*draw)(cairo_t* cr, const Rgba& colour);
    unsigned rests;
    double scale;
    std::vector<const char*> lookAlikes;
};
const std::vector<ClutterKind>& ClutterKinds();
const ClutterKind* FindClutterKind(const std::string& name);

// The object drawn `size` pixels across (plus a small margin for its outline and shadow).
Picture DrawObject(const ObjectKind& kind, const Rgba& colour, int size);
// The same for any drawing of the 100 x 100 box; `contactShadow` adds a soft shadow below it, where it
// touches what it rests on (pictures of hanging things get none).
Picture DrawThing(void (*draw)(cairo_t*, const Rgba&), const Rgba& colour, int size, bool contactShadow);

// A convex octagon around every pixel of the picture that is more than faintly opaque, in shape
// coordinates (pixels from the picture's centre, y up): it follows the outline, not the box.
std::vector<std::pair<double, double>> CoveringOctagon(Picture& picture);
