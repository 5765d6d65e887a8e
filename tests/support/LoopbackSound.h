// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A sound manager whose output is rendered on demand instead of by a sound card: OpenAL's loopback
// device mixes exactly the frames a test asks for, so what was heard is known by sample index and does
// not depend on how busy the machine is. `Run` lets time pass the way the frame loop does (the
// manager's Update, then 10 ms of output); `Stall` renders without Update, as a game that hangs.

#include "app/SoundManager.h"

#include <AL/alc.h>
#include <algorithm>
#include <memory>
#include <vector>

class LoopbackSound {
public:
    static constexpr int kRate = 44100;
    static constexpr long kFramesPerTick = kRate / 100;

    // Mono output by default; a mix test asks for stereo, as a player hears it (samples interleaved).
    explicit LoopbackSound(int channels = 1);
    ~LoopbackSound();
    LoopbackSound(const LoopbackSound&) = delete;
    LoopbackSound& operator=(const LoopbackSound&) = delete;

    // The manager on the loopback device; one without a device when the library has no loopback.
    SoundManager& Manager() { return *manager; }
    bool Ready() const { return device != nullptr && manager->HasDevice(); }

    // Seconds of output rendered so far: the time a call made now happens at.
    double Now() const { return static_cast<double>(samples.size()) / channels / kRate; }
    void Run(double seconds);
    // Like Run, calling `beforeTick` before each Update.
    template <class F>
    void Run(double seconds, F beforeTick) {
        long end = RenderedFrames() + Frames(seconds);
        while (RenderedFrames() < end) {
            beforeTick();
            manager->Update();
            Render(std::min(kFramesPerTick, end - RenderedFrames()));
        }
    }
    void Stall(double seconds) { Render(Frames(seconds)); }

    // Everything rendered so far, frames of `Channels()` interleaved samples.
    const std::vector<float>& Samples() const { return samples; }
    int Channels() const { return channels; }

    // Goertzel level of `hz` and root mean square over [from, to) seconds of what was rendered (mono output).
    float Tone(double hz, double from, double to) const;
    float Rms(double from, double to) const;

private:
    static long Frames(double seconds) { return static_cast<long>(seconds * kRate + 0.5); }
    void Render(long frames);
    long RenderedFrames() const { return static_cast<long>(samples.size()) / channels; }

    ALCdevice* device = nullptr;  // owned by the manager
    std::unique_ptr<SoundManager> manager;
    int channels;
    std::vector<float> samples;
};
