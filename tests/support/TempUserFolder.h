// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Points the per-user folder (APPDATA) at a fresh temporary folder for one test, and back afterwards.
// kNoFolder unsets every variable the folder is taken from, so no per-user file can be named.

#include "support/ScopedEnv.h"

#include <string>

class TempUserFolder {
public:
    enum Mode { kFresh, kNoFolder };
    explicit TempUserFolder(Mode mode = kFresh);
    ~TempUserFolder();
    TempUserFolder(const TempUserFolder&) = delete;
    TempUserFolder& operator=(const TempUserFolder&) = delete;

    const std::string& Root() const { return root; }  // what APPDATA names

private:
    ScopedEnv env;
    std::string root;
};
