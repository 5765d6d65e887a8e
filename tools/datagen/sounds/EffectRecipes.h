// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// One recipe per sound effect, in three families: the interface, the board, and rewards and alarms.
#include "AudioBuffers.h"
#include "Random.h"

namespace sounds::recipes {

// Interface
Mono GuiClick(Random& r);
Mono GuiMouseOver(Random& r);
Mono GuiMove(Random& r);
Mono GuiCourt(Random& r);
Mono GuiLong(Random& r);
Mono ClickFail(Random& r);
Mono SwapNo(Random& r);
Mono GuiStartPlay(Random& r);
Mono Tuto(Random& r);
Mono Hint(Random& r);
Mono Layout(Random& r);
Mono ObjAppear(Random& r);
Mono WordFound(Random& r);
Mono WrongClick(Random& r);
Mono Money(Random& r);
Mono MoneyLoss(Random& r);

// Board
Mono Match(Random& r);
Mono Match4(Random& r);
Mono MatchAuto(Random& r, int cascade);  // cascades 1 to 4 climb the scale
Mono Combo(Random& r);
Mono Crack(Random& r);
Mono ExploPlank(Random& r);
Mono ExploTerre(Random& r);
Mono ExploGlace(Random& r);
Mono Break1(Random& r);
Mono Chaine(Random& r);
Mono Explo1(Random& r);
Mono Explo2(Random& r);
Mono Fusee(Random& r);
Mono SortLaunch(Random& r);
Mono Electric(Random& r);
Mono FusionSort(Random& r);
Mono Fall(Random& r);
Mono Locked(Random& r);
Mono NoMoreMoves(Random& r);
Mono Thunder(Random& r);

// Rewards and alarms
Mono Warning(Random& r);
Mono EndGame(Random& r);
Mono Achieve(Random& r);
Mono Excellent(Random& r);
Mono TimesUp(Random& r);
Mono Statuette(Random& r);
Mono FreeLuminos(Random& r);
Mono NewShopItems(Random& r);

}  // namespace sounds::recipes
