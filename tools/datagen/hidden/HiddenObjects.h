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

struct ObjectKind {
    const char* code;     // language code and level-element name; its English name is in texts/hidden-en.tsv
    const char* colour;   // the usual colour; pictures shift it toward what lies around
    void (*draw)(cairo_t* cr, const Rgba& colour);  // in a 100 x 100 box centred on (50, 50)
};

const std::vector<ObjectKind>& ObjectKinds();
const ObjectKind* FindObjectKind(const std::string& code);

// The object drawn `size` pixels across (plus a small margin for its outline and shadow).
Picture DrawObject(const ObjectKind& kind, const Rgba& colour, int size);

// A convex octagon around every pixel of the picture that is more than faintly opaque, in shape
// coordinates (pixels from the picture's centre, y up): it follows the outline, not the box.
std::vector<std::pair<double, double>> CoveringOctagon(Picture& picture);
