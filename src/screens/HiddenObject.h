// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// One line of a hidden-object list: the object in the picture, its name in the list and whether the
// player has found it. Elements are kept by id: the level deletes a found object once it has flown away.

struct HiddenObject {
    int elementId = -1;  // -1: a slot without object
    int textId = -1;
    bool found = false;

    bool HasObject() const { return elementId >= 0; }
};
