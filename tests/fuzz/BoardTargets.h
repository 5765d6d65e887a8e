// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The board's rules driven by bytes: a layout built from the first bytes, then presses, double-clicks,
// hovers, cancels, greedy moves and frames read from the rest. The board must stay one the view can
// draw: every piece a kind with a picture, every layer code a known one, totals never negative. The
// libFuzzer target (clang, long runs by hand) and the seed runs of the unit tests call the same body.

#include "board/rules/Board.h"
#include "board/rules/BoardCodes.h"
#include "board/rules/LayoutRecord.h"
#include "board/rules/MoveFinder.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace boardfuzz {

class ByteStream {
public:
    ByteStream(const uint8_t* data, size_t size) : data(data), size(size) {}
    bool Empty() const { return at >= size; }
    uint8_t Next() { return at < size ? data[at++] : 0; }

private:
    const uint8_t* data;
    size_t size;
    size_t at = 0;
};

inline void Check(bool condition) {
    if (!condition) std::abort();
}

inline void CheckDrawable(const Board& board) {
    for (int c = 0; c < Board::kColumns; ++c) {
        for (int r = 0; r < Board::kRows; ++r) {
            const BoardCell& cell = board.Cell(c, r);
            const PieceKind kind = cell.piece.kind;
            Check(kind == PieceKind::kNone || kind == PieceKind::kShuffleMark || HasPicture(kind));
            Check(IsKnownBackCode(CodeValue(cell.back)) && IsKnownFrontCode(CodeValue(cell.front)));
        }
    }
    Check(board.Score() >= 0 && board.Money() >= 0);
}

// A board cell from a byte each for its layers; the middle favours random pieces as the game's own do.
inline LayoutCell CellFrom(uint8_t back, uint8_t middle, uint8_t front) {
    static const MiddleCode kMiddles[] = {MiddleCode::kRandom, MiddleCode::kRandom, MiddleCode::kEmpty,
        MiddleCode::kColour1, MiddleCode::kColour2, MiddleCode::kColour3, MiddleCode::kColour4, MiddleCode::kColour5,
        MiddleCode::kSmallBomb, MiddleCode::kColourSpell, MiddleCode::kLargeBomb, MiddleCode::kRocketUp,
        MiddleCode::kRocketDown, MiddleCode::kRocketRight, MiddleCode::kRocketLeft, MiddleCode::kStatuette};
    LayoutCell cell{};
    cell.back = back % (kBackCodeCount + 1);  // one past the last: an unknown code, treated as empty
    cell.middle = CodeValue(kMiddles[middle % (sizeof kMiddles / sizeof kMiddles[0])]);
    cell.front = front % kFrontCodeCount;
    cell.frontunder = (front >> 4) % kFrontCodeCount;
    return cell;
}

inline void BoardRules(const uint8_t* data, size_t size) {
    ByteStream in(data, size);
    auto record = std::make_unique<LayoutRecord>();
    record->gamemode = in.Next() % 5;
    record->count = in.Next() % 40;
    record->totaltime = in.Next() * 500;
    // Every cell a fresh floor with a random piece, then up to 63 cells as the bytes say.
    for (auto& column : record->cells)
        for (LayoutCell& cell : column) cell = LayoutCell::Of(BackCode::kFill, MiddleCode::kRandom, FrontCode::kNone);
    const int edits = in.Next() % 64;
    for (int e = 0; e < edits && !in.Empty(); ++e) {
        const int column = in.Next() % LayoutRecord::kColumns;
        const int row = in.Next() % LayoutRecord::kRows;
        const uint8_t back = in.Next(), middle = in.Next(), front = in.Next();
        record->cells[column][row] = CellFrom(back, middle, front);
    }
    auto board = std::make_unique<Board>();
    board->Random().Seed(in.Next());
    board->SetUp(record.get(), record->Mode(), 0, record->count ? record->count : 80,
        record->totaltime ? static_cast<float>(record->totaltime) : 600000.0f);
    CheckDrawable(*board);

    // Positions a little outside the grid too: a replay or a damaged input may carry them.
    auto column = [&in] { return static_cast<int>(in.Next() % (Board::kColumns + 4)) - 2; };
    auto row = [&in] { return static_cast<int>(in.Next() % (Board::kRows + 4)) - 2; };
    int frames = 0;
    while (!in.Empty() && frames < 64) {
        switch (in.Next() % 8) {
        case 0: {
            const int c = column();
            board->Press(c, row());
            break;
        }
        case 1: {
            const int c = column();
            board->DoubleClick(c, row());
            break;
        }
        case 2: board->CancelSelection(); break;
        case 3: {
            const int c = column();
            const int r = row();
            board->Hover(c, r, (in.Next() & 1) != 0);
            break;
        }
        case 4: {
            BoardMove move;
            if (board->Stable() && !board->Busy() && ChooseGreedyMove(*board, move)) {
                if (move.doubleClick) {
                    board->DoubleClick(move.column, move.row);
                } else {
                    board->Press(move.column, move.row);
                    board->Press(move.toColumn, move.toRow);
                }
            }
            break;
        }
        case 5:
            if (in.Next() % 4 == 0) board->Reshuffle();
            else board->ShowHint();
            break;
        default: {
            // A few frames of 1 to 64 ms: a slow machine's steps as well as a fast one's.
            const int n = 1 + in.Next() % 32;
            const float dt = 1.0f + static_cast<float>(in.Next() % 64);
            for (int i = 0; i < n; ++i, ++frames) {
                board->Update(dt);
                board->ClearEvents();
            }
            CheckDrawable(*board);
            break;
        }
        }
    }
    for (int i = 0; i < 32 && !board->Stable(); ++i) {
        board->Update(16.0f);
        board->ClearEvents();
    }
    CheckDrawable(*board);
}

}  // namespace boardfuzz
