// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// All board layouts of the game: 300 records, read at start-up from the little-endian table
// "data/layouts.bin", which layoutc makes from the authoring form "data/layouts.xml".

#include "board/rules/LayoutRecord.h"

#include <cstddef>
#include <memory>

namespace irr::io {
class IFileSystem;
}

class LayoutTable {
public:
    static constexpr int kRecordCount = 300;
    static constexpr size_t kFileSize = sizeof(LayoutRecord) * kRecordCount;  // 1064400

    // Every record zero-filled.
    LayoutTable();

    // Reads the whole table through the engine's file system (pack archive, then folders; null: the
    // global device's). False, with the table unchanged, when the file cannot be opened or is shorter
    // than the table.
    bool LoadBinary(const char* path = "data/layouts.bin", irr::io::IFileSystem* fileSystem = nullptr);
    // Fills records from the authoring form. False when the file is missing or empty, or when a layout
    // has a wrong width or height (reading stops there; earlier records stay filled).
    bool ReadXml(const char* path = "data/layouts.xml", irr::io::IFileSystem* fileSystem = nullptr);
    // Writes the table, field by field; the old file is replaced only once the new one is complete.
    bool WriteBinary(const char* path) const;

    // Null for an index outside 0..299.
    LayoutRecord* Record(int index);
    const LayoutRecord* Record(int index) const;

private:
    std::unique_ptr<LayoutRecord[]> records;
};
