// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The swap screen's heads-up pictures once their panels have slid in, on the default data: the leaf
// sprays and the time gauge stay on the screen, the gauge stands beside every layout's cells (the
// board never moves, so a gauge over a cell hides a piece in play) and the score panel's spray leaves
// its labels free.

#include "board/rules/BoardCodes.h"
#include "board/rules/BoardGeometry.h"
#include "board/rules/LayoutRecord.h"
#include "game/LayoutTable.h"
#include "game/PlayerRecord.h"
#include "game/ProfileStore.h"
#include "scene/LkImageElement.h"
#include "scene/LkLevelElement.h"
#include "scene/LkSprite.h"
#include "screens/SwapScene.h"
#include "shell/ShellTestEnv.h"

#include <cmath>
#include <cstring>
#include <string>
#include <utility>

namespace {

struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    bool Holds(Vec2 p) const { return p.x > left && p.x < right && p.y > bottom && p.y < top; }
};

class SwapHudTest : public ShellTest {
protected:
    void SetUp() override {
        onDefaultData = true;
        ShellTest::SetUp();
    }

    // Anna, in timed play, on swap screen `scene` until the panels have come to rest.
    void PlayOn(SceneNumber scene) {
        Start([](ProfileStore& profiles) {
            PlayerRecord& anna = profiles.players[0];
            std::strcpy(anna.name, "Anna");
            anna.timedMode = 1;
            anna.showTutorials = 0;
            profiles.currentPlayer = 0;
        });
        App().SetScene(scene);
        auto* swap = dynamic_cast<SwapScene*>(App().Scene(scene));
        ASSERT_NE(swap, nullptr);
        for (int frame = 0; frame < 600 && !swap->BoardStarted(); ++frame) runner->Step(1);
        ASSERT_TRUE(swap->BoardStarted());
        runner->Step(120);
    }

    // The picture's box on the screen (its sprite turned and scaled as drawn).
    Box BoxOf(const char* name) { return BoxOf(App().screenWorld->FindLevelElement(name), name); }
    Box BoxOf(LkLevelElement* element, const char* name) {
        EXPECT_NE(element, nullptr) << name;
        auto* image = element ? dynamic_cast<LkImageElement*>(element->GetElement()) : nullptr;
        const LkSprite* sprite = image ? image->GetSprite() : nullptr;
        EXPECT_NE(sprite, nullptr) << name;
        if (!sprite) return {};
        const Vec2 at = element->GetWorldPosition(), scale = element->GetWorldScale();
        const float turn = element->GetWorldRotation();
        const float w = sprite->GetRect().Width() * scale.x, h = sprite->GetRect().Height() * scale.y;
        const float hw = 0.5f * (std::fabs(w * std::cos(turn)) + std::fabs(h * std::sin(turn)));
        const float hh = 0.5f * (std::fabs(w * std::sin(turn)) + std::fabs(h * std::cos(turn)));
        return {at.x - hw, at.y - hh, at.x + hw, at.y + hh};
    }
};

TEST_F(SwapHudTest, PlantsAndGaugeStayOnTheScreen) {
    PlayOn(SceneNumber::kSwapFirst);
    auto* swap = static_cast<SwapScene*>(App().Scene(SceneNumber::kSwapFirst));
    for (const auto& [name, b] :
        {std::pair{"plantmenu", BoxOf("plantmenu")}, std::pair{"plantscore", BoxOf("plantscore")},
            std::pair{"timegaugeglass", BoxOf(swap->Goals().Gauge().Glass(), "timegaugeglass")}}) {
        EXPECT_GE(b.left, -512.0f) << name;
        EXPECT_LE(b.right, 512.0f) << name;
        EXPECT_GE(b.bottom, -384.0f) << name;
        EXPECT_LE(b.top, 384.0f) << name;
    }
}

TEST_F(SwapHudTest, TheGaugeCoversNoCellOfAnyLayout) {
    PlayOn(SceneNumber::kSwapLast);
    auto* swap = static_cast<SwapScene*>(App().Scene(SceneNumber::kSwapLast));
    const Box glass = BoxOf(swap->Goals().Gauge().Glass(), "timegaugeglass");
    using namespace BoardGeometry;
    const float half = kCellSize * 0.5f - 1.5f;  // a piece's picture, inside its cell
    int covered = 0;
    for (int i = 0; i < LayoutTable::kRecordCount; ++i) {
        const LayoutRecord* record = App().Layouts().Record(i);
        ASSERT_NE(record, nullptr) << i;
        for (int c = 0; c < kColumns; ++c)
            for (int r = 0; r < kRows; ++r) {
                if (record->Cell(c, r).Back() == BackCode::kNone) continue;
                const float x = CellX(c), y = CellY(r, TopY(record->Mode()));
                const Box cell{x - half, y - half, x + half, y + half};
                if (cell.Overlaps(glass)) {
                    if (++covered <= 5) ADD_FAILURE() << "layout " << i << " cell (" << c << ", " << r << ")";
                }
            }
    }
    EXPECT_EQ(covered, 0);
}

TEST_F(SwapHudTest, TheScoreSprayLeavesThePanelsLabelsFree) {
    PlayOn(SceneNumber::kSwapFirst);
    LkLevelElement* panel = App().screenWorld->FindLevelElement("guibacktopright");
    ASSERT_NE(panel, nullptr);
    const Vec2 at = panel->GetWorldPosition();
    const Box spray = BoxOf("plantscore");
    // The labels' and the values' places on the panel.
    for (Vec2 place : {Vec2{60.0f, 17.0f}, Vec2{-55.0f, 17.0f}, Vec2{95.0f, -4.0f}, Vec2{-38.0f, -4.0f}})
        EXPECT_FALSE(spray.Holds(at + place)) << place.x << ", " << place.y;
}

}  // namespace
