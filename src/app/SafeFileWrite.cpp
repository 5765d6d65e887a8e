// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/SafeFileWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

const char* const kTemporarySuffix = ".tmp";

}  // namespace

bool WriteFileReplacing(const std::string& path, const void* data, size_t size) {
    if (path.empty()) return false;
    std::string temp = path + kTemporarySuffix + std::to_string(getpid());
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    bool ok = true;
    while (done < size) {
        ssize_t n = write(fd, bytes + done, size - done);
        if (n <= 0) { ok = false; break; }
        done += static_cast<size_t>(n);
    }
    if (ok && fsync(fd) != 0) ok = false;
    if (close(fd) != 0) ok = false;
    if (ok && rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        const int why = errno;
        unlink(temp.c_str());
        errno = why;
    }
    return ok;
}

void RemoveLeftoverTemporaries(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (path.empty() || slash == std::string::npos) return;
    const std::string folder = path.substr(0, slash);
    const std::string prefix = path.substr(slash + 1) + kTemporarySuffix;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
        const pid_t writer = static_cast<pid_t>(std::atol(digits.c_str()));
        const bool writerRuns = writer != getpid() && writer > 0 && (kill(writer, 0) == 0 || errno == EPERM);
        if (!writerRuns) unlink((folder + "/" + name).c_str());
    }
    closedir(dir);
}
