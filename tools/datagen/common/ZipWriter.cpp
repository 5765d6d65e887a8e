// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "common/ZipWriter.h"

#include <array>

namespace {

// Builds a ZIP archive in one growing byte buffer. Each Add appends a local header, the name and
// the raw bytes, and remembers the checksum, size and offset; Finish then repeats these in the
// directory and closes with the end record. All numbers go through the two little-endian writers,
// low byte first. Finish moves the buffer out, so it is called once, after the last Add.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v & 255);
    out.push_back((v >> 8) & 255);
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// 1980-01-01 00:00:00, the earliest date the format holds.
constexpr uint32_t kDosTime = 0;
// Year since 1980, month and day are packed from bits 9, 5 and 0: 0 + 32 + 1 = 33.
constexpr uint32_t kDosDate = (0 << 9) | (1 << 5) | 1;

}  // namespace

// Table-driven CRC-32, one lookup per byte. With a count of 0 nothing is read, so a null pointer
// is fine and the result is 0.
uint32_t Crc32(const uint8_t* bytes, size_t count) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < count; ++i) crc = table[(crc ^ bytes[i]) & 255] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void ZipWriter::Add(const std::string& name, const std::vector<uint8_t>& bytes) {
    // The offset is taken before the header is appended. The header is 30 bytes, so a first entry
    // "a" of 5 bytes puts the second at 36.
    Entry entry{name, Crc32(bytes.data(), bytes.size()), static_cast<uint32_t>(bytes.size()),
        static_cast<uint32_t>(data.size())};
    Put32(data, 0x04034b50);
    Put16(data, 10);  // version needed
    Put16(data, 0);   // flags
    Put16(data, 0);   // stored
    Put16(data, kDosTime);
    Put16(data, kDosDate);
    Put32(data, entry.crc);
    Put32(data, entry.size);
    // Stored data has equal packed and unpacked sizes, hence the same number twice.
    Put32(data, entry.size);
    Put16(data, static_cast<uint32_t>(name.size()));
    Put16(data, 0);
    data.insert(data.end(), name.begin(), name.end());
    data.insert(data.end(), bytes.begin(), bytes.end());
    entries.push_back(entry);
}

std::vector<uint8_t> ZipWriter::Finish() {
    const uint32_t directoryStart = static_cast<uint32_t>(data.size());
    for (const Entry& entry : entries) {
        Put32(data, 0x02014b50);
        Put16(data, 20);  // made by
        Put16(data, 10);
        Put16(data, 0);
        Put16(data, 0);
        Put16(data, kDosTime);
        Put16(data, kDosDate);
        Put32(data, entry.crc);
        Put32(data, entry.size);
        Put32(data, entry.size);
        Put16(data, static_cast<uint32_t>(entry.name.size()));
        Put16(data, 0);
        Put16(data, 0);
        Put16(data, 0);
        Put16(data, 0);
        Put32(data, 0);
        Put32(data, entry.offset);
        data.insert(data.end(), entry.name.begin(), entry.name.end());
    }
    // Measured before the end record is appended, which must not count as directory.
    const uint32_t directorySize = static_cast<uint32_t>(data.size()) - directoryStart;
    Put32(data, 0x06054b50);
    Put16(data, 0);
    Put16(data, 0);
    Put16(data, static_cast<uint32_t>(entries.size()));
    Put16(data, static_cast<uint32_t>(entries.size()));
    Put32(data, directorySize);
    Put32(data, directoryStart);
    Put16(data, 0);
    return std::move(data);
}
