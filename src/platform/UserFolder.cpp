// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "platform/Platform.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace platform {

namespace {

const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Creates every missing folder of the path; errors are left to the caller's last step.
void CreateFolders(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0700);
    mkdir(path.c_str(), 0700);
}

}  // namespace

std::string AppDataFolder() {
    if (const char* appData = NonEmptyEnv("APPDATA")) return WithoutTrailingSlashes(appData);
    // The data-home convention ignores relative values.
    if (const char* dataHome = NonEmptyEnv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return WithoutTrailingSlashes(dataHome);
    if (const char* home = NonEmptyEnv("HOME")) {
        std::string base = WithoutTrailingSlashes(home);
        if (base == "/") base.clear();
        return base + "/.local/share";
    }
    return {};
}

std::string UserFolder() {
    std::string base = AppDataFolder();
    if (base.empty()) return {};
    if (base == "/") base.clear();
    return base + "/larkmoor/seravin2";
}

std::string UserFilePath(const std::string& fileName) {
    std::string folder = UserFolder();
    if (folder.empty()) return {};
    return folder + "/" + fileName;
}

bool EnsureUserFolder() {
    std::string base = AppDataFolder();
    if (base.empty()) return false;
    // A fresh account may not have its data folder yet; the game cannot save anything without it.
    CreateFolders(base);
    std::string company = (base == "/" ? std::string() : base) + "/larkmoor";
    mkdir(company.c_str(), 0755);
    std::string folder = UserFolder();
    if (mkdir(folder.c_str(), 0755) == 0) return true;
    if (errno != EEXIST) return false;
    // A file of that name is not the folder.
    struct stat info {};
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace platform
