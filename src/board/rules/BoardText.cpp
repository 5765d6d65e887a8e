// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "board/rules/BoardText.h"

#include "board/rules/Board.h"

// Turns a board into text without changing it. BoardText walks the rows and asks one helper per
// layer for each cell's character, while the piece states are written as digits in place. Every
// cell yields exactly one character per group, which keeps the columns aligned even for unknown
// codes.
char BoardPieceChar(const PieceContents& piece) {
    switch (piece.kind) {
    case PieceKind::kNone: return '.';
    case PieceKind::kSmallBomb: return 'a';
    case PieceKind::kColourSpell: return 'b';
    case PieceKind::kLargeBomb: return 'c';
    case PieceKind::kStatuette: return 'e';
    case PieceKind::kRocket:
        switch (piece.direction) {
        case RocketDirection::kUp: return '^';
        case RocketDirection::kDown: return 'v';
        case RocketDirection::kRight: return '>';
        case RocketDirection::kLeft: return '<';
        case RocketDirection::kNone: return '?';
        }
        // Reached when the direction holds a value outside the enum, so such a rocket still shows
        // as '?'.
        return '?';
    // Colour index 0 gives '1' and index 4 gives '5'.
    default: return IsColour(piece.kind) ? static_cast<char>('1' + ColourIndex(piece.kind)) : '!';
    }
}

// The code is checked first, so TraitsOf is asked only about known codes.
char BoardFrontChar(int32_t code) { return IsKnownFrontCode(code) ? TraitsOf(FrontCode(code)).textChar : '!'; }

char BoardBackChar(int32_t code) { return IsKnownBackCode(code) ? TraitsOf(BackCode(code)).textChar : '!'; }

std::string BoardText(const Board& board) {
    std::string text;
    // Each row has four groups, three spaces and a line break: 17 columns would need 4 * 18 = 72
    // characters.
    text.reserve(static_cast<size_t>(Board::kRows) * (4 * (Board::kColumns + 1)));
    for (int r = 0; r < Board::kRows; ++r) {
        for (int c = 0; c < Board::kColumns; ++c) text += BoardPieceChar(board.Cell(c, r).piece);
        text += ' ';
        for (int c = 0; c < Board::kColumns; ++c) text += BoardFrontChar(CodeValue(board.Cell(c, r).front));
        text += ' ';
        for (int c = 0; c < Board::kColumns; ++c) text += BoardBackChar(CodeValue(board.Cell(c, r).back));
        text += ' ';
        for (int c = 0; c < Board::kColumns; ++c) {
            const int32_t state = CodeValue(board.Cell(c, r).piece.state);
            text += state >= 0 && state <= 9 ? static_cast<char>('0' + state) : '!';
        }
        text += '\n';
    }
    return text;
}
