// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// datagen_sounds: synthesises every sound of the game into one folder.
//   datagen_sounds [--report] OUTPUT_FOLDER NARRATION_TSV [NAME...]
//   datagen_sounds --voice PITCH IN.wav OUT.ogg   (a line of another voice, processed as the storyteller's)
// With names, only those sounds are made. The storyteller's pronunciations are read from narration-lexicon.tsv
// beside the narration texts. The same sources always give the same bytes. --report prints each
// sound's length, loudness and peak as written.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Loudness.h"
#include "Narrator.h"
#include "Random.h"
#include "SoundCatalogue.h"
#include "SoundFileWriters.h"

using namespace sounds;

namespace {

// Rough cost of a sound, so the long ones start first and the threads finish together.
int Cost(const CatalogueEntry& e) {
    if (e.category == SoundCategory::Music) return e.name == "intro" ? 5 : 100;
    if (e.category == SoundCategory::Voice) return 10;
    return 1;
}

// Levels, limits and encodes the rendered sound into path.
bool WriteSound(const CatalogueEntry& entry, std::vector<Mono>& channels, const std::string& path, std::string& error,
    std::string& report) {
    std::vector<Mono*> targets;
    for (Mono& c : channels) targets.push_back(&c);
    const LoudnessMeasure measure =
        entry.category == SoundCategory::Effect ? LoudnessMeasure::MomentaryMax : LoudnessMeasure::Integrated;
    NormaliseLoudness(targets, FileLoudness(entry), measure, kPeakCeilingDb, entry.loop);
    std::vector<const Mono*> view(channels.size());
    std::transform(channels.begin(), channels.end(), view.begin(), [](const Mono& c) { return &c; });
    char line[200];
    std::snprintf(line, sizeof line, "%-15s %7.2f s  %d ch  loudness %6.1f LUFS (aim %6.1f)  peak %5.1f dB",
        entry.name.c_str(), double(channels[0].size()) / kSampleRate, int(channels.size()),
        MeasureLoudness(view, measure), FileLoudness(entry), PeakDb(view));
    report = line;
    if (path.size() > 4 && path.substr(path.size() - 4) == ".wav") {
        if (!WriteFileAtomically(path, EncodeWav16(channels[0]))) {
            error = "cannot write " + path;
            return false;
        }
        return true;
    }
    const uint32_t serial = uint32_t(HashName(entry.name));
    Bytes ogg;
    // The encoder may overshoot the peaks a little; lower the level until the decoded stream stays clear of clipping.
    for (int attempt = 0;; ++attempt) {
        if (!EncodeOggVorbis(view, serial, 0.4f, ogg)) {
            error = "encoding failed";
            return false;
        }
        float peak = 0.0f;
        size_t frames = 0;
        if (!DecodeOggPeak(ogg, peak, frames)) {
            error = "cannot decode what was encoded";
            return false;
        }
        if (peak < 0.97f) {
            std::snprintf(
                line, sizeof line, "  decoded peak %5.1f dB  encodings %d", 20.0 * std::log10(peak), attempt + 1);
            report += line;
            break;
        }
        if (attempt == 4) {
            error = "peaks stay too high";
            return false;
        }
        for (Mono& c : channels)
            for (float& s : c) s *= 0.95f / peak;
    }
    if (!WriteFileAtomically(path, ogg)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool MakeSound(const CatalogueEntry& entry, const std::map<std::string, std::string>& texts, const std::string& folder,
    std::string& error, std::string& report) {
    std::vector<Mono> channels;
    if (!RenderSound(entry, texts, channels, error)) return false;
    return WriteSound(entry, channels, folder + "/" + entry.file, error, report);
}

// --voice PITCH IN.wav OUT.ogg: another voice's line made the way the storyteller's are (see Narrator.h).
int ProcessVoiceFile(double pitch, const std::string& in, const std::string& out) {
    Mono spoken;
    int rate = 0;
    if (!ReadSpokenWav(in, spoken, rate)) {
        std::fprintf(stderr, "datagen_sounds: %s is no 16-bit mono WAV file\n", in.c_str());
        return 1;
    }
    CatalogueEntry voice = SoundCatalogue().back();
    for (const CatalogueEntry& e : SoundCatalogue())
        if (e.category == SoundCategory::Voice) voice = e;
    std::vector<Mono> channels = {ProcessSpeech(spoken, rate, pitch)};
    std::string error, report;
    if (!WriteSound(voice, channels, out, error, report)) {
        std::fprintf(stderr, "datagen_sounds: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--voice") return ProcessVoiceFile(std::atof(argv[2]), argv[3], argv[4]);
    const bool printReport = argc > 1 && std::string(argv[1]) == "--report";
    if (printReport) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: datagen_sounds [--report] OUTPUT_FOLDER NARRATION_TSV [NAME...]\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::map<std::string, std::string> texts;
    if (!ReadNarrationTexts(argv[2], texts)) {
        std::fprintf(stderr, "datagen_sounds: cannot read the narration texts %s\n", argv[2]);
        return 1;
    }
    const std::string textFolder = std::filesystem::path(argv[2]).parent_path().string();
    const std::string lexicon = (textFolder.empty() ? std::string(".") : textFolder) + "/narration-lexicon.tsv";
    if (!ReadPronunciations(lexicon)) {
        std::fprintf(stderr, "datagen_sounds: cannot read the pronunciations %s\n", lexicon.c_str());
        return 1;
    }
    std::vector<const CatalogueEntry*> jobs;
    for (const CatalogueEntry& e : SoundCatalogue()) {
        bool wanted = argc == 3;
        for (int i = 3; i < argc; ++i) wanted = wanted || e.name == argv[i];
        if (wanted) jobs.push_back(&e);
    }
    std::stable_sort(jobs.begin(), jobs.end(), [](auto* a, auto* b) { return Cost(*a) > Cost(*b); });

    std::atomic<size_t> next{0};
    std::mutex reportLock;
    std::vector<std::string> failures;
    std::vector<std::string> reports(jobs.size());
    auto work = [&]() {
        for (size_t i; (i = next++) < jobs.size();) {
            std::string error;
            if (!MakeSound(*jobs[i], texts, folder, error, reports[i])) {
                std::lock_guard<std::mutex> hold(reportLock);
                failures.push_back(jobs[i]->name + ": " + error);
            }
        }
    };
    const unsigned threads =
        std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), unsigned(jobs.size())));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
    if (printReport)
        for (const std::string& r : reports) std::printf("%s\n", r.c_str());
    for (const std::string& f : failures) std::fprintf(stderr, "datagen_sounds: %s\n", f.c_str());
    return failures.empty() ? 0 : 1;
}
