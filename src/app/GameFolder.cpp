// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/GameFolder.h"

#include <sys/stat.h>
#include <unistd.h>
#include <climits>

namespace {

// Finds the folder holding the game's data and makes it the working folder. EnterGameFolder
// gathers the executable's folder and the current one, FindGameFolder tries the candidates in
// order, and the first that passes HoldsGameData wins. An empty string stands for an unknown
// folder throughout and is never accepted.
bool IsFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// "/usr/games" and "../share/x" give "/usr/games/../share/x"; the dots are left for the system to
// resolve.
std::string Joined(const std::string& folder, const std::string& relative) {
    if (relative.empty()) return folder;
    if (relative[0] == '/') return relative;  // an absolute data folder is taken as it is
    if (folder.empty()) return relative;
    return folder.back() == '/' ? folder + relative : folder + "/" + relative;
}

std::string ExecutableFolder() {
    char exe[PATH_MAX];
    // readlink adds no terminating zero, so one byte is held back for it.
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return {};
    exe[n] = '\0';
    std::string folder(exe);
    const size_t slash = folder.find_last_of('/');
    // For "/seravin2" the part before the slash is empty, which would read as unknown, hence the
    // explicit root.
    return slash == 0 ? std::string("/") : folder.substr(0, slash);
}

}  // namespace

bool HoldsGameData(const std::string& folder) {
    if (folder.empty()) return false;
    return IsFile(Joined(folder, "data/data.pk")) || IsFile(Joined(folder, "data/lang.xml"));
}

std::string FindGameFolder(
    const std::string& executableFolder, const std::string& currentFolder, const std::string& installedData) {
    if (!executableFolder.empty()) {
        if (HoldsGameData(executableFolder)) return executableFolder;
        if (!installedData.empty()) {
            const std::string installed = Joined(executableFolder, installedData);
            if (HoldsGameData(installed)) return installed;
        }
    }
    if (HoldsGameData(currentFolder)) return currentFolder;
    return {};
}

bool EnterGameFolder(const std::string& installedData) {
    char current[PATH_MAX];
    const std::string here = getcwd(current, sizeof current) ? std::string(current) : std::string();
    const std::string folder = FindGameFolder(ExecutableFolder(), here, installedData);
    if (folder.empty()) return false;
    // Also false when the data was found but the folder could not be entered.
    return folder == here || chdir(folder.c_str()) == 0;
}
