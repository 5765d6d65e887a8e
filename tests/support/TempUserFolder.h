// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Points the per-user folders (XDG_CONFIG_HOME and XDG_DATA_HOME) at a fresh temporary folder for one
// test, and back afterwards. kNoFolder unsets every variable the folders are taken from, so no per-user
// file can be named.

#include "support/ScopedEnv.h"

#include <string>

class TempUserFolder {
public:
    enum Mode { kFresh, kNoFolder };
    explicit TempUserFolder(Mode mode = kFresh);
    ~TempUserFolder();
    TempUserFolder(const TempUserFolder&) = delete;
    TempUserFolder& operator=(const TempUserFolder&) = delete;

    const std::string& Root() const { return root; }             // holds both homes
    std::string ConfigHome() const { return root + "/config"; }  // what XDG_CONFIG_HOME names
    std::string DataHome() const { return root + "/data"; }      // what XDG_DATA_HOME names
    // Where the game keeps config.dat, where it keeps the save game, and where earlier versions kept both.
    std::string ConfigFile(const std::string& name) const { return ConfigHome() + "/seravin2/" + name; }
    std::string DataFile(const std::string& name) const { return DataHome() + "/seravin2/" + name; }
    std::string LegacyFile(const std::string& name) const { return DataHome() + "/larkmoor/seravin2/" + name; }

private:
    ScopedEnv env;
    std::string root;
};
