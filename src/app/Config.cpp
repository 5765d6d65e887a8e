#include "app/ConfigRecord.h"

#include "app/SafeFileWrite.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const char* const kConfigFile = "config.dat";

int32_t ClampPercent(int32_t v) { return std::clamp<int32_t>(v, 0, 100); }

}  // namespace

bool ReadConfigFile(const std::string& path, ConfigRecord& record) {
    record = ConfigRecord{};
    if (path.empty()) return false;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    // A short file covers only its first fields; the rest keep their defaults.
    unsigned char bytes[sizeof(ConfigRecord)];
    size_t got = fread(bytes, 1, sizeof bytes, f);
    fclose(f);
    std::memcpy(&record, bytes, got);
    record.effectsVolume = ClampPercent(record.effectsVolume);
    record.musicVolume = ClampPercent(record.musicVolume);
    record.reduceFlashes = record.reduceFlashes ? 1 : 0;
    record.muted = record.muted ? 1 : 0;
    // A number that names no display (0 would start an invisible game that never ends) means the default.
    if (!IsDisplayDriver(record.driverType)) record.driverType = kDefaultDriverType;
    return true;
}

ConfigRecord ReadConfig() {
    ConfigRecord record;
    ReadConfigFile(platform::UserFilePath(kConfigFile), record);
    return record;
}

bool WriteConfig(const ConfigRecord& record) {
    if (!platform::EnsureUserFolder()) return false;
    return WriteFileReplacing(platform::UserFilePath(kConfigFile), &record, sizeof record);
}

bool WriteConfigAtExit(const ConfigRecord& record) {
    errno = 0;
    if (WriteConfig(record)) return true;
    const int why = errno;
    const std::string path = platform::UserFilePath(kConfigFile);
    if (path.empty()) return false;  // no per-user folder at all: nowhere to keep settings
    std::string text = "The settings could not be saved to " + path;
    if (why != 0) text += std::string(" (") + std::strerror(why) + ")";
    platform::ShowMessage(text + ". The previous settings are kept.", "Alert", false);
    return false;
}
