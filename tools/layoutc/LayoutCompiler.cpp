// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// layoutc <layouts.xml> <layouts.bin>
// Reads the board layouts of the XML file into a zero-filled table and writes the table's image.
// Problems in the file are printed (no message boxes); the exit code is 0 only when the file was read
// without error and the image was written.

#include "game/LayoutTable.h"
#include "platform/Platform.h"

#include <irrlicht.h>

#include <cstdio>

namespace {

// The platform echoes every message to stderr already; recording them keeps them out of windows.
void IgnoreMessage(const platform::MessageRecord&, void*) {}

// Codes outside the lists are played as empty cells; the designer hears of each one.
void ReportUnknownCodes(const LayoutTable& table) {
    for (int i = 0; i < LayoutTable::kRecordCount; ++i) {
        const LayoutRecord& record = *table.Record(i);
        for (int c = 0; c < LayoutRecord::kColumns; ++c) {
            for (int r = 0; r < LayoutRecord::kRows; ++r) {
                const LayoutCell& cell = record.Cell(c, r);
                auto report = [&](const char* layer, int32_t code) {
                    std::fprintf(stderr, "layoutc: layout %d cell (%d, %d): unknown %s code %d, played as empty\n", i,
                        c, r, layer, code);
                };
                if (!IsKnownBackCode(cell.back)) report("back", cell.back);
                if (!IsKnownMiddleCode(cell.middle)) report("middle", cell.middle);
                if (!IsKnownFrontCode(cell.front)) report("front", cell.front);
                if (!IsKnownFrontCode(cell.frontunder)) report("frontunder", cell.frontunder);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: layoutc <layouts.xml> <layouts.bin>\n");
        return 2;
    }
    platform::SetMessageRecorder(&IgnoreMessage, nullptr);

    irr::SIrrlichtCreationParameters params;
    params.DriverType = irr::video::EDT_NULL;
    params.LoggingLevel = irr::ELL_NONE;
    irr::IrrlichtDevice* device = irr::createDeviceEx(params);
    if (!device) {
        std::fprintf(stderr, "layoutc: cannot create the engine's file system\n");
        return 1;
    }

    LayoutTable table;
    int status = 0;
    if (!table.ReadXml(argv[1], device->getFileSystem())) {
        std::fprintf(stderr, "layoutc: could not read the layouts of %s\n", argv[1]);
        status = 1;
    } else if (ReportUnknownCodes(table), !table.WriteBinary(argv[2])) {
        std::fprintf(stderr, "layoutc: could not write %s\n", argv[2]);
        status = 1;
    }
    device->drop();
    return status;
}
