#include "app/ConfigRecord.h"

#include "app/SafeFileWrite.h"
#include "platform/Platform.h"

#include <algorithm>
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
