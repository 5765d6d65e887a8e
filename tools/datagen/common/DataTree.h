// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The folder the generator writes into. A file is rewritten only when its bytes change, so the build
// and the pack see unchanged pictures as unchanged.

#include <cstdint>
#include <string>
#include <vector>

class DataTree {
public:
    explicit DataTree(std::string root) : root(std::move(root)) {}
    const std::string& Root() const { return root; }

    // `path` is relative to the root, with forward slashes. False when the file cannot be written.
    bool Write(const std::string& path, const std::vector<uint8_t>& bytes);
    bool WriteText(const std::string& path, const std::string& text);
    int Written() const { return written; }
    int Unchanged() const { return unchanged; }
    bool Failed() const { return failed; }

private:
    std::string root;
    int written = 0, unchanged = 0;
    bool failed = false;
};

// Reads a whole file; false when it cannot be opened.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes);
// Writes `bytes` to `path` unless it already holds them, creating folders; false on failure.
bool WriteIfChanged(const std::string& path, const std::vector<uint8_t>& bytes, bool* changed = nullptr);
