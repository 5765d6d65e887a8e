// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "support/LoopbackSound.h"

#include "support/WaveCapture.h"

#include <AL/alext.h>

// Renders the sound manager's mix into memory on OpenAL's loopback device. The constructor opens
// the device and hands it with its context to the manager. Each Run tick or Stall then goes
// through Render, which appends interleaved floats to the sample buffer. That buffer is also the
// clock: its length gives the current time, and Tone and Rms measure seconds of it.
LoopbackSound::LoopbackSound(int channelCount) : channels(channelCount == 2 ? 2 : 1) {
    auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    ALCcontext* context = nullptr;
    if (openLoopback && alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        device = openLoopback(nullptr);
        const ALCint layout = channels == 2 ? ALC_STEREO_SOFT : ALC_MONO_SOFT;
        const ALCint attributes[] = {
            ALC_FORMAT_CHANNELS_SOFT, layout, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate, 0};
        if (device) context = alcCreateContext(device, attributes);
    }
    manager = std::make_unique<SoundManager>(device, context);
    // Clearing the pointer makes Render return without adding samples, so nothing renders on a
    // device the manager does not have.
    if (!manager->HasDevice()) device = nullptr;
}

LoopbackSound::~LoopbackSound() = default;

void LoopbackSound::Run(double seconds) {
    Run(seconds, [] {});
}

void LoopbackSound::Render(long frames) {
    if (!device || frames <= 0) return;
    static auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
    size_t at = samples.size();
    // The buffer grows first, so the mixer writes straight behind the old samples: a 441-frame
    // stereo tick adds 882 floats.
    samples.resize(at + static_cast<size_t>(frames) * static_cast<size_t>(channels));
    render(device, samples.data() + at, static_cast<ALCsizei>(frames));
}

float LoopbackSound::Tone(double hz, double from, double to) const {
    return WaveCapture::ToneLevel(samples, kRate, hz, from, to);
}

float LoopbackSound::Rms(double from, double to) const { return WaveCapture::Rms(samples, kRate, from, to); }
