// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "Narrator.h"

#include <flite/flite.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <numeric>
#include <vector>

#include "EffectTools.h"
#include "Filters.h"
#include "PitchShift.h"
#include "Random.h"

extern "C" cst_voice* register_cmu_us_rms(const char* voxdir);

namespace sounds {

namespace {

// The storyteller speaks about two semitones below the voice's own pitch, and slower (the stretch below).
constexpr double kStorytellerPitch = 0.88;

std::mutex synthesizerLock;
cst_voice* storyteller = nullptr;

// Band-limited resampling by a windowed sinc, for the synthesizer's 16 kHz output. The rates are in a whole
// ratio, so the kernel of every output phase is computed once.
Mono Resample(const Mono& samples, int fromRate) {
  const int count = int(samples.size());
  const int common = std::gcd(kSampleRate, fromRate);
  const int up = kSampleRate / common, down = fromRate / common;
  const double cutoff = 0.95 * std::min(1.0, double(up) / down);  // of the input's Nyquist
  const int half = 24;
  std::vector<float> kernels(size_t(up) * 2 * half);
  for (int phase = 0; phase < up; ++phase)
    for (int k = 0; k < 2 * half; ++k) {
      const double x = double(phase) / up + (half - 1 - k);  // distance from input sample centre-half+1+k
      const double sinc = std::fabs(x) < 1e-9 ? 1.0 : std::sin(kPi * cutoff * x) / (kPi * cutoff * x);
      const double window = 0.42 + 0.5 * std::cos(kPi * x / half) + 0.08 * std::cos(2.0 * kPi * x / half);
      kernels[size_t(phase) * 2 * half + size_t(k)] = float(cutoff * sinc * window);
    }
  Mono out(size_t(int64_t(count) * up / down), 0.0f);
  for (size_t n = 0; n < out.size(); ++n) {
    const int64_t position = int64_t(n) * down;
    const int centre = int(position / up), phase = int(position % up);
    const float* kernel = &kernels[size_t(phase) * 2 * half];
    double sum = 0.0;
    for (int k = 0; k < 2 * half; ++k) {
      const int i = centre - half + 1 + k;
      if (i >= 0 && i < count) sum += samples[i] * kernel[k];
    }
    out[n] = float(sum);
  }
  return out;
}

}  // namespace

bool ReadNarrationTexts(const std::string& path, std::map<std::string, std::string>& texts) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos || tab == 0) return false;
    texts[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return !texts.empty();
}

bool SpeakNarration(const std::string& text, double maxSeconds, Mono& speech) {
  std::lock_guard<std::mutex> hold(synthesizerLock);
  if (!storyteller) {
    flite_init();
    storyteller = register_cmu_us_rms(nullptr);
    if (!storyteller) return false;
  }
  for (double stretch = 1.18; stretch >= 0.9; stretch -= 0.04) {
    feat_set_float(storyteller->features, "duration_stretch", float(stretch));
    // The synthesizer draws its breath noise from the C library's generator: seed it from the line, so a voice
    // comes out the same whatever was spoken before it.
    std::srand(unsigned(HashName(text)));
    cst_wave* wave = flite_text_to_wave(text.c_str(), storyteller);
    if (!wave) return false;
    Mono spoken(size_t(wave->num_samples));
    for (size_t i = 0; i < spoken.size(); ++i) spoken[i] = wave->samples[i] / 32768.0f;
    const int rate = wave->sample_rate;
    delete_wave(wave);
    // This voice ignores the synthesizer's pitch settings, so the storyteller's deeper pitch is made here.
    Mono voice = Resample(LowerPitch(spoken, rate, kStorytellerPitch), rate);
    // A breath of silence before the first word; the end is trimmed to the last sound.
    Mono padded(SecondsToFrames(0.05), 0.0f);
    padded.insert(padded.end(), voice.begin(), voice.end());
    HighPass(padded, 70.0);
    Finish(padded);
    if (double(padded.size()) / kSampleRate <= maxSeconds) {
      speech = std::move(padded);
      return true;
    }
  }
  return false;
}

}  // namespace sounds
