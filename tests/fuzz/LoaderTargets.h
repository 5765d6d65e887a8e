// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// One fuzz body per loader a damaged file reaches, each taking the bytes as that file exactly the way the
// game opens it. The libFuzzer targets (clang, long runs by hand) and the bounded runs of the unit tests
// (every compiler, every build) call the same bodies. A body aborts when the loaded result is one the
// game could not run on; crashes and memory faults are the sanitizers' to find.

#include "app/ConfigRecord.h"
#include "app/EngineGlobals.h"
#include "app/ImageManager.h"
#include "app/PackArchive.h"
#include "app/PictureHeader.h"
#include "app/SoundFile.h"
#include "game/LayoutTable.h"
#include "game/ShopTable.h"
#include "game/StoryTable.h"
#include "platform/Platform.h"
#include "scene/LkLanguage.h"
#include "scene/LkScene.h"

#include <irrlicht.h>

#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace loaderfuzz {

inline void IgnoreMessage(const platform::MessageRecord&, void*) {}

// For a fuzzer process: the null device the loaders read through, an image manager, and no message
// boxes. The unit tests bring their own.
inline void SetUpProcess() {
    platform::SetMessageRecorder(&IgnoreMessage, nullptr);
    irr::SIrrlichtCreationParameters params;
    params.DriverType = irr::video::EDT_NULL;
    params.LoggingLevel = irr::ELL_NONE;
    gDevice = irr::createDeviceEx(params);
    gDriver = gDevice ? gDevice->getVideoDriver() : nullptr;
    gImageManager = new ImageManager();
}

// A file of this process for the bytes (in memory where the machine has a memory file system).
inline std::string ScratchFile(const char* name) {
    const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(folder) + "/seravin-fuzz-" + std::to_string(getpid()) + "-" + name;
}

// The scratch files of every body, removed when a run ends.
inline void RemoveScratchFiles() {
    for (const char* name : {"config.dat", "layouts.bin", "scene.xml", "texts.xml", "sound"})
        std::remove(ScratchFile(name).c_str());
}

inline bool WriteScratch(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

inline void Check(bool condition) {
    if (!condition) std::abort();
}

// config.dat, read at start-up.
inline void Config(const uint8_t* data, size_t size) {
    static const std::string path = ScratchFile("config.dat");
    if (!WriteScratch(path, data, size)) return;
    ConfigRecord record;
    ReadConfigFile(path, record);
    Check(record.effectsVolume >= 0 && record.effectsVolume <= 100);
    Check(record.musicVolume >= 0 && record.musicVolume <= 100);
    Check(IsDisplayDriver(record.driverType));
}

// data/layouts.bin, the binary table the game reads at start-up.
inline void LayoutsBinary(const uint8_t* data, size_t size) {
    static const std::string path = ScratchFile("layouts.bin");
    static auto table = std::make_unique<LayoutTable>();
    if (!WriteScratch(path, data, size)) return;
    const bool loaded = table->LoadBinary(path.c_str());
    Check(loaded == (size >= LayoutTable::kFileSize));
}

// A scene file: LoadScene, then every level of it with LoadLevel, and one frame of each.
inline void Scene(const uint8_t* data, size_t size) {
    static const std::string path = ScratchFile("scene.xml");
    if (!WriteScratch(path, data, size)) return;
    LkScene scene(true);
    scene.LoadScene(path.c_str());
    for (int level = 0; level < 3; ++level) {
        if (!scene.LoadLevel(level, path.c_str(), level == 1)) break;
        scene.UpdateAndDraw(16.0f, false, false);
    }
    scene.ClearScene();
    gImageManager->ClearImages();
}

// lang.xml, story.xml and shop.xml: the texts and tables read at start-up.
inline void Texts(const uint8_t* data, size_t size) {
    static const std::string path = ScratchFile("texts.xml");
    if (!WriteScratch(path, data, size)) return;
    if (LoadLanguage(path.c_str())) {
        Check(GetText("options") != nullptr);
        Check(GetTextNarrow("nosuchcode") != nullptr);
    }
    StoryTable story;
    story.LoadStory(path.c_str());
    ShopTable shop;
    shop.LoadShop(path.c_str());
    // The start-up check names every fault it finds; a table it passes is one the game can play.
    const bool storyPlayable = story.Problems().empty(), shopPlayable = shop.Problems().empty();
    for (int i = 0; storyPlayable && i + 1 < story.Count(); ++i)
        Check(StoryTable::IsSwapType(story.Entry(i)->levelType) || StoryTable::IsHiddenType(story.Entry(i)->levelType));
    for (int i = 0; shopPlayable && i < shop.Count(); ++i) Check(shop.Item(i)->price >= 0);
    // Every input starts from an empty table: codes of earlier inputs would pile up, and the fuzzer would
    // take each new one for a leak and scan the whole heap after it.
    ClearLanguage();
}

// data/data.pk: the headers are checked as at mounting; a pack found sound is mounted and every entry
// a data file could be is opened and read, as the loaders do.
inline void Pack(const uint8_t* data, size_t size) {
    irr::io::IFileSystem* files = gDevice->getFileSystem();
    irr::io::IReadFile* memory =
        files->createMemoryReadFile(const_cast<uint8_t*>(data), static_cast<irr::s32>(size), "fuzz.pk", false);
    std::string problem;
    const bool sound = PackArchiveIsSound(memory, problem);
    if (sound && files->addFileArchive(memory, true, false, irr::io::EFAT_ZIP)) {
        irr::io::IFileArchive* archive = files->getFileArchive(files->getFileArchiveCount() - 1);
        const irr::io::IFileList* list = archive->getFileList();
        std::vector<char> bytes;
        for (irr::u32 i = 0; i < list->getFileCount() && i < 64; ++i) {
            if (list->isDirectory(i)) continue;
            irr::io::IReadFile* entry = OpenDataFile(list->getFullFileName(i).c_str(), kMaxDataFileBytes);
            if (!entry) continue;
            bytes.resize(static_cast<size_t>(entry->getSize() > 0 ? entry->getSize() : 0));
            if (!bytes.empty()) entry->read(bytes.data(), static_cast<irr::u32>(bytes.size()));
            entry->drop();
        }
        files->removeFileArchive(archive);
    }
    memory->drop();
}

// A picture as the image manager opens it: the header first, then the engine's decoder.
inline void Picture(const uint8_t* data, size_t size) {
    int width = 0, height = 0;
    const PictureCheck check = CheckPictureHeader(data, size, width, height);
    if (check != PictureCheck::kFine) return;
    Check(width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide);
    // Pictures this large decode fine but slowly; the fuzzer learns nothing from them.
    if (static_cast<long long>(width) * height > 1024 * 1024) return;
    const bool png = size >= 1 && data[0] == 0x89;
    irr::io::IReadFile* memory = gDevice->getFileSystem()->createMemoryReadFile(
        const_cast<uint8_t*>(data), static_cast<irr::s32>(size), png ? "fuzz.png" : "fuzz.jpg", false);
    if (irr::video::IImage* image = DecodeCheckedPicture(memory)) image->drop();
    memory->drop();
}

// A sound as the sound manager opens it: an effect decoded whole, and a looping stream read in blocks.
inline void Sound(const uint8_t* data, size_t size) {
    static const std::string path = ScratchFile("sound");
    if (!WriteScratch(path, data, size)) return;
    SoundFileInfo info;
    if (SNDFILE* file = OpenSoundFile(path, info)) {
        Check(info.channels == 1 || info.channels == 2);
        std::vector<short> samples;
        DecodeWholeSound(file, info, samples);
        Check(samples.size() <= static_cast<size_t>(kMaxEffectSeconds * info.sampleRate * info.channels));
        sf_close(file);
    }
    if (SNDFILE* file = OpenSoundFile(path, info)) {
        std::vector<short> block(4096 * 2);
        for (int i = 0; i < 4; ++i)
            if (ReadSoundFrames(file, block.data(), 4096, info.channels, true) < 4096) break;
        sf_close(file);
    }
}

}  // namespace loaderfuzz
