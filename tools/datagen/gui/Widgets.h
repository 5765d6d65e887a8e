// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The pieces every dialog is made of: lacquered wood buttons in three states, check box and check
// mark, slider, name field, lantern with its glow, leaves with berries, nails, sparks, frames.

#include "common/Picture.h"

enum class ButtonState { Normal, Hover, Pressed };

struct ButtonLook {
    Rgba top = Hex("#d08a48");
    Rgba bottom = Hex("#8a4c22");
    bool gold = true;
};

// A rounded plate of w x h; hover is brighter with a warm glow, pressed sits lower with its bevel
// turned inside out. The picture is the plate's size plus a 4-pixel border for glow and shadow.
Picture ButtonPicture(int w, int h, ButtonState state, const ButtonLook& look, uint64_t seed);
constexpr int kButtonBorder = 4;

Picture CheckBoxPicture(int size);
Picture CheckMarkPicture(int size);
Picture SliderBarPicture(int w, int h);
Picture SliderKnobPicture(int size);
Picture NameFieldPicture(int w, int h);
Picture TextCursorPicture(int w, int h);
Picture LanternPicture(int w, int h);
// The additive glow of a lantern's flame; its centre lies dropY pixels below the picture's centre.
Picture LanternLightPicture(int size, double dropY);
// Six leaf sprays: 1 to 3 green, 4 with red berries, 5 autumn, 6 ivy with blue berries.
Picture LeafPicture(int variant);
Picture NailPicture(int size);
Picture SparkPicture(int size);
// A thin carved inset with gold corners that frames a group of controls.
Picture InsetFramePicture(int w, int h);
// A parchment strip, stretchable sideways.
Picture ParchmentPicture(int w, int h, uint64_t seed);
