// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A text of a heads-up panel: made from the global fonts, placed relative to its panel so that it
// slides with it.

#include "scene/Vec2.h"

class LkLevelElement;
class LkScene;

// Null when there is no panel or the font is missing.
LkLevelElement* CreatePanelText(LkScene* world, LkLevelElement* panel, Vec2 at, const wchar_t* text, const char* font,
    int align, float scale, int layer);
