// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Carved wood: grain colour, planks and frames lit as relief. The GUI's panels, buttons and
// check boxes are all made of it.

#include "common/Noise.h"
#include "common/Picture.h"

struct WoodTone {
    Rgba light = Hex("#c98f55");
    Rgba dark = Hex("#7a4a24");
    double ringFrequency = 0.09;  // growth rings per pixel across the grain
    double warp = 2.2;            // how far the rings wander
};

// Colour of wood at a point given along and across the grain, in pixels.
Rgba WoodColour(const Noise& noise, double along, double across, const WoodTone& tone);

struct PanelStyle {
    int frameWidth = 24;
    double radius = 28;
    int plankWidth = 70;
    WoodTone frameTone{Hex("#a8683a"), Hex("#5a3118"), 0.11, 2.5};
    WoodTone innerTone{Hex("#d9a56c"), Hex("#9a6234"), 0.07, 1.8};
    bool goldTrim = true;
};

// A carved wood panel of w x h pixels, drawn inside a picture `margin` pixels larger on every side so
// that its soft shadow fits; the panel stays centred in the picture.
Picture WoodPanel(int w, int h, int margin, const PanelStyle& style, uint64_t seed);
