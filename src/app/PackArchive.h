// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The game's data: the pack archive data/data.pk first, then the data folder on disk.

#include <string>

namespace irr::io {
class IFileSystem;
class IReadFile;
}  // namespace irr::io

// The most a scene, text or table file may hold; a file (or an archive entry) claiming more is refused
// before anything is allocated for it.
constexpr long long kMaxDataFileBytes = 8 * 1024 * 1024;
// The most any archive entry may claim once unpacked (the engine allocates the claim when it opens it).
constexpr long long kMaxPackEntryBytes = 256 * 1024 * 1024;

// Adds data/data.pk to the current device's file system (names without regard to case, folders kept).
// Called after every display creation: each engine device has its own file system. A missing archive
// is not an error; a damaged one is not mounted, and the player is told once which file it is.
bool MountArchive();
// Asks the engine's file system: archive first, then the folders.
bool FileExists(const std::string& path);

// Walks a ZIP archive's headers the way the engine's reader will, checking each against the file
// (names and fields the reader takes as signed 16-bit numbers, entries that run past the end, sizes
// beyond kMaxPackEntryBytes). False with the first fault in `problem`.
bool PackArchiveIsSound(irr::io::IReadFile* file, std::string& problem);

// Opens a data file through the file system (archive first, then the folders) only when it claims at
// most maxBytes; null when it is missing or claims more. fileSystem null: the global device's.
irr::io::IReadFile* OpenDataFile(const char* path, long long maxBytes, irr::io::IFileSystem* fileSystem = nullptr);
