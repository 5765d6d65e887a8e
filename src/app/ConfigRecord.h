// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// config.dat: exactly this 36-byte little-endian record, no header. Files of older versions are shorter
// (24 bytes before the accessibility options, 28 before the language): the fields they lack keep their defaults.

#include <cstddef>
#include <cstdint>
#include <string>

struct ConfigRecord {
    uint8_t fullScreen = 1;  // start in full screen
    uint8_t pad0 = 0;
    int16_t driverType = 4;  // the engine driver number used to create the display (kDefaultDriverType)
    uint8_t musicOn = 1;
    uint8_t effectsOn = 1;
    uint8_t pad1[2] = {0, 0};
    int32_t effectsVolume = 100;  // percent
    int32_t musicVolume = 100;    // percent
    int16_t reserved1 = 2;  // written with these defaults; a windowed run keeps its window here (RememberedWindow.h)
    int16_t reserved2 = 1;
    int16_t reserved3 = 2;
    int16_t reserved4 = 0;
    // Appended to the first 24 bytes: older files end before them and leave the defaults.
    uint8_t reduceFlashes = 0;  // the storm's white flashes come as a soft glow
    uint8_t muted = 0;          // every sound silent (the M key)
    uint8_t pad2[2] = {0, 0};
    char language[8] = {};  // the language's code ("de", "pt_BR"), zero-padded; empty: follow the desktop

    // The fields in file order (app/RecordBytes.h): a field added to the record is listed here too.
    template <class Self, class Io>
    static void Fields(Self& r, Io& io) {
        io(r.fullScreen);
        io(r.pad0);
        io(r.driverType);
        io(r.musicOn);
        io(r.effectsOn);
        io(r.pad1);
        io(r.effectsVolume);
        io(r.musicVolume);
        io(r.reserved1);
        io(r.reserved2);
        io(r.reserved3);
        io(r.reserved4);
        io(r.reduceFlashes);
        io(r.muted);
        io(r.pad2);
        io(r.language);
    }
    std::string Language() const;
    // Keeps a code that fits (at most 7 bytes); any other leaves the field empty.
    void SetLanguage(const std::string& code);
};
static_assert(sizeof(ConfigRecord) == 36, "config.dat is a 36-byte record");
static_assert(offsetof(ConfigRecord, driverType) == 2);
static_assert(offsetof(ConfigRecord, musicOn) == 4);
static_assert(offsetof(ConfigRecord, effectsVolume) == 8);
static_assert(offsetof(ConfigRecord, musicVolume) == 12);
static_assert(offsetof(ConfigRecord, reserved1) == 16);
static_assert(offsetof(ConfigRecord, reserved4) == 22);
static_assert(offsetof(ConfigRecord, reduceFlashes) == 24);
static_assert(offsetof(ConfigRecord, muted) == 25);
static_assert(offsetof(ConfigRecord, language) == 28);

// The driver numbers that name a display (1, 2 software; 3, 4, 5 the hardware drivers, all OpenGL here).
// 0, the null driver, is the headless runner's own and never comes from the file.
constexpr int16_t kDefaultDriverType = 4;
inline bool IsDisplayDriver(int driverType) { return driverType >= 1 && driverType <= 5; }

// Reads config.dat from the configuration folder: up to 32 bytes over the defaults; volumes clamped to
// 0..100, a driver number that names no display read as kDefaultDriverType. A file that is there but
// cannot be read (or is no regular file) is told once and kept: WriteConfig then writes nothing.
ConfigRecord ReadConfig();
// Reads a config record from a file path (the same rules); false when the file cannot be read.
bool ReadConfigFile(const std::string& path, ConfigRecord& record);
// Writes config.dat into the configuration folder, replacing the old file only once the new one is complete.
bool WriteConfig(const ConfigRecord& record);
// WriteConfig at the end of a run; a failure is told to the player (the previous file stays).
bool WriteConfigAtExit(const ConfigRecord& record);
