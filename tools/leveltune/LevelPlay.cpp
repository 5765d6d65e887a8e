// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "LevelPlay.h"

#include "board/LkLayout.h"
#include "board/rules/Board.h"
#include "board/rules/BoardCodes.h"
#include "game/LevelPay.h"

#include <algorithm>
#include <memory>
#include <random>

namespace {

// The level's clock as the time gauge keeps it: timed play runs out at the allowance, relaxed never.
class PlayClock : public BoardClock {
public:
    PlayClock(float totalMs, bool timed) : totalMs(totalMs), timed(timed) {}
    // Returns true exactly once in timed play, on the step that reaches the allowance. The time is
    // added up before any return, so ElapsedMs() also holds for relaxed play and after the end.
    bool Advance(float dtMs) override {
        elapsedMs += dtMs;
        if (!timed || ranOut || elapsedMs < totalMs) return false;
        ranOut = true;
        return true;
    }
    float ElapsedMs() const { return elapsedMs; }

private:
    float totalMs;
    bool timed;
    bool ranOut = false;
    float elapsedMs = 0.0f;
};

}  // namespace

// A count or time of zero or less in the record means it sets none, and the LkLayout default takes
// its place.
LevelAllowance LevelAllowance::Of(const LayoutRecord& record) {
    LevelAllowance allowance;
    allowance.gameMode = record.Mode();
    allowance.moves = record.count > 0 ? record.count : LkLayout::kDefaultMoves;
    allowance.totalTimeMs = record.totaltime > 0 ? static_cast<float>(record.totaltime) : LkLayout::kDefaultTotalTimeMs;
    return allowance;
}

// Sets only the flag; PlayLevel then replaces the thinking times with ones that suit the board's
// size.
PlayerPace PlayerPace::Human() {
    PlayerPace pace;
    pace.human = true;
    return pace;
}

void PlayerPace::HumanThinkMs(int32_t cells, float& minMs, float& maxMs) {
    // The boards run from about 30 playable cells to 165.
    const float size = std::clamp((static_cast<float>(cells) - 40.0f) / 110.0f, 0.0f, 1.0f);
    // Up to 40 cells give 1.5 to 2.5 s, 95 cells 2.25 to 3.25 s, and 150 or more 3 to 4 s.
    minMs = 1500.0f + 1500.0f * size;
    maxMs = std::min(4000.0f, minMs + 1000.0f);
}

const char* PlayEndName(PlayEnd end) {
    switch (end) {
    case PlayEnd::Won: return "won";
    case PlayEnd::TimeUp: return "time up";
    case PlayEnd::MovesRanOut: return "moves ran out";
    case PlayEnd::PuzzleFailed: return "puzzle failed";
    case PlayEnd::GaveUp: return "gave up";
    }
    return "?";
}

// True only when nothing is moving, pending or locked. PlayLevel lets thinking time pass and makes
// moves only on such frames, so every move meets a board at rest.
bool BoardSettled(const Board& board) {
    if (!board.Stable() || board.Busy() || board.NoMoreMoves() || board.SpellRunning() || board.Swapping() ||
        board.Validating() || board.InputLocked()) {
        return false;
    }
    // A pending hit on a plank or earth still changes the board.
    for (int c = 0; c < Board::kColumns; ++c) {
        for (int r = 0; r < Board::kRows; ++r) {
            if (board.Cell(c, r).obstacleTimer > 0) return false;
        }
    }
    return true;
}

// A swap is two presses, first the piece and then its target; a double click uses the first cell
// alone and ignores the target fields.
void MakeMove(Board& board, const BoardMove& move) {
    if (move.doubleClick) {
        board.DoubleClick(move.column, move.row);
    } else {
        board.Press(move.column, move.row);
        board.Press(move.toColumn, move.toRow);
    }
}

// All five fields must match, so a swap listed from the other side does not count as the same
// move.
bool MoveOffered(const Board& board, const BoardMove& move) {
    BoardMove moves[kMaxBoardMoves];
    const int count = FindBoardMoves(board, moves, kMaxBoardMoves);
    for (int i = 0; i < count; ++i) {
        const BoardMove& m = moves[i];
        if (m.column == move.column && m.row == move.row && m.toColumn == move.toColumn && m.toRow == move.toRow &&
            m.doubleClick == move.doubleClick) {
            return true;
        }
    }
    return false;
}

// Plays the level frame by frame: think and perhaps move, update the board, gather its events and
// cascades, then test for an end. The moves come from the script if there is one, otherwise from
// the greedy choice, which a human pace now and then replaces with a random legal move.
PlayResult PlayLevel(const LayoutRecord& record, int32_t layoutIndex, bool timed, uint32_t seed, const PlayerPace& pace,
    const std::vector<BoardMove>* script) {
    const LevelAllowance allowance = LevelAllowance::Of(record);
    auto board = std::make_unique<Board>();  // large: its event list is a fixed array
    PlayClock clock(allowance.totalTimeMs, timed);
    // Seeded before SetUp, so that whatever the set-up draws from this generator follows from the
    // seed too.
    board->Random().Seed(seed);
    board->SetClock(&clock);
    board->SetUp(&record, allowance.gameMode, layoutIndex, allowance.moves, allowance.totalTimeMs);
    // Drops the events of the set-up, so the counts below cover the play alone.
    board->ClearEvents();

    // Thinking times and random choices have a generator of their own, so drawing them does not
    // shift the board's random sequence.
    std::mt19937 thinking(seed * 2654435761u + 17u);
    float thinkMinMs = pace.thinkMinMs, thinkMaxMs = pace.thinkMaxMs;
    if (pace.human) {
        const int32_t cells = record.CountCells([](const LayoutCell& cell) { return cell.Back() != BackCode::kNone; });
        PlayerPace::HumanThinkMs(cells, thinkMinMs, thinkMaxMs);
    }
    // The distribution needs a lower bound no greater than the upper one; std::max ensures it for
    // any pace.
    std::uniform_real_distribution<float> thinkTime(thinkMinMs, std::max(thinkMinMs, thinkMaxMs));
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    float thinkLeft = thinkTime(thinking);
    // Timed play ends with the gauge; the bound only matters while the gauge stands still (a reshuffle that
    // finds no move keeps the board in it).
    const float giveUpMs = allowance.totalTimeMs * (timed ? 1.5f : pace.relaxedGiveUp);
    size_t scripted = 0;
    int32_t lastCascade = 0;
    float playedMs = 0.0f;  // the gauge stands still while the board reshuffles; the player's time does not

    PlayResult result;
    while (true) {
        if (BoardSettled(*board)) {
            // Time spent falling or swapping does not count as thinking. When no move is found the
            // value stays at or below zero, so the next settled frame tries again.
            thinkLeft -= pace.frameMs;
            if (thinkLeft <= 0) {
                BoardMove move{};
                bool have = false;
                if (script) {
                    // The next scripted move must be among those the board offers now. A script
                    // that is used up also gives false and ends the play once the board has
                    // settled and the thinking time is over.
                    have = scripted < script->size() && MoveOffered(*board, (*script)[scripted]);
                    if (have) move = (*script)[scripted++];
                } else if (pace.human && unit(thinking) < pace.humanMissShare) {
                    BoardMove moves[kMaxBoardMoves];
                    const int count = FindBoardMoves(*board, moves, kMaxBoardMoves);
                    have = count > 0;
                    // Needs at least one move: with a count of 0 the range would be 0 to -1, which
                    // the distribution does not allow.
                    if (have) move = moves[std::uniform_int_distribution<int>(0, count - 1)(thinking)];
                } else {
                    have = ChooseGreedyMove(*board, move);
                }
                if (!have && script) break;  // the proof does not hold on this board
                if (have) {
                    MakeMove(*board, move);
                    ++result.moves;
                    thinkLeft = thinkTime(thinking);
                }
            }
        }
        board->Update(pace.frameMs);
        playedMs += pace.frameMs;
        for (const BoardEvent& event : board->Events()) {
            if (event.type == BoardEventType::SpecialMade) ++result.specials;
            if (event.type == BoardEventType::Reshuffled) ++result.reshuffles;
        }
        board->ClearEvents();
        const int32_t cascade = board->CascadeCount();
        // The board's count falls back between chains, so only rises are added: 0, 1, 2, 0, 1
        // makes three cascades.
        if (cascade > lastCascade) result.cascades += cascade - lastCascade;
        lastCascade = cascade;
        result.longestCascade = std::max(result.longestCascade, cascade);

        // The win is tested first, so a level completed on the frame its time runs out is still
        // won.
        if (board->LevelComplete()) result.end = PlayEnd::Won;
        else if (board->TimeUp()) result.end = PlayEnd::TimeUp;
        else if (board->MovesRanOut()) result.end = PlayEnd::MovesRanOut;
        else if (board->PuzzleFailed()) result.end = PlayEnd::PuzzleFailed;
        // The end noted above does not leave the loop by itself; a busy board or the time limit
        // does. At the limit without such an end, the result keeps its initial value.
        if (board->Busy() || playedMs >= giveUpMs) break;
    }
    result.timeMs = playedMs;
    result.score = board->Score();
    result.boardMoney = board->Money();
    result.money = result.boardMoney;
    if (result.Won()) {
        // What the won level pays beside the board's coins (the recap shows it).
        const float timeLeftMs = std::max(0.0f, allowance.totalTimeMs - clock.ElapsedMs());
        result.money += LevelPay::MoneyFor(timeLeftMs);
    }
    return result;
}
