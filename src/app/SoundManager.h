// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The game's one table of sounds by short name ("guiclick", "musicmap"), each with its own volume, and
// the two master volumes (music, effects). Streamed sounds (kind 2: music and long sounds) are decoded
// while they play and need Update() once per frame; effects (kind 3) are decoded once at registration.
// Without a sound device every operation does nothing and every query answers false or 0.

#include "app/EngineGlobals.h"

#include <AL/alc.h>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SoundStream;

// One Play of a registered sound, as the sound manager's record keeps it.
struct PlayedSound {
    std::string name;
    float volume;  // as asked for; negative when the sound kept its own
};
class SoundEffect;

struct SoundEntry {
    SoundEntry();
    ~SoundEntry();
    SoundEntry(SoundEntry&&) noexcept;
    SoundEntry& operator=(SoundEntry&&) noexcept;

    int16_t kind = 3;                     // 2 streamed, 3 preloaded effect
    std::unique_ptr<SoundStream> stream;  // every kind but 3
    std::unique_ptr<SoundEffect> effect;  // kind 3
    float volume = 1.0f;                  // the sound's own volume, 0..1
    bool playing = false;                 // set by Play of a streamed sound, cleared only by Stop
};

class SoundManager {
public:
    static constexpr int kStreamed = 2;
    static constexpr int kEffect = 3;
    static constexpr int kMaxInstances = 5;

    // Opens the default sound device.
    SoundManager();
    // Takes over a device and a context made on it (the tests render a loopback device on demand); both
    // are released with the manager. Null, or a context that cannot be made current: no device.
    SoundManager(ALCdevice* device, ALCcontext* context);
    // Releases every sound, then the device.
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    bool HasDevice() const { return context != nullptr; }

    // Opens `file` from disk exactly as given (format told by its content). Kind 3: an effect that may
    // overlap itself up to `count` (at most 5) times when count > 1, else restarts; any other kind: a
    // stream. False, and the name stays free, when the name is taken, the file cannot be read or there
    // is no device.
    bool RegisterSound(const std::string& file, std::string_view name, int kind, int count);
    bool IsRegistered(std::string_view name) const;
    // Removes the sound, ending it if it plays.
    void UnregisterSound(std::string_view name);

    // volume >= 0 replaces the sound's own volume first; a negative volume keeps it. A stream that is
    // already sounding goes on (only its loop setting changes); effects ignore `loop`.
    void Play(std::string_view name, bool loop = false, float volume = -1.0f);
    void SetVolume(std::string_view name, float volume);
    float GetVolume(std::string_view name) const;
    // The playing flag: true from Play of a stream until Stop, even after a stream ended by itself.
    bool IsPlaying(std::string_view name) const;
    void Stop(std::string_view name);

    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);
    // Every sound silent while muted, the volumes kept for when it is not any more.
    void SetMuted(bool on);
    bool Muted() const { return muted; }
    float GetMusicVolume() const;
    float GetEffectsVolume() const;

    // Once per frame: refills the streams.
    void Update();

    // Name of the music last started through PlayMusic; empty at start.
    std::string currentMusic;

    // While a record is given (tests, tools), every Play of a registered sound is appended to it; null
    // stops recording. The record is not owned.
    void RecordPlays(std::vector<PlayedSound>* record) { playRecord = record; }

private:
    void Adopt(ALCdevice* givenDevice, ALCcontext* givenContext);
    bool Bind() const;
    void ApplyVolume(SoundEntry& entry);
    SoundEntry* Find(std::string_view name);
    const SoundEntry* Find(std::string_view name) const;

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<std::string, SoundEntry, std::less<>> sounds;
    float effectsVolume = 1.0f;
    float musicVolume = 1.0f;
    bool muted = false;
    std::vector<PlayedSound>* playRecord = nullptr;
};
