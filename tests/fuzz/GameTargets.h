// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Fuzz bodies that need the whole game: one game application, headless (null driver, fixed clock), on
// the game's own data, kept for the whole process. A body hands it damaged bytes as the game would
// meet them and plays some frames:
// - SavePlayed: the bytes as the save game, read as at start-up; the map, then the level the save's
//   story level plays, with clicks read from the bytes.
// - Screens: the bytes as the scene file of one of the real screens, entered and played some frames.
// A body aborts when the game ends up where a player could not go on from; crashes and memory faults are
// the sanitizers' to find. The libFuzzer target and the seed runs of the unit tests call the same bodies.

#include "app/EngineGlobals.h"
#include "flow/EventCodes.h"
#include "game/PlayerRecord.h"
#include "game/ProfileStore.h"
#include "loop/HeadlessRunner.h"
#include "platform/Platform.h"
#include "shell/GameApp.h"
#include "shell/GameHost.h"

#include <irrlicht.h>

#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace gamefuzz {

inline void Check(bool condition) {
    if (!condition) std::abort();
}

// The game's pictures, decoded once for the whole run: no input changes them, and decoding them again
// at every scene took most of each input's time. Handed out shared (the null driver only reads their
// size); pictures under other names, such as a damaged scene file read as a picture, are decoded each
// time.
class PictureCache : public irr::video::IImageLoader {
public:
    ~PictureCache() override {
        for (auto& [name, image] : images) image->drop();
    }

    bool isALoadableFileExtension(const irr::io::path& name) const override {
        return irr::core::hasFileExtension(name, "png", "jpg", "jpeg");
    }
    bool isALoadableFileFormat(irr::io::IReadFile*) const override { return false; }

    irr::video::IImage* loadImage(irr::io::IReadFile* file) const override {
        const bool cached = isALoadableFileExtension(file->getFileName());
        const std::string key = std::string(file->getFileName().c_str()) + "#" + std::to_string(file->getSize());
        if (cached) {
            auto found = images.find(key);
            if (found != images.end()) {
                found->second->grab();
                return found->second;
            }
        }
        irr::video::IImage* image = Decode(file);
        if (image && cached) {
            image->grab();
            images[key] = image;
        }
        return image;
    }

private:
    // As the game's own decoding: the reader the first byte names.
    irr::video::IImage* Decode(irr::io::IReadFile* file) const {
        unsigned char first = 0;
        file->seek(0);
        if (file->read(&first, 1) != 1) return nullptr;
        const irr::io::path formatName = first == 0x89 ? "picture.png" : "picture.jpg";
        for (irr::u32 i = 0; i < gDriver->getImageLoaderCount(); ++i) {
            irr::video::IImageLoader* loader = gDriver->getImageLoader(i);
            if (!loader || loader == this || !loader->isALoadableFileExtension(formatName)) continue;
            file->seek(0);
            irr::video::IImage* image = loader->loadImage(file);
            file->seek(0);
            return image;
        }
        return nullptr;
    }

    mutable std::map<std::string, irr::video::IImage*> images;
};

// The running game. Made on first use, in the folder that holds the game's data; a game that ended
// (a screen file it cannot load ends it, as it should) is made again for the next input.
class GameProcess {
public:
    static GameProcess& Get(const std::string& gameFolder) {
        static GameProcess process(gameFolder);
        return process;
    }

    bool Ok() const { return host != nullptr; }
    GameApp& App() { return *static_cast<GameApp*>(host->app.get()); }
    ProfileStore& Profiles() { return host->profiles; }
    HeadlessRunner& Runner() { return *runner; }
    const std::string& Scratch() const { return scratch; }

    // n frames; false once the game has ended (it is made again at the next Restart).
    bool Step(int n) { return runner->Step(n); }

    void Restart() {
        if (host && runner->Step(0)) return;
        Stop();
        runner = std::make_unique<HeadlessRunner>();
        if (!runner->Ok()) return;
        if (!pictures) pictures = new PictureCache();
        gDriver->addExternalImageLoader(pictures);
        host = std::make_unique<GameHost>(&runner->Context());
        host->LoadProfiles();
        runner->Begin(*host->app);
        // The title screens take a few seconds before the game waits for a player.
        runner->Step(2);
    }

    ~GameProcess() {
        Stop();
        if (pictures) pictures->drop();
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
    }

private:
    explicit GameProcess(const std::string& gameFolder) {
        const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        scratch = std::string(base) + "/seravin-gamefuzz-" + std::to_string(getpid());
        std::filesystem::create_directories(scratch + "/user");
        std::filesystem::create_directories(scratch + "/screens");
        setenv("APPDATA", (scratch + "/user").c_str(), 1);
        if (chdir(gameFolder.c_str()) != 0) return;
        Restart();
    }

    void Stop() {
        if (!host) return;
        runner->End();
        host->savingDisabled = true;
        host.reset();
        runner.reset();
    }

    std::string scratch;
    PictureCache* pictures = nullptr;  // reference counted: each driver it is given to holds it too
    std::unique_ptr<HeadlessRunner> runner;
    std::unique_ptr<GameHost> host;
};

// The folder of the game's data: SERAVIN_FUZZ_GAME, else the given default.
inline std::string GameFolder(const char* byDefault) {
    const char* folder = std::getenv("SERAVIN_FUZZ_GAME");
    return folder && *folder ? folder : byDefault;
}

inline bool WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

// Clicks anywhere on the 1024 x 768 screen, from pairs of bytes, a few frames apart.
inline bool PlayClicks(GameProcess& game, const uint8_t* data, size_t size, int frames) {
    size_t at = 0;
    for (int i = 0; i < frames; i += 4) {
        if (at + 1 < size) {
            game.Runner().Click(data[at] * 4, data[at + 1] * 3);
            at += 2;
        }
        if (!game.Step(4)) return false;
    }
    return true;
}

// The player's values the screens compute with stay where the game keeps them (a score may be negative:
// hints cost points).
inline void CheckPlayer(GameApp& app) {
    const PlayerRecord* player = app.CurrentPlayer();
    Check(player != nullptr);
    Check(player->storyLevel >= 0 && player->storyLevel < app.Story().Count());
    Check(player->money >= 0);
}

inline void SavePlayed(const std::string& gameFolder, const uint8_t* data, size_t size) {
    GameProcess& game = GameProcess::Get(gameFolder);
    game.Restart();
    if (!game.Ok()) return;
    const std::string path = game.Scratch() + "/savegame.sav";
    if (!WriteFile(path, data, size)) return;
    GameApp& app = game.App();
    if (game.Profiles().ReadFile(path) == ProfileStore::FileState::kUnreadable) return;
    game.Profiles().FitToStory(app.Story());
    CheckPlayer(app);
    // The map, as after the title; then Play, as the map's button does.
    app.SetScene(SceneNumber::kMap);
    if (!PlayClicks(game, data, size, 12)) return;
    CheckPlayer(app);
    app.currentScene = SceneNumber::kMap;
    app.OnSceneFinished(ExitCode::kContinue);
    // The level the save plays must be a level screen: the map again would be a loop without end.
    Check(app.currentScene != SceneNumber::kMap || !game.Step(0));
    PlayClicks(game, data + size / 2, size - size / 2, 40);
    if (game.Step(0)) CheckPlayer(app);
}

// The real screens and the scene file each reads.
struct ScreenFile {
    SceneNumber scene;
    const char* file;
};
inline constexpr ScreenFile kScreenFiles[] = {{SceneNumber::kMap, "map.xml"}, {SceneNumber::kSwapFirst, "swap1.xml"},
    {SceneAfter(SceneNumber::kSwapFirst, 2), "swap3.xml"}, {SceneNumber::kHiddenFirst, "hidden1.xml"},
    {SceneNumber::kIntro, "intro.xml"}, {SceneNumber::kEnding, "ending.xml"}, {SceneNumber::kTitleSplash, "splash.xml"},
    {SceneNumber::kDistributorFirst, "splashdistri.xml"}};

// The first byte chooses the screen; the rest is its scene file, found before the pack's own.
inline void Screens(const std::string& gameFolder, const uint8_t* data, size_t size) {
    if (size < 1) return;
    GameProcess& game = GameProcess::Get(gameFolder);
    game.Restart();
    if (!game.Ok()) return;
    const ScreenFile& screen = kScreenFiles[data[0] % (sizeof kScreenFiles / sizeof kScreenFiles[0])];
    const std::string folder = game.Scratch() + "/screens";
    const std::string path = folder + "/" + screen.file;
    if (!WriteFile(path, data + 1, size - 1)) return;
    irr::io::IFileSystem* files = gDevice->getFileSystem();
    if (!files->addFileArchive(folder.c_str(), true, false, irr::io::EFAT_FOLDER)) return;
    const irr::u32 archive = files->getFileArchiveCount() - 1;
    files->moveFileArchive(archive, -static_cast<irr::s32>(archive));
    GameApp& app = game.App();
    app.SetScene(screen.scene);
    PlayClicks(game, data, size, 30);
    files->removeFileArchive(0u);
    std::remove(path.c_str());
    // Back on the game's own map for the next input.
    if (game.Step(0)) app.SetScene(SceneNumber::kMap);
}

}  // namespace gamefuzz
