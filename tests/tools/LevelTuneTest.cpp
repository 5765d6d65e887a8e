// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The level tuning tool: its puzzle search proves what the greedy player loses and tells a puzzle without
// a solution from one it gave up on; layouts that leave nothing to do or break the board fail; its player
// keeps the level's clock as the time gauge does; and the tool run on one layout of each game mode of the
// generated data finds every one of them still winnable.
#include "LayoutSummary.h"
#include "LevelPlay.h"
#include "PuzzleMaker.h"
#include "PuzzleSolver.h"
#include "board/rules/BoardCodes.h"
#include "support/CommandRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A layout from rows of characters laid at the left of the board down to row 11, where a challenge
// board ends (rows top to bottom, from column 1), or down to lastRow: a digit is a piece of that colour
// on cleared floor, 'f' a random piece on floor to clear, '.' no cell. Everything else has no cell.
LayoutRecord Layout(GameMode gameMode, int32_t totalTimeMs, std::initializer_list<const char*> rows, int lastRow = 11) {
    LayoutRecord record;
    std::memset(&record, 0, sizeof record);
    record.gamemode = CodeValue(gameMode);
    record.totaltime = totalTimeMs;
    int r = lastRow + 1 - static_cast<int>(rows.size());
    for (const char* row : rows) {
        for (int c = 1; row[c - 1]; ++c) {
            LayoutCell& cell = record.Cell(c, r);
            const char ch = row[c - 1];
            if (ch >= '1' && ch <= '5') {
                cell.back = CodeValue(BackCode::kClear);
                cell.middle = ch - '0';
            } else if (ch == 'f') {
                cell.back = CodeValue(BackCode::kFill);
                cell.middle = CodeValue(MiddleCode::kRandom);
            }
        }
        ++r;
    }
    return record;
}

PlayerPace QuickPace() {
    PlayerPace pace;
    pace.thinkMinMs = pace.thinkMaxMs = 500.0f;
    return pace;
}

}  // namespace

TEST(LevelTunePuzzle, SearchProvesWhatTheGreedyPlayerLosesAndTellsNoSolutionFromGivingUp) {
    // The greedy first move empties the middle column's top and leaves two colours stranded.
    const LayoutRecord solvable = Layout(GameMode::kPuzzle, 240000, {"123", "123", "332", "313"});
    // Two colours of three pieces each, but no order of swaps clears them.
    const LayoutRecord hopeless = Layout(GameMode::kPuzzle, 240000, {"221121"});
    // The same board one row lower: row 12 of a challenge board lies under the bottom panels' buttons,
    // whose pieces take no press in the game, so a proof that presses them would not hold there.
    const LayoutRecord underButtons = Layout(GameMode::kPuzzle, 240000, {"123", "123", "332", "313"}, 12);
    bool everyCell[BoardGeometry::kColumns][BoardGeometry::kRows];
    std::memset(everyCell, 1, sizeof everyCell);
    struct Case {
        const char* name;
        const LayoutRecord& record;
        int32_t positions;
        bool solved, exhausted;
        const char* failure;
        const bool (*pressable)[BoardGeometry::kRows] = nullptr;
    };
    const Case cases[] = {
        {"solvable", solvable, 60000, true, false, nullptr},
        {"solvable, searched too little", solvable, 2, false, false, "puzzle unsolved after 2 positions"},
        {"no solution", hopeless, 60000, false, true, "puzzle has no solution"},
        {"solvable only under the buttons", underButtons, 60000, false, true, "puzzle has no solution"},
        {"solvable where every cell takes a press", underButtons, 60000, true, false, nullptr, everyCell},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleLimits limits;
        limits.positions = c.positions;
        limits.pressable = c.pressable;
        LayoutSummary summary;
        summary.allowance = LevelAllowance::Of(c.record);
        summary.puzzle = true;
        summary.proof = SolvePuzzle(c.record, 4, 1, limits);
        EXPECT_EQ(summary.proof.solved, c.solved);
        EXPECT_EQ(summary.proof.exhausted, c.exhausted);
        if (c.solved) {
            // The proof holds when the moves are played at a player's pace, and the greedy player fails.
            EXPECT_EQ(summary.proof.moves.size(), 3u);
            const PlayResult replay = PlayLevel(c.record, 4, true, 1, QuickPace(), &summary.proof.moves);
            EXPECT_TRUE(replay.Won()) << PlayEndName(replay.end);
            EXPECT_EQ(replay.moves, 3);
            summary.proofWinsTimed = replay.Won();
            EXPECT_EQ(PlayLevel(c.record, 4, true, 1, QuickPace()).end, PlayEnd::PuzzleFailed);
        }
        Judge(summary, Criteria{});
        if (c.failure) {
            ASSERT_EQ(summary.failures.size(), 1u);
            EXPECT_EQ(summary.failures[0], c.failure);
        } else {
            EXPECT_TRUE(summary.Passes()) << summary.failures[0];
        }
    }
}

TEST(LevelTunePuzzle, APuzzleSolvedInFewMovesOrByRandomPressesFailsAndAMadeOneHolds) {
    // The three-move puzzle above: its fewest moves are its proof's, and it is too short to count.
    const LayoutRecord small = Layout(GameMode::kPuzzle, 240000, {"123", "123", "332", "313"});
    LayoutSummary summary;
    summary.allowance = LevelAllowance::Of(small);
    summary.puzzle = true;
    summary.proof = SolvePuzzle(small, 4, 1, PuzzleLimits{});
    summary.proofWinsTimed = true;
    FindFewestMoves(small, 4, PuzzleLimits{}, summary.challenge);
    EXPECT_EQ(summary.challenge.fewestMoves, 3);
    PlayRandomly(small, 4, 400, 1, PuzzleLimits{}, -1, summary.challenge);
    EXPECT_EQ(summary.challenge.randomRuns, 400);
    Judge(summary, Criteria{});
    EXPECT_NE(std::find(summary.failures.begin(), summary.failures.end(), "solved in 3 moves, fewer than 4"),
        summary.failures.end());
    // Random presses that win every run fail the puzzle, whatever else it does.
    summary.challenge.randomWins = 400;
    Judge(summary, Criteria{});
    EXPECT_EQ(summary.failures.back(), "random moves solve it in 100 % of the runs (10 % allowed)");

    // The maker's puzzle, rebuilt from its picture, meets every demand when measured again.
    const std::vector<MadePuzzle> made = MakePuzzles(1, 4000, 7, 2, PuzzleDemands{});
    ASSERT_EQ(made.size(), 1u);
    const LayoutRecord record = PuzzleRecord(made[0].rows, made[0].firstColumn, 240000);
    LayoutSummary again;
    again.allowance = LevelAllowance::Of(record);
    again.contents = LayoutContents::Of(record);
    again.puzzle = true;
    again.proof = SolvePuzzle(record, 0, 1, PuzzleLimits{});
    ASSERT_TRUE(again.proof.solved);
    again.proofWinsTimed = PlayLevel(record, 0, true, 1, QuickPace(), &again.proof.moves).Won();
    FindFewestMoves(record, 0, PuzzleLimits{}, again.challenge);
    PlayRandomly(record, 0, 400, 1, PuzzleLimits{}, -1, again.challenge);
    Judge(again, Criteria{});
    EXPECT_TRUE(again.Passes()) << again.failures[0];
    EXPECT_GE(again.challenge.fewestMoves, 4);
    EXPECT_GT(again.proof.backtracks, 0);
}

TEST(LevelTunePlay, TheNewPlayerThinksLongerOnBiggerBoardsAndTheAllowanceCoversItsShareOfTries) {
    float smallMin = 0, smallMax = 0, bigMin = 0, bigMax = 0;
    PlayerPace::HumanThinkMs(30, smallMin, smallMax);
    PlayerPace::HumanThinkMs(165, bigMin, bigMax);
    EXPECT_FLOAT_EQ(smallMin, 1500.0f);
    EXPECT_FLOAT_EQ(bigMax, 4000.0f);
    EXPECT_LT(smallMax, bigMin + 1.0f);

    // Four relaxed plays, one lost: three quarters of first tries fit in the third-fastest time.
    std::vector<PlayResult> plays(4);
    const float seconds[] = {50, 20, 40, 0};
    for (int i = 0; i < 4; ++i) {
        plays[i].end = i < 3 ? PlayEnd::Won : PlayEnd::GaveUp;
        plays[i].timeMs = 1000 * seconds[i];
    }
    LayoutSummary summary;
    summary.humanSecondsAll = PlaySeconds(plays);
    EXPECT_DOUBLE_EQ(summary.SuggestedSeconds(0.75), 50);
    EXPECT_DOUBLE_EQ(summary.SuggestedSeconds(0.5), 40);
    EXPECT_TRUE(std::isinf(summary.SuggestedSeconds(1.0)));

    // A move count: the auto-player's median need and 15 % (23 of 20), or the new player's moves at its
    // share of relaxed plays when that is more.
    LayoutSummary moveCount;
    moveCount.allowance.gameMode = GameMode::kMoveCount;
    moveCount.relaxed.wins = 4;
    moveCount.relaxed.medianMoves = 20;
    moveCount.autoMovesAll = {18, 20, 22, 24};
    const int moves[] = {35, 20, 30, 0};
    for (int i = 0; i < 4; ++i) plays[i].moves = moves[i];
    moveCount.humanMovesAll = PlayMoves(plays);
    EXPECT_EQ(moveCount.SuggestedMoves(1.15, 0.25), 23);
    EXPECT_EQ(moveCount.SuggestedMoves(1.15, 0.70), 35);
    EXPECT_EQ(moveCount.SuggestedMoves(1.15, 1.0), 23);  // the new player never wins them all: no bound
}

TEST(LevelTuneCriteria, LayoutsThatLeaveNothingToDoOrBreakTheBoardFail) {
    // Each a bottom row of three cells ("fff": floor to clear, "123": cleared floor), then one change.
    struct Case {
        const char* name;
        GameMode mode;
        const char* row;
        void (*change)(LayoutRecord&);
        const char* failure;
    };
    const Case cases[] = {
        {"normal level without floor to clear", GameMode::kNormal, "123", [](LayoutRecord&) {},
            "no floor to clear: won at once"},
        {"dig level with a statuette in the open", GameMode::kDig, "123",
            [](LayoutRecord& r) { r.Cell(2, 12).middle = CodeValue(MiddleCode::kStatuette); },
            "1 statuette(s) not under earth"},
        {"dig level without a statuette", GameMode::kDig, "123", [](LayoutRecord&) {}, "no statuette: won at once"},
        {"cage level without a cage", GameMode::kCage, "fff", [](LayoutRecord&) {}, "cage mode without a cage"},
        {"a cell in the top row", GameMode::kNormal, "fff",
            [](LayoutRecord& r) { r.Cell(2, 0).back = CodeValue(BackCode::kFill); },
            "1 cell(s) outside columns 1 to 15 and rows 1 to 12"},
        {"an unknown front code", GameMode::kNormal, "fff", [](LayoutRecord& r) { r.Cell(2, 12).front = 9; },
            "1 unknown cell code(s)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutRecord record = Layout(c.mode, 60000, {c.row});
        c.change(record);
        LayoutSummary summary;
        summary.allowance = LevelAllowance::Of(record);
        summary.contents = LayoutContents::Of(record);
        summary.timed.plays = summary.timed.wins = 1;  // won, and not at once: only the layout can fail
        summary.timed.medianSeconds = 60;
        Judge(summary, Criteria{});
        ASSERT_EQ(summary.failures.size(), 1u);
        EXPECT_EQ(summary.failures[0], c.failure);
    }
}

TEST(LevelTunePlay, TimedPlayRunsOutAtTheAllowanceWhileRelaxedPlayGoesOn) {
    // A wide field of floor to clear, far more than five seconds of play.
    const LayoutRecord record = Layout(GameMode::kNormal, 5000,
        {"fffffffffffffff", "fffffffffffffff", "fffffffffffffff", "fffffffffffffff", "fffffffffffffff",
            "fffffffffffffff", "fffffffffffffff", "fffffffffffffff"});
    PlayerPace pace = QuickPace();
    pace.relaxedGiveUp = 3.0f;
    const PlayResult timed = PlayLevel(record, 0, true, 1, pace);
    EXPECT_EQ(timed.end, PlayEnd::TimeUp);
    EXPECT_NEAR(timed.timeMs, 5000.0f, 2 * pace.frameMs);
    EXPECT_GT(timed.moves, 0);
    EXPECT_EQ(timed.money, timed.boardMoney);  // a lost level pays no recap
    const PlayResult relaxed = PlayLevel(record, 0, false, 1, pace);
    EXPECT_NE(relaxed.end, PlayEnd::TimeUp);
    EXPECT_GT(relaxed.timeMs, 5000.0f);
    EXPECT_GT(relaxed.moves, timed.moves);
}

TEST(LevelTuneTool, OneLayoutOfEachGameModeOfTheGameDataStaysWinnable) {
    const std::string tool = SERAVIN_BINARY_DIR "/tools/leveltune/leveltune";
    const std::string game = SERAVIN_BINARY_DIR "/game";
    if (!fs::exists(game + "/data/data.pk")) GTEST_SKIP() << "no generated data set (build the gamedata target)";
    ASSERT_TRUE(fs::exists(tool)) << "build the leveltune target first";
    const fs::path out = fs::temp_directory_path() / ("seravin-leveltune-" + std::to_string(getpid()));
    fs::remove_all(out);

    // Story layouts known to be winnable, one of each game mode (normal, puzzle, dig, move count, cage).
    // Few seeds and two threads keep it to a few seconds of work; a layout that no seed wins, in timed or
    // in relaxed play, fails the run, as does a puzzle without a proof.
    const CommandRun run = RunCommand("ASAN_OPTIONS=detect_leaks=0 " + tool + " --layouts 1,6,8,11,14 --seeds 4 " +
        "--threads 2 --min-win-rate 0 --out " + out.string() + " " + game);
    EXPECT_EQ(run.status, 0) << run.output;

    // One row per game mode, and the whole report beside it.
    std::ifstream csv(out / "layouts.csv");
    std::string line;
    std::getline(csv, line);
    std::set<std::string> modes;
    while (std::getline(csv, line)) {
        std::stringstream fields(line);
        std::string index, mode;
        std::getline(fields, index, ',');
        std::getline(fields, mode, ',');
        modes.insert(mode);
    }
    EXPECT_EQ(modes, (std::set<std::string>{"normal", "puzzle", "dig", "move count", "cage"}))
        << "the layouts listed above no longer hold one of each game mode: pick them again";
    for (const char* file : {"levels.md", "levels.html", "levels.csv", "difficulty.png", "economy.png", "layouts.png"})
        EXPECT_TRUE(fs::exists(out / file)) << file;
    fs::remove_all(out);
}
