// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The generated sounds in the build's game folder: every file the game and its intro and ending load is there,
// decodes, has the expected format, length and level, and the loops join without a seam. The generator is run
// again on a few sounds to show that the same sources give the same bytes.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A compile-time path: the build passes the folder in as a string literal, so the tests look there
// whatever directory they are started from.
const std::string kSoundDir = SERAVIN_BINARY_DIR "/game/data/sounds";

enum class Kind { Effect, Loop, Music, Voice };

// One row of the table. `name` also becomes the googletest case name, so it must be unique and
// free of dashes and dots. The pointers are not owned and refer to string literals. A null `file`
// means the name plus ".ogg".
struct ExpectedSound {
    const char* name;
    const char* file;
    Kind kind;
    double minSeconds, maxSeconds;
};

// Every sound the game registers, with the length its moment allows. A voice must be over before its subtitle
// fades: the intro shows its subtitles for 7, 9, 7, 5, 7, 6, 7 and 9 s, the ending for 5, 5 and 12 s.
const std::vector<ExpectedSound>& Expected() {
    // Built on the first call and shared by later ones, so each test works from the same list.
    static const std::vector<ExpectedSound> list = [] {
        std::vector<ExpectedSound> l = {
            {"musichidden", "musichidden.ogg", Kind::Loop, 60, 120},
            {"musicswap", "musicswap.ogg", Kind::Loop, 60, 120},
            {"musicswap2", "musicswap2.ogg", Kind::Loop, 60, 120},
            {"musicchallenge", "musicchallenge.ogg", Kind::Loop, 60, 120},
            {"musicmap", "musicmap.ogg", Kind::Loop, 60, 120},
            {"intro", "intro.ogg", Kind::Music, 3, 8},
            {"musicintro", "musicintro.ogg", Kind::Music, 75, 90},
            {"musicend", "musicend.ogg", Kind::Music, 28, 40},
            {"warning", "warning.wav", Kind::Loop, 0.5, 3},
            {"fall", "item_fall.ogg", Kind::Effect, 0.03, 0.3},
        };
        for (const char* name : {"guiclick", "guimouseover", "clickfail", "objappear", "newshopitems", "crack",
                 "exploplank", "exploterre", "fusionsort", "fusee", "explo1", "explo2", "statuette", "combo",
                 "matchauto", "matchauto2", "matchauto3", "matchauto4", "hint", "money", "moneyloss", "wrongclick",
                 "wordfound", "guicourt", "guilong", "achieve", "break1", "chaine", "guimove", "guistartplay", "layout",
                 "locked", "match", "match4", "nomoremoves", "electric", "sortlaunch", "endgame", "timesup",
                 "freeluminos", "exploglace", "tuto", "excellent", "thunder", "swapno"}) {
            l.push_back({name, nullptr, Kind::Effect, 0.03, 5});
        }
        // The subtitle times become the upper length limits, index for index: voice 3 of the
        // intro, speak-intro3.ogg, must last between 1 and 5 s. Keep these arrays in step with the
        // file and name arrays.
        const double introShown[] = {7, 9, 7, 5, 7, 6, 7, 9}, endingShown[] = {5, 5, 12};
        static const char* introFiles[] = {"speak-intro0.ogg", "speak-intro1.ogg", "speak-intro2.ogg",
            "speak-intro3.ogg", "speak-intro4.ogg", "speak-intro5.ogg", "speak-intro6.ogg", "speak-intro7.ogg"};
        static const char* introNames[] = {"speakintro0", "speakintro1", "speakintro2", "speakintro3", "speakintro4",
            "speakintro5", "speakintro6", "speakintro7"};
        for (int i = 0; i < 8; ++i) l.push_back({introNames[i], introFiles[i], Kind::Voice, 1.0, introShown[i]});
        static const char* endingFiles[] = {"speak-ending0.ogg", "speak-ending1.ogg", "speak-ending2.ogg"};
        static const char* endingNames[] = {"speakending0", "speakending1", "speakending2"};
        for (int i = 0; i < 3; ++i) l.push_back({endingNames[i], endingFiles[i], Kind::Voice, 1.0, endingShown[i]});
        return l;
    }();
    return list;
}

// "match" gives match.ogg, while "fall" has its own file name and gives item_fall.ogg.
std::string FileOf(const ExpectedSound& s) { return s.file ? s.file : std::string(s.name) + ".ogg"; }

// Googletest finds this by argument-dependent lookup; without it a parameter would be shown as the
// raw bytes of the struct, pointers included.
void PrintTo(const ExpectedSound& s, std::ostream* os) { *os << s.name; }

std::vector<ExpectedSound> Loops() {
    std::vector<ExpectedSound> loops;
    for (const ExpectedSound& s : Expected())
        if (s.kind == Kind::Loop) loops.push_back(s);
    return loops;
}

// Samples are held per channel, as channels[c][n], so a check can walk one channel without
// striding over the other.
struct Decoded {
    // Must start zeroed: libsndfile expects the format field to be 0 when it opens a file for
    // reading.
    SF_INFO info{};
    std::vector<std::vector<float>> channels;
    // Frames count one sample per channel, so stereo does not double the length. Only meaningful
    // after Decode has succeeded.
    double Seconds() const { return double(info.frames) / info.samplerate; }
};

// Returns false if the file cannot be opened or yields fewer frames than its header promises.
// `channels` is filled only on success, so callers must stop on false before indexing it.
bool Decode(const std::string& path, Decoded& out) {
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &out.info);
    if (!file) return false;
    std::vector<float> interleaved(size_t(out.info.frames) * size_t(out.info.channels));
    const sf_count_t read = sf_readf_float(file, interleaved.data(), out.info.frames);
    sf_close(file);
    if (read != out.info.frames) return false;
    out.channels.assign(size_t(out.info.channels), std::vector<float>(size_t(out.info.frames)));
    // Splits the interleaved samples: in stereo, frame 5 of channel 1 comes from index 5 * 2 + 1 =
    // 11.
    for (size_t n = 0; n < size_t(out.info.frames); ++n)
        for (size_t c = 0; c < out.channels.size(); ++c) out.channels[c][n] = interleaved[n * out.channels.size() + c];
    return true;
}

// Level of the half-open range [from, to) in dB relative to full scale: a constant 0.1 gives -20.
// The tiny addend keeps digital silence at a finite -200 instead of minus infinity.
double RmsDb(const std::vector<float>& x, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t n = from; n < to; ++n) sum += double(x[n]) * x[n];
    return 10.0 * std::log10(sum / double(std::max<size_t>(1, to - from)) + 1e-20);
}

// Loudness as the ear gets it, roughly: the mean power of the 50 ms blocks within 30 dB of the loudest.
double GatedLoudnessDb(const Decoded& d) {
    // At 44100 Hz a block is 2205 samples. The last one may be shorter and is divided by its own
    // size, so it is not understated.
    const size_t block = size_t(d.info.samplerate / 20);
    std::vector<double> power;
    for (size_t b = 0; b * block < d.channels[0].size(); ++b) {
        double p = 0.0;
        const size_t end = std::min(d.channels[0].size(), (b + 1) * block);
        for (const auto& c : d.channels)
            for (size_t n = b * block; n < end; ++n) p += double(c[n]) * c[n];
        // Averaged over the channels as well, so the same signal reads equally loud in mono and in
        // stereo.
        power.push_back(p / double((end - b * block) * d.channels.size()));
    }
    // Needs at least one block, so the sound must hold at least one sample.
    const double loudest = *std::max_element(power.begin(), power.end());
    double sum = 0.0;
    int count = 0;
    // 30 dB is a factor of 1000 in power. Blocks of 0.1, 0.02 and 0.00001 put the gate at 0.0001:
    // the first two count, their mean is 0.06, and the result is about -12.2 dB. The loudest block
    // passes its own gate, so count is at least 1.
    for (double p : power)
        if (p >= loudest * 1e-3) {
            sum += p;
            ++count;
        }
    return 10.0 * std::log10(sum / count);
}

class SoundFiles : public testing::TestWithParam<ExpectedSound> {};

TEST_P(SoundFiles, DecodesWithTheExpectedFormatLengthAndLevel) {
    const ExpectedSound& s = GetParam();
    Decoded d;
    // Fatal on purpose: the checks below index the channels, which a failed decode leaves empty.
    ASSERT_TRUE(Decode(kSoundDir + "/" + FileOf(s), d)) << FileOf(s) << ": " << sf_strerror(nullptr);
    EXPECT_EQ(d.info.samplerate, 44100);
    if (FileOf(s).ends_with(".wav")) EXPECT_EQ(d.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    else EXPECT_EQ(d.info.format, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    // Loops count as music only when they are Ogg files, which leaves warning.wav among the mono
    // sounds with the effects and voices.
    const bool music = s.kind == Kind::Music || (s.kind == Kind::Loop && FileOf(s).ends_with(".ogg"));
    EXPECT_EQ(d.info.channels, music ? 2 : 1);
    EXPECT_GE(d.Seconds(), s.minSeconds);
    EXPECT_LE(d.Seconds(), s.maxSeconds);

    // Measured after decoding, since a lossy codec can overshoot the level it was given.
    float peak = 0.0f;
    for (const auto& c : d.channels)
        for (float v : c) peak = std::max(peak, std::fabs(v));
    EXPECT_LT(peak, 0.99f) << "clips";
    EXPECT_GT(GatedLoudnessDb(d), -35.0) << "nearly silent";
    // A sound starts from silence, or it clicks when played (the codec leaves a little noise on the first sample).
    if (s.kind != Kind::Loop) {
        for (const auto& c : d.channels) EXPECT_LT(std::fabs(c[0]), 0.05f);
    }
}

// The case names use `name`, not the file: googletest accepts only letters, digits and underscores
// there, and "speak-intro0.ogg" has a dash and a dot.
INSTANTIATE_TEST_SUITE_P(Generated, SoundFiles, testing::ValuesIn(Expected()),
    [](const testing::TestParamInfo<ExpectedSound>& info) { return std::string(info.param.name); });

class LoopFiles : public testing::TestWithParam<ExpectedSound> {};

TEST_P(LoopFiles, RunFromTheirEndIntoTheirStartWithoutAJumpOrGap) {
    const ExpectedSound& s = GetParam();
    Decoded d;
    ASSERT_TRUE(Decode(kSoundDir + "/" + FileOf(s), d));
    for (const auto& x : d.channels) {
        const size_t n = x.size();
        // Keeps n - 1 below from wrapping round and gives the percentile enough steps to mean
        // something.
        ASSERT_GT(n, 1000u);
        // The step across the seam is no larger than the steps the sound takes anywhere else, nearly.
        std::vector<float> steps(n - 1);
        for (size_t i = 1; i < n; ++i) steps[i - 1] = std::fabs(x[i] - x[i - 1]);
        // Puts the 99.9th percentile in its place without a full sort. A 60 s loop has 2645999
        // steps and 2645 of them lie beyond this position, so a few sharp attacks in the music do
        // not loosen the limit for the seam.
        std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 999 / 1000), steps.end());
        const float usualLargeStep = steps[steps.size() * 999 / 1000];
        // The 0.002 floor keeps a very smooth or quiet loop from failing over a step that small.
        EXPECT_LE(std::fabs(x[0] - x[n - 1]), std::max(usualLargeStep, 0.002f)) << "jump at the seam";
        if (d.info.channels == 2) {
            // No gap: the music still plays in the last and the first tenth of a second.
            const size_t window = 4410;
            // Taken over both channels together, while the two checks below look at one channel,
            // so each side must keep playing within 20 dB of the whole.
            const double loudness = GatedLoudnessDb(d);
            EXPECT_GT(RmsDb(x, n - window, n), loudness - 20.0) << "fades out before the seam";
            EXPECT_GT(RmsDb(x, 0, window), loudness - 20.0) << "fades in after the seam";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Generated, LoopFiles, testing::ValuesIn(Loops()),
    [](const testing::TestParamInfo<ExpectedSound>& info) { return std::string(info.param.name); });

// Comparing the sorted lists catches a missing file and a stray one alike. Sorting is needed
// because a directory is listed in no particular order.
TEST(SoundSet, HoldsExactlyTheGamesSounds) {
    std::vector<std::string> expected, found;
    for (const ExpectedSound& s : Expected()) expected.push_back(FileOf(s));
    ASSERT_TRUE(std::filesystem::is_directory(kSoundDir)) << kSoundDir;
    for (const auto& entry : std::filesystem::directory_iterator(kSoundDir)) found.push_back(entry.path().filename());
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    // 10 listed singly, 45 effects, 8 intro voices and 3 ending voices. Change it whenever a sound
    // is added or removed.
    EXPECT_EQ(expected.size(), 66u);
    EXPECT_EQ(found, expected);
}

TEST(SoundSet, EachCategoryIsBroughtToOneLoudness) {
    // Music and voices each share one loudness, so the game's fixed volumes for them balance. The music under the
    // storyteller is levelled 3 LU under the rest (SoundMixTest checks the whole plan as the game plays it).
    for (Kind kind : {Kind::Voice, Kind::Music}) {
        std::vector<double> levels;
        for (const ExpectedSound& s : Expected()) {
            const bool music = s.kind == Kind::Music || (s.kind == Kind::Loop && FileOf(s).ends_with(".ogg"));
            if (std::string(s.name) == "musicintro" || std::string(s.name) == "musicend") continue;
            // Keeps the music in the music round and the voices in the voice round; effects and
            // warning.wav fall out of both.
            if ((kind == Kind::Music) != music || (kind == Kind::Voice && s.kind != Kind::Voice)) continue;
            Decoded d;
            ASSERT_TRUE(Decode(kSoundDir + "/" + FileOf(s), d));
            levels.push_back(GatedLoudnessDb(d));
        }
        const auto [low, high] = std::minmax_element(levels.begin(), levels.end());
        // The limit is on the spread, not on a target: levels of -20, -18 and -17.6 dB differ by
        // 2.4 and pass.
        EXPECT_LT(*high - *low, 2.5) << (kind == Kind::Music ? "music" : "voices");
    }
}

TEST(SoundSet, NarrationHasEverySubtitleOnOneShortLine) {
    std::ifstream in(SERAVIN_SOURCE_DIR "/tools/datagen/texts/narration.tsv");
    ASSERT_TRUE(in);
    std::map<std::string, std::string> texts;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        // Only the first tab separates code from text; a further one stays in the text and fails
        // the character check below.
        const size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        texts[line.substr(0, tab)] = line.substr(tab + 1);
    }
    std::vector<std::string> codes;
    for (int n = 1; n <= 8; ++n)
        for (int part = 1; part <= 2; ++part)
            codes.push_back("introtxt" + std::to_string(n) + "_" + std::to_string(part));
    for (int n = 1; n <= 3; ++n)
        for (int part = 1; part <= 2; ++part)
            codes.push_back("endingtxt" + std::to_string(n) + "_" + std::to_string(part));
    for (const std::string& code : codes) {
        ASSERT_EQ(texts.count(code), 1u) << code;
        // The assertion above has shown that the code exists, so operator[] inserts nothing and
        // the final size comparison stays valid.
        const std::string& text = texts[code];
        EXPECT_FALSE(text.empty()) << code;
        EXPECT_LT(text.size(), 70u) << code << ": a subtitle line must fit the screen";
        // Printable ASCII has the same bytes in UTF-8 and Latin-1, so accents, tabs and carriage
        // returns are refused. The unsigned type makes bytes above 127 compare as large values,
        // not negative ones.
        for (unsigned char c : text) EXPECT_TRUE(c >= 32 && c < 127) << code << ": the language file is Latin-1";
    }
    // With the 22 codes found above, equal sizes mean the table holds no others.
    EXPECT_EQ(texts.size(), codes.size());
}

// Zero crossings per second over the part of a sound within 20 dB of its peak: for a chime, twice its pitch.
double CrossingsPerSecond(const std::vector<float>& x) {
    float peak = 0.0f;
    for (float v : x) peak = std::max(peak, std::fabs(v));
    // Trims the faded tail, where codec noise would add crossings. A silent sound has peak 0, is
    // not trimmed and gives 0.
    size_t end = x.size();
    while (end > 0 && std::fabs(x[end - 1]) < peak * 0.1f) --end;
    int crossings = 0;
    for (size_t n = 1; n < end; ++n) crossings += (x[n - 1] < 0.0f) != (x[n] < 0.0f);
    // Assumes 44100 Hz. A 440 Hz tone crosses zero twice a cycle and gives about 880.
    return crossings * 44100.0 / double(std::max<size_t>(end, 1));
}

TEST(SoundSet, CascadeChimesClimbWithEachCascade) {
    double previous = 0.0;
    for (const char* file : {"matchauto.ogg", "matchauto2.ogg", "matchauto3.ogg", "matchauto4.ogg"}) {
        Decoded d;
        ASSERT_TRUE(Decode(kSoundDir + "/" + file, d));
        const double rate = CrossingsPerSecond(d.channels[0]);
        // Each chime must beat the last by 5 %, a little less than a semitone: after 1000 the next
        // needs more than 1050. The first only has to be above 0.
        EXPECT_GT(rate, previous * 1.05) << file << " is not higher than the cascade before it";
        previous = rate;
    }
}

// Median pitch of the voiced 40 ms frames, by autocorrelation on the sound taken down to 11 kHz.
double MedianPitchHz(const std::vector<float>& x) {
    std::vector<float> low(x.size() / 4);
    // Averaging each four samples also softens the high frequencies that would otherwise fold down
    // into the range searched.
    for (size_t i = 0; i < low.size(); ++i) low[i] = (x[4 * i] + x[4 * i + 1] + x[4 * i + 2] + x[4 * i + 3]) * 0.25f;
    // In samples at 11025 Hz: a window of 441, and lags from 36 (about 306 Hz) to 183 (about 60
    // Hz).
    const int rate = 44100 / 4, window = rate / 25, shortest = rate / 300, longest = rate / 60;
    std::vector<double> pitches;
    // Each frame also reads up to `longest` samples past its window, hence the sum in the bound.
    // Frames overlap by half.
    for (size_t start = 0; start + size_t(window + longest) < low.size(); start += size_t(window / 2)) {
        // The starting score doubles as the voicing threshold: a frame where no lag correlates
        // above 0.6 keeps bestLag at 0 and is left out.
        double bestScore = 0.6, energy = 0.0;
        int bestLag = 0;
        for (int i = 0; i < window; ++i) energy += double(low[start + i]) * low[start + i];
        if (energy / window < 1e-5) continue;
        for (int lag = shortest; lag <= longest; ++lag) {
            double c = 0.0, e1 = 0.0, e2 = 0.0;
            for (int i = 0; i < window; ++i) {
                c += double(low[start + i]) * low[start + i + lag];
                e1 += double(low[start + i]) * low[start + i];
                e2 += double(low[start + i + lag]) * low[start + i + lag];
            }
            // Dividing by both energies makes the score independent of loudness, with 1 for a
            // perfect repeat.
            const double score = c / std::sqrt(e1 * e2 + 1e-20);
            // Strictly greater, so on a tie the shorter lag, and with it the higher pitch, wins.
            if (score > bestScore) {
                bestScore = score;
                bestLag = lag;
            }
        }
        // A best lag of 100 gives 110.25 Hz.
        if (bestLag) pitches.push_back(double(rate) / bestLag);
    }
    // No voiced frame at all returns 0, which fails the storyteller test's lower limit.
    if (pitches.empty()) return 0.0;
    std::nth_element(pitches.begin(), pitches.begin() + long(pitches.size() / 2), pitches.end());
    return pitches[pitches.size() / 2];
}

TEST(SoundSet, TheStorytellerSpeaksLow) {
    // Mostly voiced speech at a man's pitch, far below the synthesizer voice's own (about 167 Hz).
    for (const ExpectedSound& s : Expected()) {
        if (s.kind != Kind::Voice) continue;
        Decoded d;
        ASSERT_TRUE(Decode(kSoundDir + "/" + FileOf(s), d));
        const double pitch = MedianPitchHz(d.channels[0]);
        // Pitches come from whole lags, so these limits accept median lags from 96 (114.8 Hz) to
        // 157 (70.2 Hz).
        EXPECT_GT(pitch, 70.0) << s.name;
        EXPECT_LT(pitch, 115.0) << s.name;
    }
}

// A file that cannot be opened gives an empty vector, not an error, so callers must check for
// that.
std::vector<char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

TEST(SoundSet, TheSameSourcesGiveTheSameBytes) {
    const std::string generator = SERAVIN_DATA_BINARY_DIR "/tools/datagen/sounds/datagen_sounds";
    ASSERT_TRUE(std::filesystem::exists(generator)) << generator;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path again =
        std::filesystem::temp_directory_path() / ("seravin-sounds-again-" + std::to_string(::getpid()));
    std::filesystem::remove_all(again);
    std::filesystem::create_directories(again);
    // The variable is set for the generator alone, so a leak report in a sanitizer build cannot
    // turn its exit status into a failure. The quotes keep paths with spaces whole. The last
    // arguments are sound names, not file names: speakending0 writes speak-ending0.ogg.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + generator + "' '" + again.string() + "' '" +
        SERAVIN_SOURCE_DIR "/tools/datagen/texts/narration.tsv' match warning speakending0 intro";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* file : {"match.ogg", "warning.wav", "speak-ending0.ogg", "intro.ogg"}) {
        const std::vector<char> built = ReadBytes(kSoundDir + "/" + file), remade = ReadBytes((again / file).string());
        // Two unreadable files would compare equal below, so the new one must have content.
        EXPECT_FALSE(remade.empty()) << file;
        EXPECT_TRUE(built == remade) << file << " differs when made again";
    }
    std::filesystem::remove_all(again);
}

}  // namespace
