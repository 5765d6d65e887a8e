// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The README's screenshots: half-size copies of a few of the tour's pictures (the map with its shop,
// a board in play, a hidden-object picture, the options, the trophies, the intro), box-filtered and
// written as PNG under the names the README shows.

#include <string>

// Reads the pictures from tourFolder and writes their copies into outFolder, one line each on standard
// output. False when a picture is missing or a copy could not be written.
bool WriteThumbnails(const std::string& tourFolder, const std::string& outFolder);
// The README's picture of a language other than English: the options of its tour (tourFolder, the tour
// run with --lang) at half size, as options-<language>.png in outFolder.
bool WriteLanguageThumbnail(const std::string& tourFolder, const std::string& language, const std::string& outFolder);
