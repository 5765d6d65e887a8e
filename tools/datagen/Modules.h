// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The generator's modules, one per kind of data. Each writes its files into the data tree and reports
// failure by returning false. `sources` is the generator's source folder (for the text tables).

#include <string>

class DataTree;

bool WriteFonts(DataTree& tree);
bool WriteGlobalScene(DataTree& tree);
bool WriteLanguage(DataTree& tree, const std::string& sources);
bool WriteSplashes(DataTree& tree, const std::string& sources);
bool WriteProgramResources(DataTree& tree);
bool WriteLayouts(DataTree& tree);
bool WriteStoryAndShop(DataTree& tree);
bool WriteCutScenes(DataTree& tree);
bool WriteHiddenScenes(DataTree& tree, const std::string& sources);
bool WriteMapScreen(DataTree& tree);
bool WriteSwapScreens(DataTree& tree, const std::string& sources);
