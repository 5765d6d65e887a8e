// layoutc <layouts.xml> <layouts.bin>
// Reads the board layouts of the XML file into a zero-filled table and writes the table's image.
// Problems in the file are printed (no message boxes); the exit code is 0 only when the file was read
// without error and the image was written.

#include "board/LayoutTable.h"
#include "platform/Platform.h"

#include <irrlicht.h>

#include <cstdio>

namespace {

// The platform echoes every message to stderr already; recording them keeps them out of windows.
void IgnoreMessage(const platform::MessageRecord&, void*) {}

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
    } else if (!table.WriteBinary(argv[2])) {
        std::fprintf(stderr, "layoutc: could not write %s\n", argv[2]);
        status = 1;
    }
    device->drop();
    return status;
}
