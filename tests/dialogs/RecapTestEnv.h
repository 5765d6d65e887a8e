// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The recaps and the trophies over a probe level screen that reports level statistics, in the fixture
// game folder (the shell fixture with these three dialogs filled in) and in the generated default data.

#include "dialogs/DialogTestEnv.h"
#include "flow/RecapSource.h"
#include "game/ProfileStore.h"
#include "scene/LkCamera.h"
#include "scene/LkElement.h"

#include <filesystem>
#include <string>
#include <vector>

// A level screen as the recaps see it: its statistics and its game mode.
class LevelProbe : public ProbeScreen, public RecapSource {
public:
    using ProbeScreen::ProbeScreen;
    const LevelStats& RecapStats() const override { return stats; }
    int RecapGameMode() const override { return gameMode; }

    LevelStats stats;
    int gameMode = 0;
};

class RecapTest : public DialogTest {
protected:
    static constexpr SceneNumber kLevelScreen = SceneNumber::kSwapFirst;

    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || onDefaultData) return;
        std::filesystem::copy(SERAVIN_FIXTURES "/recaps", folder().path,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    // Anna (5000 points, 40 gold) is the current player; the probe level screen is current.
    void StartOnLevel(const std::function<void(ProfileStore&)>& more = {}) {
        Start([&](ProfileStore& profiles) {
            profiles.SelectPlayer(0, "Anna");
            profiles.players[0].score = 5000;
            profiles.players[0].money = 40;
            if (more) more(profiles);
        });
        level = App().MakeScene<LevelProbe>(kLevelScreen);
        App().SetScene(kLevelScreen);
        map = level;
    }
    PlayerRecord& Anna() { return host->profiles.players[0]; }
    static DialogArgument ScreenArgument(const LevelProbe* screen) { return RecapArgument(screen); }

    // The value line (right-aligned) that shows this text, or null; its glow copy is centred.
    LkLevelElement* ValueLine(const std::wstring& text) {
        LkLevel* current = App().dialogWorld->GetCurrentLevel();
        if (!current) return nullptr;
        for (const auto& entry : *current) {
            auto* element = static_cast<LkLevelElement*>(entry.second.get());
            if (element->textAlign == 2 && element->GetText() && text == element->GetText()) return element;
        }
        return nullptr;
    }
    // The elements of the dialog level that show the named element.
    std::vector<LkLevelElement*> Showing(const std::string& elementName) {
        std::vector<LkLevelElement*> found;
        LkLevel* current = App().dialogWorld->GetCurrentLevel();
        if (!current) return found;
        for (const auto& entry : *current) {
            auto* element = static_cast<LkLevelElement*>(entry.second.get());
            if (element->GetElement() && element->GetElement()->GetName() == elementName) found.push_back(element);
        }
        return found;
    }

    LevelProbe* level = nullptr;
};
