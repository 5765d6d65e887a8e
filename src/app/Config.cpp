// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/ConfigRecord.h"

#include "app/RecordBytes.h"
#include "app/SafeFileWrite.h"
#include "app/UserFiles.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

int32_t ClampPercent(int32_t v) { return std::clamp<int32_t>(v, 0, 100); }

// A settings file that is there but cannot be read is kept as it is: nothing is written over it this run.
bool settingsKept = false;

UserFileRead ReadRecord(const std::string& path, ConfigRecord& record) {
    record = ConfigRecord{};
    // A short file covers only its first bytes; the rest keep the defaults' bytes.
    unsigned char bytes[sizeof(ConfigRecord)];
    WriteRecordBytes(record, bytes, sizeof bytes);
    size_t got = 0;
    const UserFileRead state = ReadUserFile(path, bytes, sizeof bytes, got);
    if (state != UserFileRead::kRead) return state;
    ReadRecordBytes(bytes, sizeof bytes, record);
    record.effectsVolume = ClampPercent(record.effectsVolume);
    record.musicVolume = ClampPercent(record.musicVolume);
    record.reduceFlashes = record.reduceFlashes ? 1 : 0;
    record.muted = record.muted ? 1 : 0;
    // A number that names no display (0 would start an invisible game that never ends) means the default.
    if (!IsDisplayDriver(record.driverType)) record.driverType = kDefaultDriverType;
    // A code is only ever looked up, never trusted as a file name as it stands: the last byte ends it.
    record.language[sizeof record.language - 1] = '\0';
    return UserFileRead::kRead;
}

}  // namespace

std::string ConfigRecord::Language() const { return std::string(language, strnlen(language, sizeof language)); }

void ConfigRecord::SetLanguage(const std::string& code) {
    std::memset(language, 0, sizeof language);
    if (code.size() < sizeof language) std::memcpy(language, code.data(), code.size());
}

bool ReadConfigFile(const std::string& path, ConfigRecord& record) {
    return ReadRecord(path, record) == UserFileRead::kRead;
}

ConfigRecord ReadConfig() {
    ConfigRecord record;
    const std::string path = ConfigFilePath();
    settingsKept = ReadRecord(path, record) == UserFileRead::kUnreadable;
    if (settingsKept) {
        const int why = errno;
        platform::ShowMessage("The settings file " + path + " cannot be read (" + ReadFailureReason(path, why) +
                "). It is left as it is, and this session's settings will not be saved.",
            "Alert", false);
    }
    return record;
}

bool WriteConfig(const ConfigRecord& record) {
    if (settingsKept || !platform::EnsureConfigFolder()) return false;
    unsigned char bytes[sizeof(ConfigRecord)];
    WriteRecordBytes(record, bytes, sizeof bytes);
    return WriteFileReplacing(ConfigFilePath(), bytes, sizeof bytes);
}

bool WriteConfigAtExit(const ConfigRecord& record) {
    if (settingsKept) return false;  // told when the file was read
    const std::string path = ConfigFilePath();
    if (path.empty()) return false;  // no per-user folder at all: nowhere to keep settings
    errno = 0;
    WriteStep step = WriteStep::kFolder;
    if (platform::EnsureConfigFolder()) {
        step = WriteStep::kFile;
        if (WriteFileReplacing(path, &record, sizeof record)) return true;
    }
    const int why = errno;
    std::string text = "The settings could not be saved to " + path + WriteFailureReason(path, step, why) + ".";
    if (IsRegularFile(path)) text += " The previous settings are kept.";
    platform::ShowMessage(text, "Alert", false);
    return false;
}
