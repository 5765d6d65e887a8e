// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "Loudness.h"

#include <algorithm>
#include <cmath>

#include "Filters.h"

namespace sounds {

double MeasureLoudness(const std::vector<const Mono*>& channels) {
  if (channels.empty() || channels[0]->empty()) return -200.0;
  const size_t frames = channels[0]->size();
  const size_t block = SecondsToFrames(0.05);
  std::vector<double> power((frames + block - 1) / block, 0.0);
  for (const Mono* channel : channels) {
    Biquad weight(Biquad::Shape::HighPass, 120.0, 0.5);
    for (size_t n = 0; n < frames; ++n) {
      const double x = weight.Process((*channel)[n]);
      power[n / block] += x * x;
    }
  }
  double loudest = 0.0;
  for (size_t b = 0; b < power.size(); ++b) {
    const size_t length = std::min(block, frames - b * block);
    power[b] /= double(length * channels.size());
    loudest = std::max(loudest, power[b]);
  }
  if (loudest <= 0.0) return -200.0;
  const double gate = loudest * 1e-3;  // 30 dB below the loudest block
  double sum = 0.0;
  int counted = 0;
  for (double p : power)
    if (p >= gate) { sum += p; ++counted; }
  return 10.0 * std::log10(sum / counted);
}

double PeakDb(const std::vector<const Mono*>& channels) {
  float peak = 0.0f;
  for (const Mono* c : channels)
    for (float s : *c) peak = std::max(peak, std::fabs(s));
  return peak > 0.0f ? 20.0 * std::log10(peak) : -200.0;
}

void LimitPeaks(const std::vector<Mono*>& channels, double ceilingDb, bool loop) {
  if (channels.empty()) return;
  const size_t frames = channels[0]->size();
  const float ceiling = float(DbToGain(ceilingDb));
  std::vector<float> gain(frames, 1.0f);
  bool needed = false;
  for (size_t n = 0; n < frames; ++n) {
    float peak = 0.0f;
    for (Mono* c : channels) peak = std::max(peak, std::fabs((*c)[n]));
    if (peak > ceiling) { gain[n] = ceiling / peak; needed = true; }
  }
  if (!needed) return;
  // The gain may fall by at most 1/attack per sample ahead of a peak and rise by 1/release after it.
  const float attack = 1.0f / float(SecondsToFrames(0.004)), release = 1.0f / float(SecondsToFrames(0.15));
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

void NormaliseLoudness(const std::vector<Mono*>& channels, double targetDb, double ceilingDb, bool loop) {
  std::vector<const Mono*> view(channels.begin(), channels.end());
  const double measured = MeasureLoudness(view);
  if (measured < -150.0) return;
  const float gain = float(DbToGain(targetDb - measured));
  for (Mono* c : channels)
    for (float& s : *c) s *= gain;
  LimitPeaks(channels, ceilingDb, loop);
}

}  // namespace sounds
