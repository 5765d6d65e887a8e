// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// datagen generate <stage folder> <generator source folder>
//     draws the default data set into the stage folder (only changed files are rewritten)
// datagen pack <stage folder> <game folder>
//     packs the stage's files into <game>/data/data.pk and puts the program's own pictures into
//     <game>/resources/
#include "Modules.h"
#include "common/DataTree.h"
#include "common/ZipWriter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

int Generate(const std::string& stage, const std::string& sources) {
    DataTree tree(stage);
    const auto start = std::chrono::steady_clock::now();
    // Independent modules run two at a time, the number of cores of the smallest build machine.
    std::vector<std::pair<const char*, std::function<bool(DataTree&)>>> modules = {
        {"swap screens", [&](DataTree& t) { return WriteSwapScreens(t, sources); }},
        {"fonts", [](DataTree& t) { return WriteFonts(t); }},
        {"global scene", [](DataTree& t) { return WriteGlobalScene(t); }},
        {"texts", [&](DataTree& t) { return WriteLanguage(t, sources); }},
        {"splash screens", [&](DataTree& t) { return WriteSplashes(t, sources); }},
        {"program pictures", [](DataTree& t) { return WriteProgramResources(t); }},
        {"layouts", [](DataTree& t) { return WriteLayouts(t); }},
        {"story and shop", [](DataTree& t) { return WriteStoryAndShop(t); }},
        {"cut-scenes", [](DataTree& t) { return WriteCutScenes(t); }},
        {"hidden-object pictures", [&](DataTree& t) { return WriteHiddenScenes(t, sources); }},
        {"map", [](DataTree& t) { return WriteMapScreen(t); }},
    };
    std::vector<DataTree> trees(modules.size(), DataTree(stage));
    std::vector<char> results(modules.size(), 0);
    size_t next = 0;
    std::mutex lock;
    auto worker = [&] {
        for (;;) {
            size_t i;
            {
                std::lock_guard<std::mutex> guard(lock);
                if (next >= modules.size()) return;
                i = next++;
            }
            results[i] = modules[i].second(trees[i]) && !trees[i].Failed();
        }
    };
    std::thread second(worker);
    worker();
    second.join();
    int status = 0, written = 0, unchanged = 0;
    for (size_t i = 0; i < modules.size(); ++i) {
        written += trees[i].Written();
        unchanged += trees[i].Unchanged();
        if (!results[i]) {
            std::fprintf(stderr, "datagen: the %s module failed\n", modules[i].first);
            status = 1;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("datagen: %d files written, %d unchanged, %.1f s\n", written, unchanged, seconds);
    return status;
}

int Pack(const std::string& stage, const std::string& game) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(stage)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = fs::relative(entry.path(), stage).generic_string();
        // Sounds are read from the disk, never from the pack; the program's pictures sit beside it;
        // the layouts' authoring form is only the compiler's input.
        if (name.rfind("data/sounds/", 0) == 0 || name.rfind("resources/", 0) == 0) continue;
        if (name.rfind("preview/", 0) == 0) continue;  // pictures for people, not for the game
        if (name.rfind("desktop/", 0) == 0) continue;  // the desktop's icons, installed beside the game
        if (name == "data/layouts.xml" || (name.size() > 5 && name.compare(name.size() - 5, 5, ".part") == 0)) continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    ZipWriter zip;
    for (const std::string& name : names) {
        std::vector<uint8_t> bytes;
        if (!ReadFileBytes(stage + "/" + name, bytes)) {
            std::fprintf(stderr, "datagen: cannot read %s\n", name.c_str());
            return 1;
        }
        zip.Add(name, bytes);
    }
    if (!WriteIfChanged(game + "/data/data.pk", zip.Finish())) {
        std::fprintf(stderr, "datagen: cannot write %s/data/data.pk\n", game.c_str());
        return 1;
    }
    for (const char* resource : {"resources/icon.png", "resources/cursor.png"}) {
        std::vector<uint8_t> bytes;
        if (!ReadFileBytes(stage + "/" + resource, bytes) || !WriteIfChanged(game + "/" + resource, bytes)) {
            std::fprintf(stderr, "datagen: cannot place %s\n", resource);
            return 1;
        }
    }
    std::printf("datagen: %zu files packed into data/data.pk\n", names.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "generate") == 0) return Generate(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "pack") == 0) return Pack(argv[2], argv[3]);
    std::fprintf(stderr, "usage: datagen generate <stage> <sources> | datagen pack <stage> <game folder>\n");
    return 2;
}
