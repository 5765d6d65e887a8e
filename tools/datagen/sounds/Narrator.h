// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The storyteller's voice for the intro and the ending, spoken by the speech synthesizer linked into the
// generator, resampled to the game's rate.
#include <map>
#include <string>

#include "AudioBuffers.h"

namespace sounds {

// Reads `code<TAB>text` lines (blank lines and lines starting with '#' are skipped).
bool ReadNarrationTexts(const std::string& path, std::map<std::string, std::string>& texts);

// Speaks the text slowly and low, like someone telling a tale. When that would last longer than `maxSeconds`
// the pace is quickened step by step until it fits. False when the synthesizer gave nothing or it cannot fit.
// Safe to call from several threads: the synthesizer runs one line at a time.
bool SpeakNarration(const std::string& text, double maxSeconds, Mono& speech);

}  // namespace sounds
