#include "app/PackArchive.h"

#include "app/EngineGlobals.h"

#include <irrlicht.h>

namespace {
const char* const kPackPath = "data/data.pk";
}

bool MountArchive() {
    if (!gDevice) return false;
    irr::io::IFileSystem* files = gDevice->getFileSystem();
    if (!files->existFile(kPackPath)) return false;  // no archive: everything comes from the folders
    return files->addFileArchive(kPackPath, true, false, irr::io::EFAT_ZIP);
}

bool FileExists(const std::string& path) {
    return gDevice && gDevice->getFileSystem()->existFile(path.c_str());
}
