// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Dialogs opened by the real game application over a probe map screen, in the fixture game folder and
// again in the generated default data (skipped until it has been made). Code-made elements are found
// by name, so the tests hold whatever the data places where.

#include "scene/LkBehavior.h"
#include "scene/LkButtonBehavior.h"
#include "scene/LkLanguage.h"
#include "shell/ShellTestEnv.h"

#include <string>

class DialogTest : public ShellTest, public ::testing::WithParamInterface<bool> {
protected:
    DialogTest() { onDefaultData = GetParam(); }
    void SetUp() override {
        ShellTest::SetUp();
        PrepareFolder();
    }
    // The game past its start, with a probe on the map screen, which is current.
    void StartOnMap(const std::function<void(ProfileStore&)>& players = {}) {
        Start(players);
        map = App().MakeScene<ProbeScreen>(SceneNumber::kMap);
        App().SetScene(SceneNumber::kMap);
    }
    LkLevelElement* Element(const std::string& name) { return App().dialogWorld->FindLevelElement(name); }
    size_t ElementCount() {
        LkLevel* level = App().dialogWorld->GetCurrentLevel();
        return level ? level->Count() : 0;
    }
    // The dialog level's element that shows this text, or null.
    LkLevelElement* ElementWithText(const std::wstring& text) {
        LkLevel* level = App().dialogWorld->GetCurrentLevel();
        if (!level) return nullptr;
        for (const auto& entry : *level) {
            auto* element = static_cast<LkLevelElement*>(entry.second.get());
            if (element->GetText() && text == element->GetText()) return element;
        }
        return nullptr;
    }
    static LkButtonBehavior* ButtonOf(LkLevelElement* element) {
        if (!element) return nullptr;
        for (const auto& behavior : element->GetBehaviors())
            if (behavior->GetKind() == kBehaviorButton) return static_cast<LkButtonBehavior*>(behavior.get());
        return nullptr;
    }
    // Frames until the map has received `code`, or -1.
    int FramesUntilEvent(EventCode code, int maxFrames) {
        return RunUntil(
            [&] {
                for (EventCode e : map->events)
                    if (e == code) return true;
                return false;
            },
            maxFrames);
    }
    // Frames of the opening: the fade-in and the panel's zoom are over.
    void LetItOpen() { runner->Step(80); }

    ProbeScreen* map = nullptr;
};

inline std::string DataSetName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "DefaultData" : "Fixtures";
}

#define DIALOG_TESTS_ON_BOTH_DATA_SETS(suite) \
    INSTANTIATE_TEST_SUITE_P(Data, suite, ::testing::Values(false, true), DataSetName)
