// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The game's fonts: which face, size and look each font element has, where its picture goes, and how
// a scene file declares it.

#include <string>
#include <vector>

class DataTree;
class SceneFile;

// Draws every font picture into data/fonts/. False when a face is missing or lacks Latin-1 glyphs.
bool WriteFonts(DataTree& tree);
// Declares the font elements `names` in a scene file; each file gives its font images its own names
// (prefix + font name), because image names are shared by the whole program.
void DeclareFonts(SceneFile& scene, const std::string& imagePrefix, const std::vector<std::string>& names);
// Every font element name the game knows.
const std::vector<std::string>& FontNames();
