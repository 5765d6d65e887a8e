// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/SoundEffect.h"

#include "app/SoundFile.h"

#include <algorithm>
#include <vector>

SoundEffect::~SoundEffect() { Release(); }

// A second call finds nothing to free. The path and decodeTried stay, so a decode that failed
// halfway is not tried again before the next Load.
void SoundEffect::Release() {
    for (int i = 0; i < voiceCount; ++i) {
        alSourceStop(voices[i]);
        // OpenAL refuses to delete a buffer that is still attached to a source.
        alSourcei(voices[i], AL_BUFFER, 0);
    }
    if (voiceCount > 0) alDeleteSources(voiceCount, voices);
    voiceCount = 0;
    if (haveBuffer) {
        alDeleteBuffers(1, &buffer);
        haveBuffer = false;
    }
}

bool SoundEffect::Load(const std::string& file, int voiceWanted) {
    // The old sound goes first, so it is gone even when the new file is refused.
    Release();
    path.clear();
    voicesWanted = 0;
    decodeTried = false;
    SoundFileInfo info;
    SNDFILE* probe = OpenSoundFile(file, info);
    if (!probe) return false;
    // A first few frames show that it decodes; the whole sound waits for its first play.
    std::vector<short> first(static_cast<size_t>(256) * info.channels);
    const long long got = ReadSoundFrames(probe, first.data(), 256, info.channels, false);
    sf_close(probe);
    if (got <= 0) return false;
    path = file;
    // Keeps the count within the voices array: 8 becomes 5, 0 becomes 1.
    voicesWanted = std::clamp(voiceWanted, 1, kMaxVoices);
    return true;
}

bool SoundEffect::Decode() {
    // One attempt for each Load: after a failure, later plays return here without opening the file
    // again.
    if (decodeTried) return voiceCount > 0;
    decodeTried = true;
    SoundFileInfo info;
    SNDFILE* file = OpenSoundFile(path, info);
    if (!file) return false;
    std::vector<short> samples;
    const bool decoded = DecodeWholeSound(file, info, samples);
    sf_close(file);
    if (!decoded) return false;
    const long long got = static_cast<long long>(samples.size()) / info.channels;

    // Clears an older error, which the check below would otherwise blame on alGenBuffers.
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return false;
    // Set before the upload, so that Release deletes the buffer if that fails.
    haveBuffer = true;
    alBufferData(buffer, info.alFormat, samples.data(),
        static_cast<ALsizei>(got * info.channels * static_cast<long long>(sizeof(short))), info.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        Release();
        return false;
    }

    const int wanted = voicesWanted;
    alGenSources(wanted, voices);
    if (alGetError() != AL_NO_ERROR) {
        Release();
        return false;
    }
    // Set only once the sources exist; until then Release must not touch the names in voices.
    voiceCount = wanted;
    for (int i = 0; i < voiceCount; ++i) {
        // Placed at the listener and without rolloff, the sound keeps its volume wherever the
        // listener is.
        alSourcei(voices[i], AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(voices[i], AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(voices[i], AL_ROLLOFF_FACTOR, 0.0f);
        alSourcei(voices[i], AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(voices[i], AL_GAIN, gain);
    }
    return true;
}

void SoundEffect::Play() {
    if (!Decode()) return;
    int chosen = 0;
    if (voiceCount > 1) {
        // A free voice if there is one, otherwise the one started longest ago.
        int oldest = 0;
        chosen = -1;
        for (int i = 0; i < voiceCount && chosen < 0; ++i) {
            ALint state = AL_STOPPED;
            alGetSourcei(voices[i], AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING) chosen = i;
            // Matters only when no voice is free: with starts 7, 5 and 6 all playing, voice 1 is
            // taken.
            if (startedAt[i] < startedAt[oldest]) oldest = i;
        }
        if (chosen < 0) chosen = oldest;
    }
    alSourcePlay(voices[chosen]);  // a voice that is playing starts again from the beginning
    startedAt[chosen] = ++playCounter;
}

void SoundEffect::SetGain(float wanted) {
    // OpenAL rejects a negative gain. The value is kept even without voices, and Decode gives it
    // to the sources it makes.
    gain = std::max(0.0f, wanted);
    for (int i = 0; i < voiceCount; ++i) alSourcef(voices[i], AL_GAIN, gain);
}

int SoundEffect::VoicesSounding() const {
    int n = 0;
    for (int i = 0; i < voiceCount; ++i) {
        ALint state = AL_STOPPED;
        alGetSourcei(voices[i], AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) ++n;
    }
    return n;
}
