// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// One copy of the game at a time: two copies would each write their own idea of the save game, and the
// one that ends last would undo the other's progress.

#include "platform/Platform.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace platform {

namespace {

const char* const kLockFile = "running.lock";
int lockFd = -1;

}  // namespace

CopyLock TakeCopyLock() {
    if (lockFd >= 0) return CopyLock::kTaken;
    if (!EnsureDataFolder()) return CopyLock::kUnavailable;
    const std::string path = DataFilePath(kLockFile);
    // Whatever stands in its place must not block the start (a named pipe): opened without waiting.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) return CopyLock::kUnavailable;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return CopyLock::kUnavailable;
    }
    // The lock goes with the open file, so it ends with the process however the process ends.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        close(fd);
        return why == EWOULDBLOCK ? CopyLock::kHeldByAnother : CopyLock::kUnavailable;
    }
    lockFd = fd;
    return CopyLock::kTaken;
}

void ReleaseCopyLock() {
    if (lockFd < 0) return;
    close(lockFd);
    lockFd = -1;
}

}  // namespace platform
