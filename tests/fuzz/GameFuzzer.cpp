// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// libFuzzer target for the whole game, chosen at build time (SERAVIN_FUZZ_BODY names its body in
// GameTargets.h): a save game played, or a screen file through its screen. The game runs on the data
// of SERAVIN_FUZZ_GAME, or of this build's game folder.

#include "fuzz/GameTargets.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

void IgnoreMessage(const platform::MessageRecord&, void*) {}

}  // namespace

// The game runs in its data folder, so the corpus folders and the artifact prefix given on the command
// line are made absolute first (a relative corpus folder would be lost at the first new input, and
// crashes would land among the game's data). The fuzzer reads the arguments after this.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    platform::SetMessageRecorder(&IgnoreMessage, nullptr);
    static std::vector<std::string> args;
    static std::vector<char*> pointers;
    const std::filesystem::path here = std::filesystem::current_path();
    bool prefixGiven = false;
    for (int i = 0; i < *argc; ++i) {
        std::string arg = (*argv)[i];
        const std::string prefix = "-artifact_prefix=";
        if (arg.rfind(prefix, 0) == 0) {
            prefixGiven = true;
            const std::string value = arg.substr(prefix.size());
            if (!value.empty() && value[0] != '/') arg = prefix + (here / value).string();
        } else if (i > 0 && !arg.empty() && arg[0] != '-' && arg[0] != '/') {
            arg = (here / arg).string();
        }
        args.push_back(arg);
    }
    if (!prefixGiven) args.push_back("-artifact_prefix=" + here.string() + "/");
    for (std::string& arg : args) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(args.size());
    *argv = pointers.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gamefuzz::SERAVIN_FUZZ_BODY(gamefuzz::GameFolder(SERAVIN_FUZZ_GAME_DEFAULT), data, size);
    return 0;
}
