// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A hidden-object screen run by the real game application, frame by frame with the fixed clock: the
// screen's calendar follows that clock, clicks are injected at world points, and objects are clicked
// inside their own shapes where no other object to find lies over them.

#include "dialogs/GuiDialog.h"
#include "game/LkStory.h"
#include "game/PlayerRecord.h"
#include "scene/LkElement.h"
#include "screens/HiddenScene.h"
#include "shell/ShellTestEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class HiddenTest : public ShellTest {
protected:
    static constexpr SceneNumber kScreen = SceneNumber::kHiddenFirst;  // hidden1.xml

    void SetUp() override {
        ShellTest::SetUp();
        if (IsSkipped() || onDefaultData) return;
        for (const char* fixture : {"/recaps", "/hidden"})
            std::filesystem::copy(std::string(SERAVIN_FIXTURES) + fixture, folder().path,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        PrepareFolder();
    }

    // Anna, with this much money, plays story entry `level` on the screen for its type.
    void StartOn(int level, int money, SceneNumber screen = kScreen) {
        Start([&](ProfileStore& profiles) {
            profiles.SelectPlayer(0, "Anna");
            profiles.players[0].storyLevel = level;
            profiles.players[0].money = money;
            // The search tutorial has been seen: its popup would freeze the level.
            if (!withTutorial) profiles.players[0].tutorialsShown |= TutorialMask(TutorialBit::kHiddenObjects);
        });
        // The picture to play, whatever the story entry says.
        if (withPicture >= 0)
            if (const LkStory* entry = App().Story().Entry(level)) const_cast<LkStory*>(entry)->layout = withPicture;
        for (SceneNumber n = SceneNumber::kHiddenFirst; n <= SceneNumber::kHiddenLast; n = SceneAfter(n, 1))
            static_cast<HiddenScene*>(App().Scene(n))->SetCalendar([this] { return Seconds(); });
        screenNumber = screen;
        App().SetScene(screen);
    }
    int64_t Seconds() { return runner->Clock().now / FixedFrameClock::kFrequency; }
    HiddenScene& Screen() { return *static_cast<HiddenScene*>(App().Scene(screenNumber)); }
    PlayerRecord& Anna() { return host->profiles.players[0]; }
    LkLevelElement* ElementById(int id) {
        LkLevel* level = App().screenWorld->GetCurrentLevel();
        return level && id >= 0 ? static_cast<LkLevelElement*>(level->FindById(id)) : nullptr;
    }
    LkLevelElement* Named(const std::string& name) { return App().screenWorld->FindLevelElement(name); }
    // Frames until the screen's own timeline has passed ms.
    void RunToMs(float ms) {
        ASSERT_GE(RunUntil([&] { return Screen().elapsedMs >= ms; }, static_cast<int>(ms / FrameMs()) + 400), 0);
    }
    // Frames until the clicks count: the search has started and the panel is in.
    void RunToSearch() { RunToMs(HiddenScene::kClicksFromMs + 1500.0f); }

    // Clicks the listed object of this slot inside its shape; false when no free point was found.
    bool ClickObject(int slot) {
        Vec2 at;
        if (!Screen().FreePointOn(slot, at)) return false;
        ClickWorld(at.x, at.y);
        return true;
    }
    // Clicks every listed object in turn.
    void FindAll() {
        for (int slot = 0; slot < Screen().ListedCount(); ++slot)
            EXPECT_TRUE(ClickObject(slot)) << "slot " << slot << " has no free point";
    }
    // A place in the picture with no object (the fixture keeps its bottom-left free).
    void ClickNothing() { ClickWorld(-450.0f, -150.0f); }
    void ClickAt(LkLevelElement* element) {
        ASSERT_NE(element, nullptr);
        const Vec2 at = element->GetWorldPosition();
        ClickWorld(at.x, at.y);
    }

    SceneNumber screenNumber = kScreen;
    bool withTutorial = false;
    int withPicture = -1;
};
