// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/PackArchive.h"

#include "app/EngineGlobals.h"
#include "platform/Platform.h"

#include <irrlicht.h>

#include <cstdint>
#include <cstring>

namespace {

const char* const kPackPath = "data/data.pk";

constexpr uint32_t kLocalHeaderSignature = 0x04034b50;
constexpr uint32_t kCentralHeaderSignature = 0x02014b50;
constexpr uint32_t kEndRecordSignature = 0x06054b50;
constexpr long long kLocalHeaderSize = 30;
constexpr long long kCentralHeaderSize = 46;
constexpr long long kEndRecordSize = 22;
constexpr uint16_t kFlagEncrypted = 0x0001;
constexpr uint16_t kFlagSizesInDescriptor = 0x0008;  // the reader then goes by the central directory
constexpr unsigned kLargestSignedField = 0x7FFF;     // the reader keeps name and field lengths signed

uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
        static_cast<uint32_t>(p[3]) << 24;
}

class ZipWalk {
public:
    ZipWalk(irr::io::IReadFile* f, std::string& problemOut) : file(f), size(f->getSize()), problem(problemOut) {}

    bool Run() {
        if (size < 0) return Fail("its size cannot be read");
        long long at = 0;
        unsigned char header[kLocalHeaderSize];
        for (;;) {
            // The reader goes on while it finds local headers; anything else ends the list.
            if (!Read(at, header, 4) || U32(header) != kLocalHeaderSignature) return true;
            if (!Read(at, header, kLocalHeaderSize)) return Fail("a file header is cut off");
            long long dataAt = 0;
            if (!CheckLocal(at, header, dataAt)) return false;
            if (U16(header + 6) & kFlagSizesInDescriptor) return CheckCentralDirectory();
            const long long compressed = U32(header + 18);
            if (!CheckEntrySizes(dataAt, compressed, U32(header + 22))) return false;
            at = dataAt + compressed;
        }
    }

private:
    bool Fail(const std::string& what) {
        problem = what;
        return false;
    }

    bool Read(long long at, unsigned char* out, long long count) {
        if (at < 0 || count < 0 || at + count > size) return false;
        if (!file->seek(static_cast<long>(at))) return false;
        return file->read(out, static_cast<irr::u32>(count)) == static_cast<irr::s32>(count);
    }

    // One local header at `at`; dataAt: where its data begins.
    bool CheckLocal(long long at, const unsigned char* header, long long& dataAt) {
        const unsigned nameLength = U16(header + 26);
        const unsigned extraLength = U16(header + 28);
        if (nameLength > kLargestSignedField || extraLength > kLargestSignedField)
            return Fail("a file header claims a name or field longer than the reader takes");
        if (U16(header + 6) & kFlagEncrypted) return Fail("it holds an encrypted entry");
        dataAt = at + kLocalHeaderSize + nameLength + extraLength;
        if (dataAt > size) return Fail("a file header runs past the end of the file");
        return true;
    }

    bool CheckEntrySizes(long long dataAt, long long compressed, long long unpacked) {
        if (dataAt + compressed > size) return Fail("an entry runs past the end of the file");
        if (unpacked > kMaxPackEntryBytes) return Fail("an entry claims more than the game ever unpacks");
        return true;
    }

    // The reader's way when sizes follow the data: the end record, then every central header and the
    // local header each one points at.
    bool CheckCentralDirectory() {
        unsigned char end[kEndRecordSize];
        const long long endAt = FindEndRecord();
        if (endAt < 0 || !Read(endAt, end, kEndRecordSize)) return Fail("its directory has no end record");
        long long at = U32(end + 16);
        // A directory outside the file leaves the reader where it is, reading whatever follows.
        if (at + kCentralHeaderSize > endAt) return Fail("its directory lies outside the file");
        const unsigned entries = U16(end + 10);
        unsigned char header[kCentralHeaderSize];
        for (unsigned i = 0; i <= entries; ++i) {
            if (!Read(at, header, 4) || U32(header) != kCentralHeaderSignature) return true;
            if (!Read(at, header, kCentralHeaderSize)) return Fail("a directory entry is cut off");
            const unsigned nameLength = U16(header + 28);
            const unsigned extraLength = U16(header + 30);
            const unsigned commentLength = U16(header + 32);
            if (nameLength > kLargestSignedField || extraLength > kLargestSignedField ||
                commentLength > kLargestSignedField)
                return Fail("a directory entry claims a name or field longer than the reader takes");
            // The reader seeks past the entry's texts to the next one; a seek past the end fails and
            // leaves it reading the same entries again without end.
            if (at + kCentralHeaderSize + nameLength + extraLength + commentLength > size)
                return Fail("a directory entry runs past the end of the file");
            const long long localAt = U32(header + 42);
            unsigned char local[kLocalHeaderSize];
            if (!Read(localAt, local, kLocalHeaderSize) || U32(local) != kLocalHeaderSignature)
                return Fail("a directory entry points at no file header");
            long long dataAt = 0;
            if (!CheckLocal(localAt, local, dataAt)) return false;
            if (!CheckEntrySizes(dataAt, U32(header + 20), U32(header + 24))) return false;
            at += kCentralHeaderSize + nameLength + extraLength + commentLength;
        }
        return Fail("its directory holds more entries than its end record says");
    }

    // The end record where the reader finds it: it steps back from the last place the record could
    // start, by four bytes or fewer when the bytes read could be part of the signature. -1: none.
    long long FindEndRecord() {
        long long position = size - kEndRecordSize;
        while (position > 0) {
            unsigned char b[4];
            if (!Read(position, b, 4)) return -1;
            if (U32(b) == kEndRecordSignature) return position;
            int back = 8;
            if (b[0] == 0x4b) back = 5;
            else if (b[0] == 0x05) back = 6;
            else if (b[0] == 0x06) back = 7;
            position += 4 - back;
        }
        return -1;
    }

    irr::io::IReadFile* file;
    long long size;
    std::string& problem;
};

irr::io::IFileSystem* FileSystemOrGlobal(irr::io::IFileSystem* fileSystem) {
    if (fileSystem) return fileSystem;
    return gDevice ? gDevice->getFileSystem() : nullptr;
}

}  // namespace

bool PackArchiveIsSound(irr::io::IReadFile* file, std::string& problem) {
    if (!file) {
        problem = "it cannot be opened";
        return false;
    }
    const long position = file->getPos();
    const bool sound = ZipWalk(file, problem).Run();
    file->seek(position);
    return sound;
}

bool MountArchive() {
    if (!gDevice) return false;
    irr::io::IFileSystem* files = gDevice->getFileSystem();
    if (!files->existFile(kPackPath)) return false;  // no archive: everything comes from the folders
    std::string problem;
    irr::io::IReadFile* pack = files->createAndOpenFile(kPackPath);
    const bool sound = PackArchiveIsSound(pack, problem);
    if (pack) pack->drop();
    if (!sound) {
        // Every display creation mounts again: one message a run is enough.
        static bool told = false;
        if (!told) {
            told = true;
            platform::ShowMessage(
                std::string("The data archive ") + kPackPath + " is damaged (" + problem + ") and is not used.",
                "Alert", false);
        }
        return false;
    }
    return files->addFileArchive(kPackPath, true, false, irr::io::EFAT_ZIP);
}

bool FileExists(const std::string& path) { return gDevice && gDevice->getFileSystem()->existFile(path.c_str()); }

irr::io::IReadFile* OpenDataFile(const char* path, long long maxBytes, irr::io::IFileSystem* fileSystem) {
    fileSystem = FileSystemOrGlobal(fileSystem);
    if (!fileSystem || !path) return nullptr;
    // An archive entry is unpacked whole when it is opened: ask the archives what it claims first, in
    // the order the file system searches them.
    const irr::io::path wanted(path);
    for (irr::u32 i = 0; i < fileSystem->getFileArchiveCount(); ++i) {
        const irr::io::IFileList* list = fileSystem->getFileArchive(i)->getFileList();
        if (!list) continue;
        const irr::s32 index = list->findFile(wanted);
        if (index < 0) continue;
        if (static_cast<long long>(list->getFileSize(static_cast<irr::u32>(index))) > maxBytes) return nullptr;
        break;
    }
    irr::io::IReadFile* file = fileSystem->createAndOpenFile(wanted);
    if (file && (file->getSize() < 0 || static_cast<long long>(file->getSize()) > maxBytes)) {
        file->drop();
        return nullptr;
    }
    return file;
}
