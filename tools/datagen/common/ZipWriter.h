// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A ZIP archive built in memory: stored (uncompressed) entries in the order given, every date fixed,
// so the same files always give the same archive. The engine's ZIP reader reads it as the data pack.

#include <cstdint>
#include <string>
#include <vector>

class ZipWriter {
public:
    void Add(const std::string& name, const std::vector<uint8_t>& bytes);
    std::vector<uint8_t> Finish();

private:
    struct Entry {
        std::string name;
        uint32_t crc, size, offset;
    };
    std::vector<uint8_t> data;
    std::vector<Entry> entries;
};

uint32_t Crc32(const uint8_t* bytes, size_t count);
