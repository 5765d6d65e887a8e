// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/SoundStream.h"

#include <algorithm>

SoundStream::~SoundStream() { Release(); }

void SoundStream::Release() {
    // The source goes first, because buffers still queued on it cannot be deleted.
    if (haveSource) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        alDeleteSources(1, &source);
        haveSource = false;
    }
    if (haveBuffers) {
        alDeleteBuffers(kBufferCount, buffers);
        haveBuffers = false;
    }
    if (file) {
        sf_close(file);
        file = nullptr;
    }
    sounding = false;
}

bool SoundStream::Open(const std::string& path) {
    Release();
    file = OpenSoundFile(path, info);
    if (!file) return false;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        Release();
        return false;
    }
    // Each flag is raised right after its objects are made, so Release after a failure halfway
    // frees just what exists.
    haveSource = true;
    alGenBuffers(kBufferCount, buffers);
    if (alGetError() != AL_NO_ERROR) {
        Release();
        return false;
    }
    haveBuffers = true;
    // Music is not placed in space: keep it centred and at full level whatever the listener does.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    alSourcei(source, AL_LOOPING, AL_FALSE);  // looping is done by rewinding the file
    scratch.assign(static_cast<size_t>(kFramesPerBuffer) * info.channels, 0);
    return true;
}

long long SoundStream::Fill(ALuint buffer) {
    long long got = ReadSoundFrames(file, scratch.data(), kFramesPerBuffer, info.channels, loop);
    if (got < kFramesPerBuffer) fileAtEnd = true;
    if (got > 0)
        alBufferData(buffer, info.alFormat, scratch.data(),
            static_cast<ALsizei>(got * info.channels * static_cast<long long>(sizeof(short))), info.sampleRate);
    return got;
}

void SoundStream::Start(bool newLoop) {
    if (!file) return;
    if (sounding) {
        loop = newLoop;
        // Asked to loop after the file was read to its end: carry on from the start.
        if (loop && fileAtEnd && sf_seek(file, 0, SEEK_SET) >= 0) fileAtEnd = false;
        return;
    }
    // Empties the queue and rewinds, so that every buffer is free and the first fill reads from
    // the beginning.
    Stop();
    loop = newLoop;
    int queued = 0;
    for (ALuint buffer : buffers) {
        // A short file may end in the first buffer; the remaining ones then stay unused and
        // playback starts with what was queued.
        if (fileAtEnd || Fill(buffer) <= 0) break;
        alSourceQueueBuffers(source, 1, &buffer);
        ++queued;
    }
    if (queued == 0) return;
    alSourcePlay(source);
    sounding = true;
}

void SoundStream::Stop() {
    if (!file) return;
    // The source must be stopped first: OpenAL does not let AL_BUFFER change while it plays.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);  // unqueues everything
    sf_seek(file, 0, SEEK_SET);
    fileAtEnd = false;
    sounding = false;
}

void SoundStream::SetGain(float gain) {
    if (haveSource) alSourcef(source, AL_GAIN, std::max(0.0f, gain));
}

void SoundStream::Update() {
    if (!sounding) return;
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        // With the file read out, the buffer is left off the queue, which so shrinks to the 0 that
        // marks the end below.
        if (fileAtEnd) continue;
        if (Fill(buffer) > 0) alSourceQueueBuffers(source, 1, &buffer);
    }
    ALint queued = 0, state = AL_STOPPED;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // The queue decides, not the state: a stopped source that still has buffers has only run dry
    // and is started again below.
    if (queued == 0) {
        // Played to its end.
        sounding = false;
        sf_seek(file, 0, SEEK_SET);
        fileAtEnd = false;
        return;
    }
    if (state != AL_PLAYING) alSourcePlay(source);  // ran dry while the game was busy
}
