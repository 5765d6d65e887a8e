// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Shared by the unit tests: a null engine device set as the global device while it lives (the loaders
// read through its file system), a scratch folder removed afterwards, and small file helpers.

#include "app/EngineGlobals.h"
#include "support/ScopedEnv.h"

#include <irrlicht.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Gives unit tests an engine without a window, temporary files and byte-level file access.
// NullEngine swaps the global device and driver for its own and restores the former pair when
// destroyed, so nested engines must end in reverse order of creation. ScratchFolder owns a
// directory for its lifetime, and the free functions read, write and decode files by path.
class NullEngine {
public:
    explicit NullEngine(unsigned width = 1024, unsigned height = 768) {
        irr::SIrrlichtCreationParameters params;
        params.DriverType = irr::video::EDT_NULL;
        params.WindowSize = irr::core::dimension2d<irr::u32>(width, height);
        params.LoggingLevel = irr::ELL_NONE;
        device = irr::createDeviceEx(params);
        previousDevice = gDevice;
        previousDriver = gDriver;
        gDevice = device;
        gDriver = device ? device->getVideoDriver() : nullptr;
    }
    ~NullEngine() {
        if (device) device->drop();
        gDevice = previousDevice;
        gDriver = previousDriver;
    }
    NullEngine(const NullEngine&) = delete;
    NullEngine& operator=(const NullEngine&) = delete;

    irr::IrrlichtDevice* device = nullptr;

private:
    irr::IrrlichtDevice* previousDevice = nullptr;
    irr::video::IVideoDriver* previousDriver = nullptr;
};

// Creates a uniquely named directory and deletes it with its contents at the end. If creation
// fails, path stays empty and the destructor removes nothing.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "seravin-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated copy
        // of the pattern.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data())) path = buffer.data();
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

// A file that cannot be opened gives an empty vector, the same as an empty file.
inline std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool WriteBytes(const std::string& path, const void* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(data, 1, size, file) == size;
    // Buffered data may reach the disk only on closing, so a failed close counts as a failed
    // write. fclose stands first so that it runs even after a short write.
    return std::fclose(file) == 0 && ok;
}

inline bool WriteText(const std::string& path, const std::string& text) {
    return WriteBytes(path, text.data(), text.size());
}

// Reads four bytes, lowest first: 01 02 00 00 gives 513 and FF FF FF FF gives -1. The caller must
// make sure that offset + 3 is inside the vector, as nothing checks it here.
inline int32_t Int32At(const std::vector<unsigned char>& bytes, size_t offset) {
    return static_cast<int32_t>(uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 |
        uint32_t(bytes[offset + 2]) << 16 | uint32_t(bytes[offset + 3]) << 24);
}
