// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "platform/Platform.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstdlib>

namespace platform {

namespace {

const char* const kGameFolder = "seravin2";
// The one file of the configuration folder.
const char* const kSettingsFile = "config.dat";
// Where earlier versions kept both files, below the data home.
const char* const kLegacyFolder = "larkmoor/seravin2";

const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The base folder a variable names, else `fallback` below the home folder. The convention ignores
// relative values. Empty when neither can be named.
std::string BaseFolder(const char* variable, const char* fallback) {
    if (const char* value = NonEmptyEnv(variable); value && value[0] == '/') return WithoutTrailingSlashes(value);
    const char* home = NonEmptyEnv("HOME");
    if (!home) return {};
    std::string base = WithoutTrailingSlashes(home);
    if (base == "/") base.clear();
    return base + "/" + fallback;
}

std::string Below(const std::string& base, const std::string& relative) {
    if (base.empty()) return {};
    return (base == "/" ? std::string() : base) + "/" + relative;
}

std::string ConfigHome() { return BaseFolder("XDG_CONFIG_HOME", ".config"); }
std::string DataHome() { return BaseFolder("XDG_DATA_HOME", ".local/share"); }

// Creates every missing folder of the path. A fresh account may not even have its data home yet.
bool EnsureFolder(const std::string& folder) {
    if (folder.empty()) {
        errno = ENOENT;
        return false;
    }
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string level = folder.substr(0, slash);
        // An existing level answers EEXIST even where nothing could be created.
        if (mkdir(level.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0) return false;
    if (S_ISDIR(info.st_mode)) return true;
    errno = ENOTDIR;  // a file of that name is not the folder
    return false;
}

}  // namespace

std::string ConfigFolder() { return Below(ConfigHome(), kGameFolder); }

std::string DataFolder() { return Below(DataHome(), kGameFolder); }

std::string ConfigFilePath(const std::string& fileName) { return Below(ConfigFolder(), fileName); }

std::string DataFilePath(const std::string& fileName) { return Below(DataFolder(), fileName); }

bool EnsureConfigFolder() { return EnsureFolder(ConfigFolder()); }

bool EnsureDataFolder() { return EnsureFolder(DataFolder()); }

std::string UserFilePath(const std::string& fileName) {
    return fileName == kSettingsFile ? ConfigFilePath(fileName) : DataFilePath(fileName);
}

bool EnsureUserFolder() { return EnsureConfigFolder() && EnsureDataFolder(); }

std::string LegacyUserFolder() { return Below(DataHome(), kLegacyFolder); }

}  // namespace platform
