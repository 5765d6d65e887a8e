// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The board's pieces: eight gems (characters 1 to 8) with their idle shine and their turn, and the
// special pieces (a small bomb, b colour spell, c large bomb, d rocket, e statuette). Every colour
// also has its own cut and its own engraved symbol, so no two pieces depend on colour alone.

#include "common/Picture.h"

#include <string>

class PictureSet;

constexpr int kPieceSize = 55;
constexpr int kIdleFrames = 8;
constexpr int kTurnFrames = 12;

// The still frame of gem `character` ('1'..'8'); `shine` in 0..1 sweeps a glint across it (negative:
// none); `turn` (radians) spins it about its upright axis.
Picture GemPicture(char character, double shine, double turn);
// Special piece 'a'..'e'.
Picture SpecialPicture(char character);

// Adds "P1".."P8", "P<c>idle1".."P<c>idle8", "P<c>turn1".."P<c>turn12" and "Pa".."Pe".
void AddPieces(PictureSet& atlas);
std::string IdleFrame(char character, int frame);
std::string TurnFrame(char character, int frame);
