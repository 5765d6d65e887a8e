// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "BoardViewTestEnv.h"
#include "game/PlayerRecord.h"

#include "board/BoardDecor.h"

#include "scene/LkElement.h"
#include "scene/LkLevelElement.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

// Gives an empty name when the level element or its inner element is null, so a missing picture
// fails a comparison instead of crashing the test.
std::string ElementOf(const LkLevelElement* element) {
    return element && element->GetElement() ? element->GetElement()->GetName() : std::string();
}

}  // namespace

// A board of each game mode, set up from a layout of that mode: every cell shows its piece, floor and
// obstacle with the elements its codes name, the frame surrounds the floor, and the markers, tooltip
// and hint wait hidden.
TEST_F(BoardViewTest, BoardOfEachModeShowsItsCells) {
    for (GameMode mode : kGameModes) {
        SCOPED_TRACE("game mode " + std::to_string(CodeValue(mode)));
        int layout = LayoutOfMode(mode);
        if (layout < 0) layout = 0;
        BoardScreen::Settings settings;
        settings.layout = layout;
        settings.gameMode = CodeValue(mode);
        settings.seeded = true;
        settings.seed = 11 + CodeValue(mode);
        BoardScreen* screen = Play(settings);
        ASSERT_TRUE(screen->BoardSetUp());
        LkLayout& board = Board();
        ASSERT_GT(RunUntil([&] { return board.Stable(); }, 2000), 0);

        const Vec2 centre = board.CellPosition(1, 1);
        EXPECT_FLOAT_EQ(centre.x, -377.0f);
        EXPECT_FLOAT_EQ(centre.y, mode == GameMode::kNormal ? 286.0f : 255.0f);

        int statuettes = 0, cages = 0, locks = 0, earth = 0;
        for (int c = 0; c < LkLayout::kColumns; ++c)
            for (int r = 0; r < LkLayout::kRows; ++r) {
                SCOPED_TRACE("cell " + std::to_string(c) + "," + std::to_string(r));
                const BoardCell& cell = board.Rules().Cell(c, r);
                const LkPiece& piece = board.Piece(c, r);
                ASSERT_EQ(piece.picture != nullptr, HasPicture(cell.piece.kind));
                if (piece.picture) {
                    char name[16];
                    board.PictureElementName(cell.piece.kind, cell.piece.animation, name);
                    EXPECT_EQ(ElementOf(piece.picture), name);
                    EXPECT_EQ(piece.picture->userData, &piece);
                    EXPECT_EQ(piece.picture->dynType, kStaticBody);  // the mouse hits it
                    EXPECT_EQ(piece.picture->layer, 3);
                    if (cell.piece.state == PieceState::kIdle) {
                        EXPECT_FLOAT_EQ(piece.picture->GetPosition().x, board.CellPosition(c, r).x);
                        EXPECT_FLOAT_EQ(piece.picture->GetPosition().y, board.CellPosition(c, r).y);
                    }
                }
                if (cell.piece.kind == PieceKind::kStatuette) ++statuettes;
                EXPECT_EQ(piece.backElement != nullptr, cell.back != BackCode::kNone);
                if (piece.backElement) {
                    EXPECT_EQ(piece.backElement->userData, &piece);
                    const std::string back = ElementOf(piece.backElement);
                    switch (cell.back) {
                    case BackCode::kClear:
                        EXPECT_EQ(back.rfind("backclear", 0), 0u) << back;
                        // The floor's own tint; its alpha belongs to the fade-in.
                        EXPECT_EQ(piece.backElement->color & 0xFFFFFFu, BoardDecor::FloorTint(c, r) & 0xFFFFFFu);
                        break;
                    case BackCode::kFill: EXPECT_EQ(back, "backfill"); break;
                    case BackCode::kBlocker: EXPECT_EQ(back, "blocker"); break;
                    case BackCode::kCage:
                        EXPECT_EQ(back, "cage");
                        ++cages;
                        break;
                    default:
                        EXPECT_EQ(back, "chaineh");
                        ++locks;
                        break;
                    }
                }
                EXPECT_EQ(piece.frontElement != nullptr, cell.front != FrontCode::kNone);
                EXPECT_EQ(piece.frontElement2 != nullptr, IsEarth(cell.front));
                if (IsEarth(cell.front)) {
                    ++earth;
                    EXPECT_EQ(piece.frontElement2->visible, cell.earthEdges > 0);
                    if (cell.earthEdges > 0) {
                        EXPECT_EQ(ElementOf(piece.frontElement2).rfind("brdterre", 0), 0u);
                    }
                }
            }
        EXPECT_FALSE(board.FrameElements().empty());
        for (const LkLevelElement* part : board.FrameElements()) EXPECT_FALSE(ElementOf(part).empty());
        // Floor on the grid's last row has its bar below it, beyond the grid.
        auto barAt = [&](Vec2 at, const char* name) {
            for (const LkLevelElement* part : board.FrameElements())
                if (ElementOf(part) == name && std::abs(part->GetPosition().x - at.x) < 0.5f &&
                    std::abs(part->GetPosition().y - at.y) < 0.5f)
                    return true;
            return false;
        };
        for (int c = 0; c < LkLayout::kColumns; ++c)
            if (IsFloor(board.Rules().Cell(c, LkLayout::kRows - 1).back)) {
                EXPECT_TRUE(barAt(board.CellPosition(c, LkLayout::kRows), "btop")) << "column " << c;
            }
        for (int i = 0; i < LkLayout::kMarkerCount; ++i) {
            ASSERT_NE(board.Marker(i), nullptr);
            EXPECT_FALSE(board.Marker(i)->visible);
            EXPECT_EQ(board.Marker(i)->layer, 7);
        }
        ASSERT_NE(board.Tooltip(), nullptr);
        EXPECT_FALSE(board.Tooltip()->visible);
        ASSERT_NE(board.TooltipText(), nullptr);
        EXPECT_EQ(board.TooltipText()->GetParent(), board.Tooltip());
        // What the mode is about is on the board.
        if (mode == GameMode::kDig && LayoutOfMode(GameMode::kDig) >= 0) {
            EXPECT_GT(statuettes, 0);
            EXPECT_GT(earth, 0);
        }
        if (mode == GameMode::kCage && LayoutOfMode(GameMode::kCage) >= 0) {
            EXPECT_GT(cages + locks, 0);
        }
    }
    EXPECT_TRUE(messages.Messages().empty()) << messages.Messages().front().text;
}

// Pressing a piece selects it (markers around it, turning animation); pressing its neighbour swaps
// the two pictures between the cells; the right button drops a selection.
// A bomb double-clicked while the two pieces beside it swap, as a player does it in the window: the board
// settles, nothing stays mid-swap and the guard never finds it stuck.
TEST_F(BoardViewTest, ABombDoubleClickedDuringASwapLeavesTheBoardPlayable) {
    BoardScreen::Settings settings;
    settings.layout = 47;
    settings.gameMode = CodeValue(GameMode::kNormal);
    settings.seeded = true;
    settings.seed = 7;
    Play(settings);
    LkLayout& board = Board();
    ASSERT_GT(RunUntil([&] { return board.Stable(); }, 2000), 0);
    if (board.Rules().Cell(4, 6).piece.kind != PieceKind::kSmallBomb) GTEST_SKIP() << "layout 47 has changed";
    auto click = [&](int c, int r) {
        const Vec2 p = board.CellPosition(c, r);
        runner->Click(static_cast<int>(512 + p.x), static_cast<int>(384 - p.y));
        runner->Step(2);
    };
    click(5, 6);
    click(6, 6);
    ASSERT_TRUE(board.Rules().Swapping());
    click(4, 6);
    click(4, 6);
    ASSERT_GT(RunUntil([&] { return board.Stable() && !board.Rules().Swapping(); }, 2000), 0);
    EXPECT_EQ(board.Rules().StuckBoards(), 0);
    EXPECT_EQ(board.Rules().SelectionColumn(), -1);
    EXPECT_FALSE(board.Marker(0)->visible);
}

TEST_F(BoardViewTest, PressesOnPicturesSelectAndSwap) {
    BoardScreen::Settings settings;
    settings.layout = LayoutOfMode(GameMode::kNormal) < 0 ? 0 : LayoutOfMode(GameMode::kNormal);
    settings.gameMode = CodeValue(GameMode::kNormal);
    settings.seeded = true;
    settings.seed = 5;
    Play(settings);
    LkLayout& board = Board();
    ASSERT_GT(RunUntil([&] { return board.Stable(); }, 2000), 0);
    BoardMove move{};
    ASSERT_TRUE(ChooseGreedyMove(board.Rules(), move));
    ASSERT_FALSE(move.doubleClick);
    auto window = [&](int c, int r) {
        const Vec2 p = board.CellPosition(c, r);
        return std::pair<int, int>{static_cast<int>(512 + p.x), static_cast<int>(384 - p.y)};
    };
    LkLevelElement* first = board.Piece(move.column, move.row).picture;
    LkLevelElement* second = board.Piece(move.toColumn, move.toRow).picture;
    auto [x, y] = window(move.column, move.row);
    runner->Click(x, y);
    runner->Step(2);
    EXPECT_EQ(board.Rules().SelectionColumn(), move.column);
    EXPECT_TRUE(board.Marker(0)->visible);
    EXPECT_EQ(ElementOf(first).substr(ElementOf(first).size() - 4), "Turn");

    // The right button drops it.
    runner->MouseButton(false, true, x, y);
    runner->Step(1);
    runner->MouseButton(false, false, x, y);
    runner->Step(2);
    EXPECT_EQ(board.Rules().SelectionColumn(), -1);
    EXPECT_FALSE(board.Marker(0)->visible);

    runner->Click(x, y);
    runner->Step(2);
    auto [x2, y2] = window(move.toColumn, move.toRow);
    runner->Click(x2, y2);
    ASSERT_GT(RunUntil([&] { return board.Rules().Swapping(); }, 10), 0);
    // The first picture travels towards the second cell while the second travels back.
    const Vec2 from = board.CellPosition(move.column, move.row), to = board.CellPosition(move.toColumn, move.toRow);
    runner->Step(3);
    const auto distance = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); };
    EXPECT_LT(distance(first->GetPosition(), to), distance(from, to));
    EXPECT_LT(distance(second->GetPosition(), from), distance(from, to));
    ASSERT_GT(RunUntil([&] { return !board.Rules().Swapping() && board.Stable(); }, 3000), 0);
    EXPECT_GT(static_cast<BoardScreen*>(App().Scene(SceneAfter(SceneNumber::kDistributorFirst, 1)))->score, 0);
}

// A player whose counters stand at their limit keeps them there while the board counts on.
TEST_F(BoardViewTest, CountersAtTheirLimitStayThere) {
    BoardScreen::Settings settings;
    settings.layout = LayoutOfMode(GameMode::kNormal) < 0 ? 0 : LayoutOfMode(GameMode::kNormal);
    settings.gameMode = CodeValue(GameMode::kNormal);
    settings.seeded = true;
    settings.autoplay = true;
    Play(settings);
    PlayerRecord* player = App().CurrentPlayer();
    ASSERT_NE(player, nullptr);
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    for (int32_t* counter : {&player->combos, &player->matchCount, &player->spellsUsed, &player->rockets,
             &player->chains, &player->statues, &player->cages})
        *counter = kMax;
    auto* screen = static_cast<BoardScreen*>(App().Scene(SceneAfter(SceneNumber::kDistributorFirst, 1)));
    ASSERT_GT(RunUntil([&] { return screen->stats.matches >= 3; }, 20000), 0);
    EXPECT_EQ(player->matchCount, kMax);
    EXPECT_EQ(player->combos, kMax);
}

// A challenge board asks for its mode's tutorial: the popup opens over the board 1.8 s after set-up
// and freezes it.
TEST_F(BoardViewTest, PuzzleBoardOpensItsTutorial) {
    BoardScreen::Settings settings;
    settings.layout = LayoutOfMode(GameMode::kPuzzle) < 0 ? 0 : LayoutOfMode(GameMode::kPuzzle);
    settings.gameMode = CodeValue(GameMode::kPuzzle);
    settings.seeded = true;
    settings.tutorials = true;
    Play(settings);
    ASSERT_NE(App().CurrentPlayer(), nullptr);
    const float frameMs = App().FrameStepMs();
    const int frames = RunUntil([&] { return App().dialogMode != kDialogNone; }, 1000);
    ASSERT_GT(frames, 0);
    EXPECT_NEAR(frames * frameMs, 1800.0f, 3 * frameMs);
    EXPECT_EQ(App().OpenDialog(), DialogNumber::kTutorial);
    EXPECT_EQ(App().dialogMode, kDialogModal);
}
