// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/SoundManager.h"

#include "app/SoundEffect.h"
#include "app/SoundStream.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>
#include <algorithm>

// Serves requests made by sound name from a table of streams and effects, all living in one OpenAL
// context. Adopt settles the device and context first: either both are held or neither is, so the
// other methods test only the context. Whatever reaches OpenAL calls Bind beforehand, because
// OpenAL acts on whichever context is current. The gain a sound gets is worked out from its own
// volume, its family's master volume and the mute switch, so a change to one of them has to be
// followed by ApplyVolume.
SoundEntry::SoundEntry() = default;
// Defined here, where SoundEffect and SoundStream are complete types: the unique_ptr members need
// that to delete what they own, and the header only declares both classes.
SoundEntry::~SoundEntry() = default;
SoundEntry::SoundEntry(SoundEntry&&) noexcept = default;
SoundEntry& SoundEntry::operator=(SoundEntry&&) noexcept = default;

SoundManager::SoundManager() {
    ALCdevice* opened = alcOpenDevice(nullptr);
    // The game sends nothing to effect slots (no reverb, no echo): a context without auxiliary sends
    // keeps the library's mixing state smaller.
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    Adopt(opened, opened ? alcCreateContext(opened, attributes) : nullptr);
}

SoundManager::SoundManager(ALCdevice* device, ALCcontext* context) { Adopt(device, context); }

void SoundManager::Adopt(ALCdevice* givenDevice, ALCcontext* givenContext) {
    device = givenDevice;
    context = givenContext;
    if (!device) {
        context = nullptr;
        return;
    }
    if (!context || !alcMakeContextCurrent(context)) {
        // The context goes before its device: OpenAL expects a device to have no contexts left
        // when it is closed.
        if (context) alcDestroyContext(context);
        context = nullptr;
        alcCloseDevice(device);
        device = nullptr;
    }
}

SoundManager::~SoundManager() {
    if (!context) return;
    // If another manager's context were current, the deletions below would be sent there, with
    // source and buffer ids that mean something else.
    Bind();
    sounds.clear();  // sources and buffers go while their context is still current
    // A context has to be released from being current before it is destroyed.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

// OpenAL calls go to the current context; make ours current in case another manager took over.
bool SoundManager::Bind() const {
    if (!context) return false;
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    return true;
}

// The map's std::less<> compares a string_view with the keys directly, so no std::string is built.
// Map nodes do not move, so the pointer holds until that sound is erased.
SoundEntry* SoundManager::Find(std::string_view name) {
    auto it = sounds.find(name);
    return it == sounds.end() ? nullptr : &it->second;
}

const SoundEntry* SoundManager::Find(std::string_view name) const {
    auto it = sounds.find(name);
    return it == sounds.end() ? nullptr : &it->second;
}

bool SoundManager::RegisterSound(const std::string& file, std::string_view name, int kind, int count) {
    if (!Bind() || Find(name)) return false;
    count = std::min(count, kMaxInstances);
    // Built outside the table and added only after loading succeeds, so each early return leaves
    // the name free.
    SoundEntry entry;
    entry.kind = static_cast<int16_t>(kind);
    if (kind == kEffect) {
        entry.effect = std::make_unique<SoundEffect>();
        // Together with the cap above, a count of 9 gives 5 instances, and 0 or a negative count
        // gives 1.
        if (!entry.effect->Load(file, count > 1 ? count : 1)) return false;
    } else {
        entry.stream = std::make_unique<SoundStream>();
        if (!entry.stream->Open(file)) return false;
    }
    auto placed = sounds.emplace(std::string(name), std::move(entry)).first;
    // The master setters reach only sounds already in the table, so a new one has to pick up the
    // current levels here.
    ApplyVolume(placed->second);
    return true;
}

bool SoundManager::IsRegistered(std::string_view name) const { return Find(name) != nullptr; }

void SoundManager::UnregisterSound(std::string_view name) {
    if (!Bind()) return;
    auto it = sounds.find(name);
    if (it != sounds.end()) sounds.erase(it);
}

// Multiplies the levels: a volume of 0.5 with a music volume of 0.8 gives a gain of 0.4, or 0
// while muted. The stored volumes are not touched, so unmuting brings the same gain back.
void SoundManager::ApplyVolume(SoundEntry& entry) {
    const float master = muted ? 0.0f : 1.0f;
    if (entry.stream) entry.stream->SetGain(entry.volume * musicVolume * master);
    if (entry.effect) entry.effect->SetGain(entry.volume * effectsVolume * master);
}

void SoundManager::SetMuted(bool on) {
    // Stored before the device check, so Muted() reports the choice even without a device.
    muted = on;
    if (!Bind()) return;
    for (auto& [name, entry] : sounds) ApplyVolume(entry);
}

void SoundManager::Play(std::string_view name, bool loop, float volume) {
    if (!Bind()) return;
    SoundEntry* entry = Find(name);
    if (!entry) return;
    // Records the volume as requested, before a negative one is resolved to the sound's own.
    if (playRecord) playRecord->push_back({std::string(name), volume});
    // Zero counts as a given volume. The new value stays with the sound for later plays.
    if (volume >= 0.0f) entry->volume = volume;
    ApplyVolume(*entry);
    if (entry->stream) {
        entry->stream->Start(loop);
        // Only streams raise this flag, so IsPlaying answers false for an effect even while it is
        // heard.
        entry->playing = true;
    } else if (entry->effect) {
        entry->effect->Play();
    }
}

void SoundManager::SetVolume(std::string_view name, float volume) {
    if (!Bind()) return;
    SoundEntry* entry = Find(name);
    if (!entry) return;
    entry->volume = volume;
    ApplyVolume(*entry);
}

float SoundManager::GetVolume(std::string_view name) const {
    const SoundEntry* entry = Find(name);
    return entry ? entry->volume : 0.0f;
}

bool SoundManager::IsPlaying(std::string_view name) const {
    const SoundEntry* entry = Find(name);
    return entry && entry->playing;
}

void SoundManager::Stop(std::string_view name) {
    if (!Bind()) return;
    SoundEntry* entry = Find(name);
    if (!entry) return;
    if (entry->stream) entry->stream->Stop();
    entry->playing = false;
}

void SoundManager::SetMusicVolume(float volume) {
    if (!Bind()) return;
    musicVolume = volume;
    for (auto& [name, entry] : sounds)
        if (entry.stream) ApplyVolume(entry);
}

void SoundManager::SetEffectsVolume(float volume) {
    if (!Bind()) return;
    effectsVolume = volume;
    for (auto& [name, entry] : sounds)
        if (entry.effect) ApplyVolume(entry);
}

float SoundManager::GetMusicVolume() const { return context ? musicVolume : 0.0f; }
float SoundManager::GetEffectsVolume() const { return context ? effectsVolume : 0.0f; }

void SoundManager::Update() {
    if (!Bind()) return;
    for (auto& [name, entry] : sounds)
        if (entry.stream) entry.stream->Update();
}
