// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "dialogs/DialogCheckBox.h"

#include "scene/LevelElementFactory.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

namespace {

// Dresses a box element that is already in the level: Build hangs a label and a mark on it, and
// ShowMark later switches the mark's visibility. Build has to come first, as ShowMark does nothing
// without a world and a mark id.
constexpr int kLabelLayer = 1;
constexpr int kMarkLayer = 2;
constexpr int kAlignLeft = 1;

}  // namespace

void DialogCheckBox::Build(LkScene* scene, const char* name, const char* labelCode, float labelX, float labelY) {
    world = scene;
    // The pointer is kept, not the text, so the name must outlive this object; a string literal
    // does.
    boxName = name;
    // Forgets the mark of an earlier Build, so that a missing box leaves ShowMark without a
    // target.
    markId = -1;
    LkLevelElement* box = world ? world->FindLevelElement(boxName) : nullptr;
    if (!box) return;
    if (LkLevelElement* label = CreateTextElement(world, {labelX, labelY}, GetText(labelCode), "hobo14", true)) {
        label->textAlign = kAlignLeft;
        label->layer = kLabelLayer;
        label->SetParent(box, false);
    }
    if (LkLevelElement* mark = CreateSpriteElement(world, {0.0f, 0.0f}, "checked", -1.0f, true)) {
        mark->layer = kMarkLayer;
        mark->SetParent(box, false);
        markId = mark->GetId();
    }
}

void DialogCheckBox::ShowMark(bool on) {
    LkLevel* level = world && markId >= 0 ? world->GetCurrentLevel() : nullptr;
    if (auto* mark = level ? static_cast<LkLevelElement*>(level->FindById(markId)) : nullptr) mark->visible = on;
}
