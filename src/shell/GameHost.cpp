// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "shell/GameHost.h"

#include "app/EngineGlobals.h"
#include "app/PlatformContext.h"
#include "app/RunEnd.h"
#include "app/SafeFileWrite.h"
#include "app/UserFiles.h"
#include "loop/EngineApp.h"
#include "platform/Platform.h"

#include <cerrno>
#include <cstring>
#include <string>

GameHost* gHost = nullptr;

GameHost::GameHost(PlatformContext* owner) : platform(owner) {
    gHost = this;
    app = CreateApplication(this);
}

GameHost::~GameHost() {
    app.reset();  // the application may still read the profiles while it ends
    if (saveGameLoaded) SaveProfiles();
    if (gHost == this) gHost = nullptr;
}

bool GameHost::SaveProfiles() {
    if (savingDisabled) return false;
    profiles.UpdateHallOfFame();  // the table on screen follows the scores whether or not the file is written
    const std::string path = SaveFilePath();
    errno = 0;
    WriteStep step = WriteStep::kFolder;
    if (platform::EnsureDataFolder()) {
        step = WriteStep::kFile;
        if (profiles.SaveTo(path)) return true;
    }
    const int why = errno;
    // Without any per-user folder there is nowhere to save, and nothing to tell.
    if (!saveFailureTold && !path.empty()) {
        saveFailureTold = true;
        std::string text = "The game could not be saved to " + path + WriteFailureReason(path, step, why) + ".";
        if (IsRegularFile(path)) text += " The previous save is kept.";
        platform::ShowMessage(text, "Alert", false);
    }
    return false;
}

void GameHost::Run() {
    LoadProfiles();
    // Without a video driver no pass can run: stop rather than spin on an empty loop.
    while (!gQuit && gDriver) app->Run();
}

void GameHost::LoadProfiles() {
    // A save or a settings file cut short by a crash or a power cut leaves its temporary file behind.
    RemoveLeftoverTemporaries(SaveFilePath());
    RemoveLeftoverTemporaries(ConfigFilePath());
    const std::string path = SaveFilePath();
    if (profiles.ReadFile(path) == ProfileStore::FileState::kUnreadable) {
        // Only a missing file means a first start: an unreadable one still holds the players' progress.
        const int why = errno;
        savingDisabled = true;
        platform::ShowMessage("The save game " + path + " cannot be read (" + ReadFailureReason(path, why) +
                "). It is left as it is, and this session's progress will not be saved.",
            "Alert", false);
    }
    saveGameLoaded = true;
}
