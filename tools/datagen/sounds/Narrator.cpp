// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "Narrator.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <sstream>
#include <vector>

#include "EffectTools.h"
#include "Filters.h"
#include "PitchShift.h"

extern char** environ;

namespace sounds {

namespace {

// The storyteller: the clearest English voice the recognizer found among Debian's synthesizers (see
// tools/narrationcheck). It is a woman's voice at about 167 Hz and ignores the synthesizer's own pitch
// settings, so the old magician's pitch (about 103 Hz) is made after synthesis by overlapping pitch periods,
// which keeps the vowels. Lowered that far it costs the recognizer a few points of word error rate, within
// its noise (README.md); slowing the pace cost more (0.95 of the voice's own speed: 9 points), so it keeps
// its pace.
constexpr double kStorytellerPitch = 0.6;

std::string pronunciations;  // festival commands adding the game's names to the synthesizer's lexicon

std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Band-limited resampling by a windowed sinc, for the synthesizer's output. The rates are in a whole ratio, so
// the kernel of every output phase is computed once.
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

uint32_t ReadLittle(const std::string& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | uint8_t(bytes[at + size_t(i)]);
    return value;
}

// The synthesizer writes a plain RIFF file of 16-bit mono samples.
bool ReadWavFile(const std::filesystem::path& path, Mono& samples, int& rate) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return false;
    bool format = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const size_t size = ReadLittle(bytes, at + 4, 4), body = at + 8;
        if (body + size > bytes.size()) return false;
        if (id == "fmt " && size >= 16) {
            if (ReadLittle(bytes, body, 2) != 1 || ReadLittle(bytes, body + 2, 2) != 1 ||
                ReadLittle(bytes, body + 14, 2) != 16)
                return false;
            rate = int(ReadLittle(bytes, body + 4, 4));
            format = true;
        } else if (id == "data" && format) {
            samples.resize(size / 2);
            for (size_t i = 0; i < samples.size(); ++i)
                samples[i] = float(int16_t(ReadLittle(bytes, body + 2 * i, 2))) / 32768.0f;
            return rate > 0 && !samples.empty();
        }
        at = body + size + (size & 1);
    }
    return false;
}

// Runs the synthesizer on the text at the given pace (1 is the voice's own, more is faster). The text goes
// through a file, never through a command line or a shell.
bool Synthesize(const std::string& text, double pace, Mono& samples, int& rate) {
    std::string folder = (std::filesystem::temp_directory_path() / "seravin-voice-XXXXXX").string();
    if (!mkdtemp(folder.data())) return false;
    const std::filesystem::path textFile = std::filesystem::path(folder) / "line.txt";
    const std::filesystem::path waveFile = std::filesystem::path(folder) / "line.wav";
    { std::ofstream(textFile) << text << "\n"; }
    char settings[256];
    std::snprintf(settings, sizeof settings,
        "(begin (voice_cmu_us_slt_arctic_hts) (set! hts_engine_params (append hts_engine_params "
        "'((\"-r\" %.3f)))))",
        pace);
    const std::string lexicon = "(begin t " + pronunciations + ")";
    const std::string textPath = textFile.string(), wavePath = waveFile.string();
    std::vector<std::string> args = {SERAVIN_TEXT2WAVE, "-eval", settings, "-eval", lexicon, "-o", wavePath, textPath};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    bool spoken = false;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
        spoken = WIFEXITED(status) && WEXITSTATUS(status) == 0 && ReadWavFile(waveFile, samples, rate);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return spoken;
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

bool ReadPronunciations(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line, commands;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) return false;
        std::string word = line.substr(0, tab);
        if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) return false;
        std::string syllables;
        std::stringstream rest(line.substr(tab + 1));
        for (std::string syllable; std::getline(rest, syllable, '-');) {
            std::stringstream phones(Trim(syllable));
            std::string phone, list;
            int stress = 0;
            while (phones >> phone) {
                if (phone.back() == '1') {
                    stress = 1;
                    phone.pop_back();
                }
                if (!std::all_of(phone.begin(), phone.end(), [](char c) { return c >= 'a' && c <= 'z'; })) return false;
                list += (list.empty() ? "" : " ") + phone;
            }
            if (list.empty()) return false;
            syllables += "((" + list + ") " + std::to_string(stress) + ")";
        }
        commands += "(lex.add.entry '(\"" + word + "\" n (" + syllables + ")))";
    }
    pronunciations = commands;
    return true;
}

bool ReadSpokenWav(const std::string& path, Mono& samples, int& rate) { return ReadWavFile(path, samples, rate); }

Mono ProcessSpeech(const Mono& spoken, int rate, double pitch) {
    if (pitch <= 0.0) pitch = kStorytellerPitch;
    Mono voice = Resample(pitch < 1.0 ? LowerPitch(spoken, rate, pitch) : spoken, rate);
    // A breath of silence before the first word; the end is trimmed to the last sound.
    Mono padded(SecondsToFrames(0.05), 0.0f);
    padded.insert(padded.end(), voice.begin(), voice.end());
    HighPass(padded, 70.0);
    Finish(padded);
    return padded;
}

bool SpeakNarration(const std::string& text, double maxSeconds, Mono& speech) {
    for (double pace = 1.0; pace <= 1.2; pace += 0.04) {
        Mono spoken;
        int rate = 0;
        if (!Synthesize(text, pace, spoken, rate)) return false;
        Mono voice = ProcessSpeech(spoken, rate, kStorytellerPitch);
        if (double(voice.size()) / kSampleRate <= maxSeconds) {
            speech = std::move(voice);
            return true;
        }
    }
    return false;
}

}  // namespace sounds
