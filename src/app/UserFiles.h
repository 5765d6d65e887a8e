// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The game's two per-user files: the settings (config.dat, in the configuration folder) and the save
// game (savegame.sav, in the data folder). How they are read, where they came from in earlier versions,
// and how a failure to write them is put to the player.

#include <cstddef>
#include <string>

extern const char* const kConfigFileName;
extern const char* const kSaveFileName;

std::string ConfigFilePath();  // empty when no folder can be named
std::string SaveFilePath();

// What reading a per-user file found. kUnreadable: something is there but could not be read whole (no
// permission, an I/O error, not a regular file); it must be kept.
enum class UserFileRead { kRead, kMissing, kUnreadable };
// Reads up to `size` bytes of the file into `data`; `got` tells how many. Only a regular file is read:
// a named pipe, a device or a folder in its place is kUnreadable at once, never waited on.
UserFileRead ReadUserFile(const std::string& path, void* data, size_t size, size_t& got);
bool IsRegularFile(const std::string& path);

// Why reading `path` failed (errno `why`), in words for the player.
std::string ReadFailureReason(const std::string& path, int why);
// Why writing `path` failed, in words for the player, to follow "could not be saved to <path>": its
// folder could not be created, is not writable, or its disk is full; otherwise the system's reason.
enum class WriteStep { kFolder, kFile };
std::string WriteFailureReason(const std::string& path, WriteStep step, int why);

// What moving a file of the earlier versions' folder found.
enum class LegacyMove { kNothingThere, kMoved, kKeptBoth, kFailed };
// Moves the regular file `fileName` of the earlier versions' folder to `destination` (its folder must
// exist), unless something is there already: then both stay as they are, nothing is ever overwritten.
// A move across file systems copies, and removes the old file only once the copy is complete.
LegacyMove MoveFromLegacyFolder(const std::string& fileName, const std::string& destination);
// Moves config.dat and savegame.sav from the earlier versions' folder to their folders, then removes
// the old folder when nothing else is left in it. A file that cannot be moved is told and left there.
void MoveLegacyUserFiles();
