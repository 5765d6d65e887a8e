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

// The temporary file WriteFileReplacing writes for `path`: its name, ".tmp" and the process number.
std::string TemporaryPathFor(const std::string& path);
// The one pattern of those names: `name` is "<fileName>.tmp<process number>".
bool IsTemporaryOf(const std::string& name, const std::string& fileName);

// Removes every temporary file an interrupted WriteFileReplacing of `path` left behind. Called at the
// start, while no save of this copy is under way (and no other copy runs).
void RemoveLeftoverTemporaries(const std::string& path);
