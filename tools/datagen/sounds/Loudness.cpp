// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "Loudness.h"

#include <algorithm>
#include <cmath>

#include "Filters.h"

namespace sounds {

namespace {

// The power of the K-weighted signal (a +4 dB shelf above 1.5 kHz and a high-pass at 38 Hz, the ear's
// weighting of the loudness standard), summed over the channels, as a running sum per frame.
std::vector<double> WeightedEnergy(const std::vector<const Mono*>& channels) {
    const size_t frames = channels[0]->size();
    std::vector<double> sum(frames + 1, 0.0);
    for (const Mono* channel : channels) {
        const double rate = kSampleRate;
        double k = std::tan(kPi * 1681.974450955533 / rate), q = 0.7071752369554193;
        const double vh = std::pow(10.0, 3.99984385397 / 20.0), vb = std::pow(vh, 0.4996667741545416);
        double a0 = 1.0 + k / q + k * k;
        const double sb0 = (vh + vb * k / q + k * k) / a0, sb1 = 2.0 * (k * k - vh) / a0,
                     sb2 = (vh - vb * k / q + k * k) / a0, sa1 = 2.0 * (k * k - 1.0) / a0,
                     sa2 = (1.0 - k / q + k * k) / a0;
        k = std::tan(kPi * 38.13547087613982 / rate);
        q = 0.5003270373253953;
        a0 = 1.0 + k / q + k * k;
        const double ha1 = 2.0 * (k * k - 1.0) / a0, ha2 = (1.0 - k / q + k * k) / a0;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0, z1 = 0, z2 = 0;
        double running = 0.0;
        for (size_t n = 0; n < frames; ++n) {
            const double x = (*channel)[n];
            const double y = sb0 * x + sb1 * x1 + sb2 * x2 - sa1 * y1 - sa2 * y2;
            x2 = x1;
            x1 = x;
            const double z = y - 2.0 * y1 + y2 - ha1 * z1 - ha2 * z2;
            y2 = y1;
            y1 = y;
            z2 = z1;
            z1 = z;
            running += z * z;
            sum[n + 1] += running;
        }
    }
    return sum;
}

// Mean power of the blocks of `block` frames starting every `step` frames; a sound shorter than a block is one
// block of itself and the silence after it.
std::vector<double> BlockPowers(const std::vector<const Mono*>& channels, size_t block, size_t step) {
    const std::vector<double> energy = WeightedEnergy(channels);
    const size_t frames = energy.size() - 1;
    std::vector<double> powers;
    for (size_t start = 0; start == 0 || start + block <= frames; start += step)
        powers.push_back((energy[std::min(frames, start + block)] - energy[start]) / double(block));
    return powers;
}

double PowerToLufs(double power) { return power > 0.0 ? -0.691 + 10.0 * std::log10(power) : -200.0; }

}  // namespace

double MeasureLoudness(const std::vector<const Mono*>& channels, LoudnessMeasure measure) {
    if (channels.empty() || channels[0]->empty()) return -200.0;
    if (measure == LoudnessMeasure::MomentaryMax) {
        const std::vector<double> powers = BlockPowers(channels, SecondsToFrames(0.1), SecondsToFrames(0.01));
        return PowerToLufs(*std::max_element(powers.begin(), powers.end()));
    }
    const std::vector<double> powers = BlockPowers(channels, SecondsToFrames(0.4), SecondsToFrames(0.1));
    // Blocks of near silence (under -70) count for nothing, then blocks 10 LU under the mean of the rest.
    double gate = std::pow(10.0, (-70.0 + 0.691) / 10.0);
    for (int pass = 0; pass < 2; ++pass) {
        double sum = 0.0;
        int counted = 0;
        for (double p : powers)
            if (p > gate) {
                sum += p;
                ++counted;
            }
        if (counted == 0) return -200.0;
        if (pass == 1) return PowerToLufs(sum / counted);
        gate = sum / counted / 10.0;
    }
    return -200.0;
}

double PeakDb(const std::vector<const Mono*>& channels) {
    float peak = 0.0f;
    for (const Mono* c : channels)
        for (float s : *c) peak = std::max(peak, std::fabs(s));
    return peak > 0.0f ? 20.0 * std::log10(peak) : -200.0;
}

void LimitPeaks(const std::vector<Mono*>& channels, double ceilingDb, bool loop, double releaseSeconds) {
    if (channels.empty()) return;
    const size_t frames = channels[0]->size();
    const float ceiling = float(DbToGain(ceilingDb));
    std::vector<float> gain(frames, 1.0f);
    bool needed = false;
    for (size_t n = 0; n < frames; ++n) {
        float peak = 0.0f;
        for (Mono* c : channels) peak = std::max(peak, std::fabs((*c)[n]));
        if (peak > ceiling) {
            gain[n] = ceiling / peak;
            needed = true;
        }
    }
    if (!needed) return;
    // The gain may fall by at most 1/attack per sample ahead of a peak and rise by 1/release after it.
    const float attack = 1.0f / float(SecondsToFrames(0.004)), release = 1.0f / float(SecondsToFrames(releaseSeconds));
    const size_t rounds = loop ? 2 : 1;
    for (size_t i = 1; i < frames * rounds; ++i) {
        float& g = gain[i % frames];
        g = std::min(g, gain[(i - 1) % frames] + release);
    }
    for (size_t i = frames * rounds - 1; i-- > 0;) {
        float& g = gain[i % frames];
        g = std::min(g, gain[(i + 1) % frames] + attack);
    }
    for (Mono* c : channels)
        for (size_t n = 0; n < frames; ++n) (*c)[n] *= gain[n];
}

void NormaliseLoudness(
    const std::vector<Mono*>& channels, double targetLufs, LoudnessMeasure measure, double ceilingDb, bool loop) {
    std::vector<const Mono*> view(channels.begin(), channels.end());
    // An effect's limiter lets go within 20 ms, so a knock loses only its first edge and keeps its body; when that
    // still leaves it under its level it is raised again, up to 4 dB more in all. Music and speech are limited
    // once: pressing speech further cost the recognizer 2 to 3 points of word error rate.
    const bool effect = measure == LoudnessMeasure::MomentaryMax;
    double extra = 0.0;
    for (int round = 0; round < (effect ? 4 : 1); ++round) {
        const double measured = MeasureLoudness(view, measure);
        if (measured < -150.0) return;
        double step = targetLufs - measured;
        if (round > 0) {
            step = std::min(step, 4.0 - extra);
            if (step < 0.2) return;
            extra += step;
        }
        const float gain = float(DbToGain(step));
        for (Mono* c : channels)
            for (float& s : *c) s *= gain;
        LimitPeaks(channels, ceilingDb, loop, effect ? 0.02 : 0.15);
    }
}

}  // namespace sounds
