// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A board as a text picture, one line per row with four groups: pieces, front, back and piece states.
// The first three groups use the characters the rules tests draw boards with, so a picture from a log
// can be set up again as it was:
//   pieces: '.' empty, '1'..'5' colours, 'a' small bomb, 'b' colour spell, 'c' large bomb,
//           '^' 'v' '>' '<' rockets (up, down, right, left), 'e' statuette
//   front:  '.' none, 'c' chain, 'C' double chain, 'g' glass, 'p' plank, 'e' earth, '$' gold earth 5, 'G' gold earth 10
//   back:   '_' no cell, '#' cleared floor, 'f' floor to clear, 'b' floor to clear twice, 'k' cage,
//           '-' horizontal chain lock, '|' vertical chain lock
//   states: the piece state 0..6
// A character '!' stands for a code outside these lists.

#include "board/rules/BoardCell.h"

#include <string>

class Board;

char BoardPieceChar(const PieceContents& piece);
char BoardFrontChar(int32_t code);
char BoardBackChar(int32_t code);
std::string BoardText(const Board& board);
