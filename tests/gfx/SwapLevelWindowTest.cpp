// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Match-3 levels in the real game window under a private X server, one of every game mode: a fresh
// player on a swap screen with -layout and -gamemode, the auto-player at the mouse until the board is
// won, the recap over the emptied board, and its continue on to the map. One window plays them all.

#include "app/CommandLine.h"
#include "app/PlatformContext.h"
#include "board/AutoPlayer.h"
#include "board/LkLayout.h"
#include "dialogs/RecapDialog.h"
#include "flow/EventCodes.h"
#include "game/PlayerRecord.h"
#include "screens/SwapScene.h"
#include "shell/GameApp.h"
#include "shell/GameHost.h"
#include "storydriver/LayoutPicker.h"
#include "support/GameWindow.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// Outside the normal mode the board sits lower and its last row lies behind the HUD panels at the bottom
// of the screen, where no piece can be pressed: a layout that uses that row (and leaves the top one
// free) is moved up a row, the same level one row higher.
void LiftAboveTheHud(LayoutRecord& record, GameMode mode) {
    const int last = LayoutRecord::kRows - 1;
    bool lastUsed = false, topFree = true;
    for (int c = 0; c < LayoutRecord::kColumns; ++c) {
        lastUsed = lastUsed || record.Cell(c, last).Back() != BackCode::kNone;
        topFree =
            topFree && record.Cell(c, 0).Back() == BackCode::kNone && record.Cell(c, 0).Middle() == MiddleCode::kEmpty;
    }
    if (mode == GameMode::kNormal || !lastUsed || !topFree) return;
    for (int c = 0; c < LayoutRecord::kColumns; ++c) {
        for (int r = 0; r < last; ++r) record.Cell(c, r) = record.Cell(c, r + 1);
        record.Cell(c, last) = LayoutCell::Of(BackCode::kNone, MiddleCode::kEmpty, FrontCode::kNone);
    }
}

// The game's puzzles want thought the auto-player has not (the level tool proves each by a search): the
// puzzle level is played on a board of one swap instead, "1 2 1" under "2 1 2", whose middle swap clears both
// rows at once.
void OneSwapPuzzle(LayoutRecord& record) {
    for (int c = 0; c < LayoutRecord::kColumns; ++c)
        for (int r = 0; r < LayoutRecord::kRows; ++r)
            record.Cell(c, r) = LayoutCell::Of(BackCode::kNone, MiddleCode::kEmpty, FrontCode::kNone);
    constexpr MiddleCode k1 = MiddleCode::kColour1, k2 = MiddleCode::kColour2;
    const MiddleCode lower[] = {k1, k2, k1}, upper[] = {k2, k1, k2};
    for (int k = 0; k < 3; ++k) {
        record.Cell(7 + k, 11) = LayoutCell::Of(BackCode::kClear, lower[k], FrontCode::kNone);
        record.Cell(7 + k, 10) = LayoutCell::Of(BackCode::kClear, upper[k], FrontCode::kNone);
    }
}

// A story entry played on the given swap screen, else the first one on any swap screen.
int LevelOnScreen(GameApp& app, SceneNumber scene) {
    int first = -1;
    for (int level = 0; level < app.Story().Count(); ++level) {
        const SceneNumber on = app.SceneForLevel(level);
        if (on == scene) return level;
        if (first < 0 && IsSwapScene(on)) first = level;
    }
    return first;
}

}  // namespace

TEST(SwapLevelWindow, AFreshPlayerWinsALevelOfEveryModeToItsRecapAndTheMap) {
    if (!GameWindow::GameDataBuilt()) GTEST_SKIP() << "the default data has not been generated";
    GameWindow window;
    ASSERT_TRUE(window.Open()) << window.Failure();
    // A 25 Hz display, as on a slow machine: the game takes 40 ms steps, a third of the frames to draw.
    window.Context()->refreshRate = 25.0f;
    const CommandLineOptions savedOptions = gOptions;
    {
        GameHost host(window.Context());
        PlayerRecord& anna = host.profiles.players[0];
        host.profiles.currentPlayer = 0;
        GameApp* app = TheGame();
        app->BeginRun();
        ASSERT_TRUE(app->PassAllowed());
        for (GameMode mode : kGameModes) {
            const int32_t number = CodeValue(mode);
            SCOPED_TRACE("game mode " + std::to_string(number));
            gOptions = CommandLineOptions{};
            gOptions.gameMode = number;
            gOptions.layout = PickLayout(app->Layouts(), mode, LayoutPick::Quickest);
            ASSERT_GE(gOptions.layout, 0);
            LiftAboveTheHud(*app->Layouts().Record(gOptions.layout), mode);
            if (mode == GameMode::kPuzzle) OneSwapPuzzle(*app->Layouts().Record(gOptions.layout));
            anna.Reset();  // a fresh player, relaxed, without tutorials in the way
            anna.SetName("Anna");
            anna.timedMode = 0;
            anna.showTutorials = 0;
            anna.storyLevel = LevelOnScreen(*app, SceneAfter(SceneNumber::kSwapFirst, number));
            ASSERT_GE(anna.storyLevel, 0);
            const int32_t storyBefore = anna.storyLevel;
            const std::string midGame =
                SERAVIN_BINARY_DIR "/tests/swap-window-mode" + std::to_string(number) + "-play.png";
            const std::string atRecap =
                SERAVIN_BINARY_DIR "/tests/swap-window-mode" + std::to_string(number) + "-recap.png";
            for (const std::string& shot : {midGame, atRecap}) std::filesystem::remove(shot);

            app->Board()->Rules().Random().Seed(5);
            app->SetScene(app->SceneForLevel(anna.storyLevel));
            auto* swap = dynamic_cast<SwapScene*>(app->Scene(app->currentScene));
            ASSERT_NE(swap, nullptr);
            AutoPlayer player(*app->Board());
            auto runUntil = [&](const std::function<bool()>& done, int maxFrames) {
                for (int frame = 0; frame < maxFrames && app->PassAllowed(); ++frame) {
                    if (done()) return true;
                    if (app->dialogMode == kDialogNone && swap->BoardStarted() && !app->Board()->Busy()) player.Step();
                    app->RunPass();
                }
                return done();
            };
            ASSERT_TRUE(runUntil([&] { return swap->BoardStarted() && player.MovesMade() >= 1; }, 8000))
                << "scene " << SlotOf(app->currentScene) << " dialog " << app->dialogIndex << " mode "
                << app->dialogMode << " started " << swap->BoardStarted() << " busy " << app->Board()->Busy()
                << " moves " << player.MovesMade() << " no moves " << player.FramesWithoutMove();
            EXPECT_EQ(app->Board()->Rules().GameModeValue(), mode);
            app->captureNextFrame = midGame;
            app->RunPass();
            ASSERT_TRUE(runUntil([&] { return app->Board()->LevelComplete(); }, 60000))
                << "layout " << gOptions.layout << " after " << player.MovesMade() << " moves; dialog "
                << app->dialogIndex << " mode " << app->dialogMode << " failed " << app->Board()->Rules().PuzzleFailed()
                << " no moves " << app->Board()->Rules().NoMoreMoves() << " ran out "
                << app->Board()->Rules().MovesRanOut() << " ready " << player.BoardReady() << " frames without a move "
                << player.FramesWithoutMove();
            auto* recap = static_cast<RecapDialog*>(app->Dialog(DialogNumber::kSwapRecap));
            ASSERT_TRUE(runUntil(
                [&] {
                    return app->OpenDialog() == DialogNumber::kSwapRecap &&
                        recap->GetStep() == RecapDialog::kStepAnswer;
                },
                2000));
            app->captureNextFrame = atRecap;
            app->RunPass();
            // The recap's continue, clicked.
            ASSERT_TRUE(window.ClickDialogElement(*app, "btnok"));
            app->RunPass();
            ASSERT_TRUE(runUntil([&] { return app->currentScene == SceneNumber::kMap; }, 400));
            EXPECT_EQ(anna.storyLevel, storyBefore + 1);
            EXPECT_TRUE(std::filesystem::exists(midGame));
            EXPECT_TRUE(std::filesystem::exists(atRecap));
        }
        app->EndRun();
    }
    gOptions = savedOptions;
    for (const auto& message : window.Messages().Messages()) ADD_FAILURE() << message.text;
}
