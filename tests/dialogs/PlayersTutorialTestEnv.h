// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The players dialog and the tutorial popup over a probe map, in their own fixture game folder (the
// shell fixtures with both dialog levels laid out and their texts) and again in the generated default
// data.

#include "dialogs/DialogTestEnv.h"
#include "scene/LkElement.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

class PlayersTutorialTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (onDefaultData || IsSkipped() || HasFatalFailure()) return;
        std::filesystem::copy(SERAVIN_FIXTURES "/playerstutorial", folder().path,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    // The child of `parent` that shows this text, or null.
    static LkLevelElement* ChildWithText(LkLevelElement* parent, const std::wstring& text) {
        if (!parent) return nullptr;
        for (LkLevelElement* child : parent->GetChildren())
            if (child->GetText() && text == child->GetText()) return child;
        return nullptr;
    }
    // The first element of the dialog level that shows the global element `name`, or null.
    LkLevelElement* MadeFrom(const std::string& name) {
        LkLevel* level = App().dialogWorld->GetCurrentLevel();
        if (!level) return nullptr;
        for (const auto& entry : *level) {
            auto* element = static_cast<LkLevelElement*>(entry.second.get());
            if (element->GetElement() && element->GetElement()->GetName() == name) return element;
        }
        return nullptr;
    }
    static bool Near(Vec2 a, float x, float y) { return std::abs(a.x - x) < 0.01f && std::abs(a.y - y) < 0.01f; }
    // The player names of the four slots.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const PlayerRecord& player : host->profiles.players) names.emplace_back(player.name);
        return names;
    }
};
