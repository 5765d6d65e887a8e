// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A long sound (music, voices) played from its file while it plays: a few buffers are decoded ahead and
// queued on one source, and Update() refills the ones that have been played. Looping rewinds the file
// inside the buffer being filled, so the loop point has no gap. Needs the owner's OpenAL context to be
// current for every call.

#include "app/SoundFile.h"

#include <AL/al.h>
#include <string>
#include <vector>

class SoundStream {
public:
    static constexpr int kBufferCount = 4;
    static constexpr int kFramesPerBuffer = 8192;

    SoundStream() = default;
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    // Opens the file and makes the source and its buffers; false (and nothing kept) on any failure.
    bool Open(const std::string& path);

    // Starts from the beginning, unless it is still sounding: then it just goes on, with the new loop
    // setting (so calling it every frame is harmless).
    void Start(bool loop);
    // Silences it and rewinds the file.
    void Stop();
    void SetGain(float gain);
    // Refills played buffers; restarts the source after an underrun (the game stalled longer than the
    // queued audio). A stream that does not loop stops here after its last buffer.
    void Update();

    // Still decoding or sounding (false once a stream that does not loop has played to its end).
    bool Sounding() const { return sounding; }

private:
    long long Fill(ALuint buffer);
    void Release();

    SNDFILE* file = nullptr;
    SoundFileInfo info;
    ALuint source = 0;
    ALuint buffers[kBufferCount] = {};
    bool haveSource = false, haveBuffers = false;
    bool loop = false;
    bool sounding = false;
    bool fileAtEnd = false;  // a stream that does not loop has decoded its last frame
    std::vector<short> scratch;
};
