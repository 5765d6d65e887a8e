// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/UserFiles.h"

#include "app/SafeFileWrite.h"
#include "platform/Platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <vector>

// Reads the per-user files, words their failures for the player and brings the files over from a
// legacy folder. At startup of a move, MoveLegacyUserFiles prepares each target folder, then
// MoveFromLegacyFolder renames the file, or has CopyThenRemove carry it to another file system.
// The reason for a failure travels in errno, so it must be picked up before another system call
// can change it.
const char* const kConfigFileName = "config.dat";
const char* const kSaveFileName = "savegame.sav";

namespace {

// The biggest per-user file copied across file systems; both records are far smaller.
const off_t kMaxMovedFileSize = 1 << 20;

// Cuts at the last slash: "/a/b/config.dat" gives "/a/b", "/config.dat" gives "/", and a bare
// "config.dat" gives ".".
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Uses lstat, so a symbolic link whose target is gone still counts as something there and is not
// replaced by a move.
bool Exists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

bool CopyThenRemove(const std::string& source, const std::string& destination) {
    struct stat info {};
    if (stat(source.c_str(), &info) != 0) return false;
    // Refused before any memory is set aside for it; a file of exactly 1048576 bytes still passes.
    if (info.st_size > kMaxMovedFileSize) {
        errno = EFBIG;
        return false;
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(info.st_size));
    size_t got = 0;
    if (ReadUserFile(source, bytes.data(), bytes.size(), got) != UserFileRead::kRead) return false;
    if (!WriteFileReplacing(destination, bytes.data(), got)) return false;
    // The source goes last, so a failed read or write leaves it in place. If only this removal
    // fails, both files exist and the result is false.
    return unlink(source.c_str()) == 0;
}

}  // namespace

std::string ConfigFilePath() { return platform::ConfigFilePath(kConfigFileName); }

std::string SaveFilePath() { return platform::DataFilePath(kSaveFileName); }

UserFileRead ReadUserFile(const std::string& path, void* data, size_t size, size_t& got) {
    got = 0;
    if (path.empty()) return UserFileRead::kMissing;
    // Opening a named pipe for reading would wait for a writer for ever: open without waiting, then
    // look at what was opened.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // ENOTDIR means part of the path is not a folder, so the file cannot exist; other errors may
    // hide a file that has to be kept.
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? UserFileRead::kMissing : UserFileRead::kUnreadable;
    struct stat info {};
    // Checks the opened descriptor rather than the path, so the file examined is the very one read
    // below.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        // Set after close, which may itself change errno.
        errno = EINVAL;
        return UserFileRead::kUnreadable;
    }
    unsigned char* bytes = static_cast<unsigned char*>(data);
    // One read may deliver less than asked, so it repeats until the buffer is full or the file
    // ends. A signal arriving before any data only causes a retry.
    while (got < size) {
        const ssize_t n = read(fd, bytes + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int why = errno;
            close(fd);
            errno = why;
            return UserFileRead::kUnreadable;
        }
        // A file shorter than `size` is still kRead; the caller learns its length from `got`.
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    close(fd);
    return UserFileRead::kRead;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string ReadFailureReason(const std::string& path, int why) {
    struct stat info {};
    // ReadUserFile reports such a path as EINVAL, whose system text would tell the player little,
    // so the path is looked at again.
    if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return "it is not a regular file";
    return std::strerror(why);
}

std::string WriteFailureReason(const std::string& path, WriteStep step, int why) {
    const std::string folder = FolderOf(path);
    if (step == WriteStep::kFolder)
        return ": the folder " + folder + " could not be created (" + std::strerror(why) + ")";
    // The results begin with their own punctuation because they are appended to a sentence ending
    // in the path.
    switch (why) {
    case EACCES:
    case EPERM:
    case EROFS: return ": the folder " + folder + " is not writable";
    case ENOSPC:
    case EDQUOT: return ": the disk that holds " + folder + " is full";
    default: return std::string(" (") + std::strerror(why) + ")";
    }
}

LegacyMove MoveFromLegacyFolder(const std::string& fileName, const std::string& destination) {
    const std::string legacy = platform::LegacyUserFolder();
    if (legacy.empty() || destination.empty()) return LegacyMove::kNothingThere;
    const std::string source = legacy + "/" + fileName;
    if (!IsRegularFile(source)) return LegacyMove::kNothingThere;
    // Needed before the rename, which would silently replace an existing file.
    if (Exists(destination)) return LegacyMove::kKeptBoth;
    if (rename(source.c_str(), destination.c_str()) == 0) return LegacyMove::kMoved;
    // EXDEV is rename's answer when the two paths are on different file systems; other errors are
    // not helped by copying.
    if (errno == EXDEV && CopyThenRemove(source, destination)) return LegacyMove::kMoved;
    return LegacyMove::kFailed;
}

void MoveLegacyUserFiles() {
    const std::string legacy = platform::LegacyUserFolder();
    struct stat info {};
    if (legacy.empty() || stat(legacy.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return;
    struct Moved {
        const char* fileName;
        bool (*ensureFolder)();
        std::string destination;
    };
    const Moved files[] = {{kConfigFileName, &platform::EnsureConfigFolder, ConfigFilePath()},
        {kSaveFileName, &platform::EnsureDataFolder, SaveFilePath()}};
    for (const Moved& file : files) {
        const std::string source = legacy + "/" + file.fileName;
        if (!IsRegularFile(source)) continue;
        // Cleared so that a code left by an earlier call is not given as the reason for this
        // failure.
        errno = 0;
        // kKeptBoth passes without a message too; only a failed folder or move is reported.
        if (file.ensureFolder() && MoveFromLegacyFolder(file.fileName, file.destination) != LegacyMove::kFailed)
            continue;
        // Taken before the message is built, since that work may change errno.
        const int why = errno;
        platform::ShowMessage(source + " could not be moved to " + file.destination + " (" + std::strerror(why) +
                "). It is left where it is.",
            "Alert", false);
    }
    // Comes before the rmdir, which fails while the folder holds anything.
    for (const Moved& file : files) RemoveLeftoverTemporaries(legacy + "/" + file.fileName);
    // Only empty folders go; anything else of the player's keeps them.
    if (rmdir(legacy.c_str()) == 0) rmdir(FolderOf(legacy).c_str());
}
