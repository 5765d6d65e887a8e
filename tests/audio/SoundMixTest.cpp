// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The game's mix as a player hears it: every sound of the data set is played the way the game plays it
// (its file, its registration kind, the volume its caller passes) on OpenAL's loopback device in stereo,
// and the loudness of what was rendered is measured as the loudness standard does (ITU-R BS.1770:
// K-weighting, 400 ms blocks, gating). At 100 % of both sliders the music is heard at -20 LUFS, the
// storyteller at -18 and the music under him at -23; each effect, measured by its loudest 100 ms, within
// 2 LU of its family's level, and every feedback sound under every reward.

#include "app/SoundManager.h"
#include "app/SoundOps.h"
#include "game/GameSoundTable.h"
#include "support/LoopbackSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string kGameFolder = SERAVIN_BINARY_DIR "/game";

// K-weighted power per frame of interleaved samples, summed over the channels, as running sums.
std::vector<double> WeightedEnergy(const std::vector<float>& samples, int channels, size_t from, size_t to) {
    const double rate = LoopbackSound::kRate, pi = 3.14159265358979323846;
    double k = std::tan(pi * 1681.974450955533 / rate), q = 0.7071752369554193;
    const double vh = std::pow(10.0, 3.99984385397 / 20.0), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    const double b0 = (vh + vb * k / q + k * k) / a0, b1 = 2.0 * (k * k - vh) / a0, b2 = (vh - vb * k / q + k * k) / a0;
    const double a1 = 2.0 * (k * k - 1.0) / a0, a2 = (1.0 - k / q + k * k) / a0;
    k = std::tan(pi * 38.13547087613982 / rate);
    q = 0.5003270373253953;
    a0 = 1.0 + k / q + k * k;
    const double c1 = 2.0 * (k * k - 1.0) / a0, c2 = (1.0 - k / q + k * k) / a0;
    std::vector<double> sum(to - from + 1, 0.0);
    for (int c = 0; c < channels; ++c) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0, z1 = 0, z2 = 0, running = 0;
        for (size_t n = from; n < to; ++n) {
            const double x = samples[n * size_t(channels) + size_t(c)];
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            const double z = y - 2.0 * y1 + y2 - c1 * z1 - c2 * z2;
            x2 = x1, x1 = x, y2 = y1, y1 = y, z2 = z1, z1 = z;
            running += z * z;
            sum[n - from + 1] += running;
        }
    }
    return sum;
}

double Lufs(double power) { return power > 0.0 ? -0.691 + 10.0 * std::log10(power) : -200.0; }

enum class Measure { Integrated, Loudest100ms };

// Loudness of the frames [from, to) of the rendered output.
double Loudness(const LoopbackSound& audio, size_t from, size_t to, Measure measure) {
    const std::vector<double> energy = WeightedEnergy(audio.Samples(), audio.Channels(), from, to);
    const size_t frames = to - from, rate = LoopbackSound::kRate;
    const size_t block = measure == Measure::Integrated ? rate * 4 / 10 : rate / 10;
    const size_t step = measure == Measure::Integrated ? rate / 10 : rate / 100;
    std::vector<double> powers;
    for (size_t start = 0; start == 0 || start + block <= frames; start += step)
        powers.push_back((energy[std::min(frames, start + block)] - energy[start]) / double(block));
    if (measure == Measure::Loudest100ms) return Lufs(*std::max_element(powers.begin(), powers.end()));
    double gate = std::pow(10.0, (-70.0 + 0.691) / 10.0);
    for (int pass = 0;; ++pass) {
        double sum = 0.0;
        int counted = 0;
        for (double p : powers)
            if (p > gate) sum += p, ++counted;
        if (counted == 0) return -200.0;
        if (pass == 1) return Lufs(sum / counted);
        gate = sum / counted / 10.0;  // the relative gate, 10 LU under the mean of the blocks heard
    }
}

enum class Family { Interface, Feedback, Board, Magic, Reward, Music, SceneMusic, Voice };

// The plan, as the sound designer wrote it down: where each family sits in the game.
double Target(Family f) {
    switch (f) {
    case Family::Interface: return -24.0;
    case Family::Feedback: return -25.0;
    case Family::Board: return -21.0;
    case Family::Magic: return -19.0;
    case Family::Reward: return -20.0;
    case Family::Music: return -20.0;
    case Family::SceneMusic: return -23.0;
    case Family::Voice: return -18.0;
    }
    return 0.0;
}

Family FamilyOf(const std::string& name) {
    static const std::map<std::string, Family> table = [] {
        std::map<std::string, Family> t;
        for (const char* n : {"guiclick", "guimouseover", "guimove", "guicourt", "guilong", "guistartplay", "tuto"})
            t[n] = Family::Interface;
        for (const char* n :
            {"clickfail", "wrongclick", "locked", "nomoremoves", "moneyloss", "hint", "fall", "warning", "swapno"})
            t[n] = Family::Feedback;
        for (const char* n : {"match", "match4", "matchauto", "matchauto2", "matchauto3", "matchauto4", "combo",
                 "crack", "break1", "chaine", "exploplank", "exploterre", "exploglace"})
            t[n] = Family::Board;
        for (const char* n : {"explo1", "explo2", "fusee", "sortlaunch", "electric", "fusionsort", "thunder"})
            t[n] = Family::Magic;
        for (const char* n : {"money", "wordfound", "objappear", "statuette", "freeluminos", "newshopitems", "achieve",
                 "excellent", "endgame", "timesup", "layout"})
            t[n] = Family::Reward;
        for (const char* n : {"musichidden", "musicswap", "musicswap2", "musicchallenge", "musicmap", "intro"})
            t[n] = Family::Music;
        return t;
    }();
    const auto found = table.find(name);
    EXPECT_NE(found, table.end()) << name << " belongs to no family of the plan";
    return found == table.end() ? Family::Reward : found->second;
}

// The volume the game's caller passes for a sound (most effects 0.5).
float PlayVolume(const std::string& name) {
    if (name == "achieve") return 1.0f;                     // the trophy notice
    if (name == "guimove" || name == "intro") return 0.4f;  // the dialogs' whoosh, the title splash's jingle
    return 0.5f;
}

struct Heard {
    std::string name;
    Family family;
    double lufs;
};

class SoundMixTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kGameFolder + "/data/sounds/musicmap.ogg"))
            GTEST_SKIP() << "no generated sounds (build the sounds_data target)";
        ASSERT_TRUE(audio.Ready()) << "OpenAL offers no loopback device";
        gSoundManager = &sound;
    }
    void TearDown() override { gSoundManager = nullptr; }

    // Plays the sound as the game does, renders it (music for at most `musicSeconds`) and measures it.
    void Listen(const std::string& name, const std::string& file, int kind, Family family, double seconds) {
        ASSERT_TRUE(sound.RegisterSound(kGameFolder + "/" + file, name, kind, 1)) << name;
        const size_t from = static_cast<size_t>(audio.Now() * LoopbackSound::kRate + 0.5);
        const bool music = family == Family::Music || family == Family::SceneMusic;
        if (name == "intro") {
            sound.Play(name, false, PlayVolume(name));
        } else if (music) {
            PlayMusic(name, kMusicPlayVolume, false);
        } else if (name == "warning") {
            PlaySound(name, true, PlayVolume(name));  // the clock ticks in a loop
        } else {
            PlaySound(name, false, family == Family::Voice ? kVoicePlayVolume : PlayVolume(name));
        }
        audio.Run(seconds);
        const size_t to = static_cast<size_t>(audio.Now() * LoopbackSound::kRate + 0.5);
        sound.UnregisterSound(name);
        audio.Run(0.05);  // let the end fade out before the next sound
        const bool effect = !music && family != Family::Voice;
        heard.push_back(
            {name, family, Loudness(audio, from, to, effect ? Measure::Loudest100ms : Measure::Integrated)});
    }

    LoopbackSound audio{2};
    SoundManager& sound = audio.Manager();
    std::vector<Heard> heard;
};

}  // namespace

TEST_F(SoundMixTest, EveryFamilyPlaysAtItsPlannedLoudness) {
    for (const GameSound& s : kGameSounds) {
        const Family family = FamilyOf(s.name);
        const bool loop = family == Family::Music && std::string(s.name) != "intro";
        Listen(s.name, s.file, s.kind, family, loop ? 30.0 : 4.0);
    }
    // The cut scenes' own sounds, registered by the intro and the ending.
    Listen("thunder", "data/sounds/thunder.ogg", 3, Family::Magic, 4.0);
    Listen("musicintro", "data/sounds/musicintro.ogg", 2, Family::SceneMusic, 82.0);
    Listen("musicend", "data/sounds/musicend.ogg", 2, Family::SceneMusic, 34.0);
    for (int i = 0; i < 8; ++i)
        Listen("speakintro" + std::to_string(i), "data/sounds/speak-intro" + std::to_string(i) + ".ogg", 3,
            Family::Voice, 9.0);
    for (int i = 0; i < 3; ++i)
        Listen("speakending" + std::to_string(i), "data/sounds/speak-ending" + std::to_string(i) + ".ogg", 3,
            Family::Voice, 12.0);

    double loudestFeedback = -200.0, quietestReward = 0.0;
    for (const Heard& h : heard) {
        // Music within 1 LU; speech within 1.5 (a line whose peaks stand far above its words is not pressed
        // up to its level); an effect, by its loudest moment, within its family's 2 LU.
        const bool music = h.family == Family::Music || h.family == Family::SceneMusic;
        const double tolerance = music ? 1.0 : h.family == Family::Voice ? 1.5 : 2.0;
        EXPECT_NEAR(h.lufs, Target(h.family), tolerance) << h.name;
        std::printf("%-15s %6.1f LUFS (plan %6.1f)\n", h.name.c_str(), h.lufs, Target(h.family));
        if (h.family == Family::Feedback) loudestFeedback = std::max(loudestFeedback, h.lufs);
        if (h.family == Family::Reward) quietestReward = std::min(quietestReward, h.lufs);
    }
    EXPECT_LT(loudestFeedback, quietestReward) << "a feedback sound is as loud as a reward";
}
