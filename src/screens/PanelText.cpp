// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "screens/PanelText.h"

#include "scene/LevelElementFactory.h"
#include "scene/LkLevelElement.h"

LkLevelElement* CreatePanelText(LkScene* world, LkLevelElement* panel, Vec2 at, const wchar_t* text, const char* font,
    int align, float scale, int layer) {
    if (!panel) return nullptr;
    LkLevelElement* element = CreateTextElement(world, {0.0f, 0.0f}, text, font, true);
    if (!element) return nullptr;
    element->layer = layer;
    element->textAlign = align;
    element->SetParent(panel, false);
    element->SetPosition(at);
    element->SetScale({scale, scale});
    return element;
}
