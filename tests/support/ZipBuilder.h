// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Small ZIP archives built byte by byte for the pack tests and the fuzz seeds: stored or deflated
// entries (the deflated ones as one uncompressed deflate block), with sizes that may claim anything.

#include <cstdint>
#include <string>
#include <vector>

struct ZipEntry {
    std::string name;
    std::string data;
    bool deflated = false;
    int64_t claimedSize = -1;  // the unpacked size the headers claim; -1: the real one
};

inline void PutLittle(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

// Local headers, then the central directory and its end record.
inline std::string BuildZip(const std::vector<ZipEntry>& entries) {
    std::string out, directory;
    for (const ZipEntry& entry : entries) {
        std::string body = entry.data;
        if (entry.deflated) {
            body.clear();
            body.push_back('\x01');  // final block, stored
            PutLittle(body, static_cast<uint32_t>(entry.data.size()), 2);
            PutLittle(body, static_cast<uint32_t>(~entry.data.size()) & 0xFFFFu, 2);
            body += entry.data;
        }
        const uint32_t unpacked =
            static_cast<uint32_t>(entry.claimedSize >= 0 ? entry.claimedSize : static_cast<int64_t>(entry.data.size()));
        const uint32_t offset = static_cast<uint32_t>(out.size());
        auto common = [&](std::string& h) {
            PutLittle(h, 20, 2);                      // version needed
            PutLittle(h, 0, 2);                       // flags
            PutLittle(h, entry.deflated ? 8 : 0, 2);  // method
            PutLittle(h, 0, 4);                       // time and date
            PutLittle(h, 0, 4);                       // crc (the reader does not check it)
            PutLittle(h, static_cast<uint32_t>(body.size()), 4);
            PutLittle(h, unpacked, 4);
            PutLittle(h, static_cast<uint32_t>(entry.name.size()), 2);
            PutLittle(h, 0, 2);  // extra field
        };
        PutLittle(out, 0x04034b50, 4);
        common(out);
        out += entry.name;
        out += body;
        PutLittle(directory, 0x02014b50, 4);
        PutLittle(directory, 20, 2);  // made by
        common(directory);
        PutLittle(directory, 0, 2);  // comment
        PutLittle(directory, 0, 2);  // disk
        PutLittle(directory, 0, 2);  // internal attributes
        PutLittle(directory, 0, 4);  // external attributes
        PutLittle(directory, offset, 4);
        directory += entry.name;
    }
    const uint32_t directoryAt = static_cast<uint32_t>(out.size());
    out += directory;
    PutLittle(out, 0x06054b50, 4);
    PutLittle(out, 0, 4);
    PutLittle(out, static_cast<uint32_t>(entries.size()), 2);
    PutLittle(out, static_cast<uint32_t>(entries.size()), 2);
    PutLittle(out, static_cast<uint32_t>(directory.size()), 4);
    PutLittle(out, directoryAt, 4);
    PutLittle(out, 0, 2);
    return out;
}
