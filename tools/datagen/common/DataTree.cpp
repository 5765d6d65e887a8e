// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "common/DataTree.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

// Reads and writes whole files as bytes. DataTree puts its root before each path and passes the
// bytes to WriteIfChanged, which compares them with the file on disk and replaces it only when
// they differ. The tree counts written and unchanged files and remembers failures.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool WriteIfChanged(const std::string& path, const std::vector<uint8_t>& bytes, bool* changed) {
    std::vector<uint8_t> old;
    // A missing or unreadable old file counts as different, so it goes on to be written.
    if (ReadFileBytes(path, old) && old == bytes) {
        if (changed) *changed = false;
        return true;
    }
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    // Written beside and renamed, so a stopped build never leaves half a file behind.
    const std::string temporary = path + ".part";
    {
        // The inner block closes the stream before the rename, so the complete file is what moves
        // into place.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::filesystem::rename(temporary, path, error);
    if (error) return false;
    if (changed) *changed = true;
    return true;
}

bool DataTree::Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    bool changed = false;
    if (!WriteIfChanged(root + "/" + path, bytes, &changed)) {
        std::fprintf(stderr, "datagen: cannot write %s/%s\n", root.c_str(), path.c_str());
        // Stays set whatever succeeds later, so one check of Failed() at the end covers the whole
        // run.
        failed = true;
        return false;
    }
    (changed ? written : unchanged) += 1;
    return true;
}

bool DataTree::WriteText(const std::string& path, const std::string& text) {
    return Write(path, std::vector<uint8_t>(text.begin(), text.end()));
}
