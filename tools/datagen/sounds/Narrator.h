// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The storyteller's voice for the intro and the ending: the speech synthesizer (an HMM voice, run as its own
// program), lowered by overlapping pitch periods and resampled to the game's rate.
#include <map>
#include <string>

#include "AudioBuffers.h"

namespace sounds {

// Reads `code<TAB>text` lines (blank lines and lines starting with '#' are skipped).
bool ReadNarrationTexts(const std::string& path, std::map<std::string, std::string>& texts);

// Reads how the storyteller says the game's own names: `word<TAB>syllables`, the syllables separated by " - ",
// each a list of the synthesizer's phones, the stressed one marked with 1 ("s eh1 - r ax - v ih n"). Call it
// once, before any narration is spoken. False when the file is missing or a line is malformed.
bool ReadPronunciations(const std::string& path);

// The storyteller's processing of a spoken line (16-bit mono WAV, any rate): its pitch lowered by `pitch` (the
// storyteller's own when 0, kept when 1), resampled to the game's rate, a breath of silence before it and its end
// trimmed. For measuring other voices as the game would make them (tools/narrationcheck).
bool ReadSpokenWav(const std::string& path, Mono& samples, int& rate);
Mono ProcessSpeech(const Mono& spoken, int rate, double pitch);

// Speaks the text like someone telling a tale. When that would last longer than `maxSeconds` the pace is
// quickened step by step until it fits. False when the synthesizer gave nothing or it cannot fit. Safe to call
// from several threads: each line is spoken by its own run of the synthesizer.
bool SpeakNarration(const std::string& text, double maxSeconds, Mono& speech);

}  // namespace sounds
