// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Where the game's files are: the folder that holds data/ (the pack, the sounds) and resources/ (the
// window icon, the cursor). Every data path of the game is relative to it, so the program makes it its
// working folder before anything is read.

#include <string>

// The folder holds the game's data: data/data.pk, or loose data with data/lang.xml.
bool HoldsGameData(const std::string& folder);

// The game folder for an executable in `executableFolder` started from `currentFolder`: the executable's
// own folder (the build tree), then `installedData` taken from the executable's folder (an installed game
// keeps its data in a separate tree, e.g. "../share/games/seravin2" beside "games/"), then the current
// folder. Empty when none of them holds the data.
std::string FindGameFolder(
    const std::string& executableFolder, const std::string& currentFolder, const std::string& installedData);

// Finds the game folder of the running program and makes it the working folder. False when no folder
// holds the data; the working folder is then left as it was, and loading reports what is missing.
bool EnterGameFolder(const std::string& installedData);
