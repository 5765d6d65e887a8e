// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "TempUserFolder.h"

#include <cstdlib>
#include <filesystem>

TempUserFolder::TempUserFolder(Mode mode) {
    if (mode == kNoFolder) {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME"}) env.Set(name, nullptr);
        return;
    }
    char pattern[] = "/tmp/seravin-user-XXXXXX";
    if (const char* made = mkdtemp(pattern)) root = made;
    env.Set("XDG_CONFIG_HOME", ConfigHome().c_str());
    env.Set("XDG_DATA_HOME", DataHome().c_str());
}

TempUserFolder::~TempUserFolder() {
    std::error_code ec;
    if (root.empty()) return;
    // Removal needs owner access to the root, even if a test took it away.
    std::filesystem::permissions(root, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(root, ec);
}
