// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/SafeFileWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

// A temporary file is the file's name, this suffix and the writer's process number.
const char* const kTemporarySuffix = ".tmp";
const size_t kMaxPidDigits = 10;

}  // namespace

std::string TemporaryPathFor(const std::string& path) { return path + kTemporarySuffix + std::to_string(getpid()); }

bool IsTemporaryOf(const std::string& name, const std::string& fileName) {
    const std::string prefix = fileName + kTemporarySuffix;
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string digits = name.substr(prefix.size());
    return digits.size() <= kMaxPidDigits && digits.find_first_not_of("0123456789") == std::string::npos;
}

bool WriteFileReplacing(const std::string& path, const void* data, size_t size) {
    if (path.empty()) return false;
    const std::string temp = TemporaryPathFor(path);
    // Whatever else stands under that name (a named pipe, a link) is not written through, nor waited on.
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return false;
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    bool ok = true;
    while (done < size) {
        ssize_t n = write(fd, bytes + done, size - done);
        if (n <= 0) {
            ok = false;
            break;
        }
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
    const std::string fileName = path.substr(slash + 1);
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    // Only one copy of the game runs at a time (it holds the copy lock), and this one has not saved yet:
    // every temporary file of ours is a leftover, whichever process wrote it.
    while (const dirent* entry = readdir(dir))
        if (IsTemporaryOf(entry->d_name, fileName)) unlink((folder + "/" + entry->d_name).c_str());
    closedir(dir);
}
