// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Replaces a file only once its new contents are complete on disk: writes a temporary file in the same
// folder, flushes it, then renames it over the old one. On any failure the old file is left untouched
// and false is returned.

#include <cstddef>
#include <string>

// errno tells why after a failure.
bool WriteFileReplacing(const std::string& path, const void* data, size_t size);

// Removes the temporary files an interrupted WriteFileReplacing of `path` left behind (those of this
// process and of processes that no longer run; another running game's are its own).
void RemoveLeftoverTemporaries(const std::string& path);
