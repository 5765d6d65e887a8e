// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "game/LayoutTable.h"

#include "app/EngineGlobals.h"
#include "app/PackArchive.h"
#include "app/RecordBytes.h"
#include "app/SafeFileWrite.h"
#include "platform/Platform.h"
#include "scene/XmlTree.h"

#include <irrlicht.h>

#include <limits>
#include <vector>

namespace {

// The starting value of each parsed cell, so a layer element the file leaves out keeps the value
// it has here: no back, a random middle, no front.
const LayoutCell kUnlistedLayers = LayoutCell::Of(BackCode::kNone, MiddleCode::kRandom, FrontCode::kNone);

LayoutCell ReadCell(const XmlNode& cellNode) {
    LayoutCell cell = kUnlistedLayers;
    // Layers are matched by name, so their order is free; if one is repeated the last wins, and an
    // unknown element is skipped.
    for (const XmlNode* layer = cellNode.FirstChild(); layer; layer = layer->NextSibling()) {
        if (layer->NameIs("back")) cell.back = layer->TextInt();
        else if (layer->NameIs("middle")) cell.middle = layer->TextInt();
        else if (layer->NameIs("front")) cell.front = layer->TextInt();
        else if (layer->NameIs("frontunder")) cell.frontunder = layer->TextInt();
    }
    return cell;
}

// The file gives seconds; a value too large for milliseconds is held at the largest one.
int32_t SecondsToMilliseconds(int seconds) {
    // Multiplied in 64 bits so the range can be tested before narrowing: 2147483 seconds still
    // fits as 2147483000 ms, while 2147484 is held at 2147483647.
    const long long ms = static_cast<long long>(seconds) * 1000;
    if (ms > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (ms < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(ms);
}

// False when the layout's size is not the board's (the caller stops reading).
bool ReadLayout(const XmlNode& layout, LayoutRecord& record) {
    const int width = layout.AttributeInt("width");
    const int height = layout.AttributeInt("height");
    // Tested before anything is stored, so a layout of the wrong size leaves its record untouched.
    if (width != LayoutRecord::kColumns || height != LayoutRecord::kRows) {
        platform::ShowMessage("Bad width or height in layout.xml", "Alert", false);
        return false;
    }
    const int gamemode = layout.AttributeInt("gamemode");
    const int count = layout.AttributeInt("count");
    const int totaltime = layout.AttributeInt("totaltime");

    // Only the first child is read, as the list of rows. Rows and cells are placed by their
    // position among their siblings, whatever their names, and a position the file does not reach
    // keeps what the record held.
    if (const XmlNode* rows = layout.FirstChild()) {
        int row = 0;
        for (const XmlNode* rowNode = rows->FirstChild(); rowNode; rowNode = rowNode->NextSibling(), ++row) {
            int column = 0;
            for (const XmlNode* cellNode = rowNode->FirstChild(); cellNode;
                 cellNode = cellNode->NextSibling(), ++column) {
                const LayoutCell cell = ReadCell(*cellNode);
                if (column >= LayoutRecord::kColumns || row >= LayoutRecord::kRows) {
                    // Reported, and kept out of the record.
                    platform::ShowMessage("Bad Width or Height in layout.xml", "Alert", false);
                    // An extra cell does not fail the layout: the loop goes on, with one message
                    // for each such cell, and the result is still true.
                    continue;
                }
                record.Cell(column, row) = cell;
            }
        }
    }

    record.gamemode = gamemode;
    record.count = count;
    record.totaltime = SecondsToMilliseconds(totaltime);
    return true;
}

// The caller's file system wins over the device's. The result is null when neither exists, which
// LoadBinary tests for.
irr::io::IFileSystem* FileSystemOrGlobal(irr::io::IFileSystem* fileSystem) {
    if (fileSystem) return fileSystem;
    return gDevice ? gDevice->getFileSystem() : nullptr;
}

}  // namespace

LayoutTable::LayoutTable() : records(std::make_unique<LayoutRecord[]>(kRecordCount)) {}

LayoutRecord* LayoutTable::Record(int index) {
    if (index < 0 || index >= kRecordCount) return nullptr;
    return &records[index];
}

const LayoutRecord* LayoutTable::Record(int index) const {
    if (index < 0 || index >= kRecordCount) return nullptr;
    return &records[index];
}

bool LayoutTable::LoadBinary(const char* path, irr::io::IFileSystem* fileSystem) {
    fileSystem = FileSystemOrGlobal(fileSystem);
    if (!fileSystem || !path) return false;
    irr::io::IReadFile* file = OpenDataFile(path, kMaxDataFileBytes, fileSystem);
    if (!file) return false;

    // Read whole before taking it: a short file must not leave the table half old, half new.
    std::vector<unsigned char> image(kFileSize);
    size_t done = 0;
    // One read may return fewer bytes than asked for, so reading goes on from where it stopped
    // until the table is full or a read gives nothing more.
    while (done < kFileSize) {
        const irr::s32 n = file->read(image.data() + done, static_cast<irr::u32>(kFileSize - done));
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // Releases the reader before the length test, so the short-file return does not leak it.
    file->drop();
    if (done < kFileSize) return false;
    for (int i = 0; i < kRecordCount; ++i)
        ReadRecordBytes(image.data() + i * sizeof(LayoutRecord), sizeof(LayoutRecord), records[i]);
    return true;
}

bool LayoutTable::ReadXml(const char* path, irr::io::IFileSystem* fileSystem) {
    XmlDocument document;
    if (!document.LoadFile(path, FileSystemOrGlobal(fileSystem)) || !document.FirstChild()) return false;

    int index = 0;
    // The index is the child's position in the document, not a count of layouts: layout, other
    // element, layout fills records 0 and 2. Children past the last record are ignored, and
    // records the file does not reach keep their contents.
    for (const XmlNode* child = document.FirstChild(); child && index < kRecordCount;
         child = child->NextSibling(), ++index) {
        if (!child->NameIs("layout")) continue;  // still takes its index
        if (!ReadLayout(*child, records[index])) return false;
    }
    return true;
}

bool LayoutTable::WriteBinary(const char* path) const {
    if (!path) return false;
    std::vector<unsigned char> image(kFileSize);
    for (int i = 0; i < kRecordCount; ++i)
        WriteRecordBytes(records[i], image.data() + i * sizeof(LayoutRecord), sizeof(LayoutRecord));
    return WriteFileReplacing(path, image.data(), kFileSize);
}
