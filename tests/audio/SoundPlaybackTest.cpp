// The sound manager heard from the outside: OpenAL's output goes to a WAV file and the tones of the test
// sounds are looked for in it. Times in the capture follow the wall clock from the moment the device
// opened, so each check looks at a window a little inside the stretch it is about.

#include "SoundTestSupport.h"
#include "app/SoundManager.h"
#include "app/SoundOps.h"
#include "support/WaveCapture.h"

#include <algorithm>

using namespace soundtest;
using Clock = std::chrono::steady_clock;

namespace {

constexpr float kHeard = 0.08f;   // a tone at amplitude 0.5 gives about 0.5
constexpr float kSilent = 0.02f;

struct Capture {
    std::vector<float> samples;
    int rate = 0;
    float Tone(double hz, double from, double to) const { return WaveCapture::ToneLevel(samples, rate, hz, from, to); }
    float Rms(double from, double to) const { return WaveCapture::Rms(samples, rate, from, to); }
};

void ReadCapture(const WaveCapture& wave, Capture& out) {
    ASSERT_TRUE(wave.Read(out.samples, out.rate)) << "no capture written";
    ASSERT_GT(out.rate, 0);
}

}  // namespace

TEST(SoundPlayback, EffectsPlayFromWavAndOggFilesWhateverTheirName) {
    if (!InFreshProcess()) return;
    ScratchFolder folder;
    ASSERT_TRUE(WriteToneFile(folder.File("beep.wav"), kWav, {{440, 0.3}}));
    ASSERT_TRUE(WriteToneFile(folder.File("beep.ogg"), kOgg, {{660, 0.3}}));
    ASSERT_TRUE(WriteToneFile(folder.File("really-a-wav.ogg"), kWav, {{880, 0.3}}));

    WaveCapture wave("effects");
    double played[3] = {};
    {
        SoundManager sound;
        Clock::time_point start = Clock::now();
        ASSERT_TRUE(sound.HasDevice());
        ASSERT_TRUE(sound.RegisterSound(folder.File("beep.wav"), "wav", 3, 1));
        ASSERT_TRUE(sound.RegisterSound(folder.File("beep.ogg"), "ogg", 3, 1));
        ASSERT_TRUE(sound.RegisterSound(folder.File("really-a-wav.ogg"), "mislabelled", 3, 1));
        auto tick = [&] { sound.Update(); };
        Pump(0.2, tick);
        const char* names[3] = {"wav", "ogg", "mislabelled"};
        for (int i = 0; i < 3; ++i) {
            played[i] = Since(start);
            sound.Play(names[i], false, 1.0f);
            Pump(0.45, tick);
        }
    }
    Capture c;
    ReadCapture(wave, c);
    const double hz[3] = {440, 660, 880};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(hz[i]);
        EXPECT_LT(c.Tone(hz[i], 0.0, played[0] - 0.02), kSilent) << "heard before it was played";
        EXPECT_GT(c.Tone(hz[i], played[i] + 0.05, played[i] + 0.25), kHeard);
        EXPECT_LT(c.Tone(hz[i], played[i] + 0.38, played[i] + 0.44), kSilent) << "longer than the file";
    }
}

// The test sound is 500 Hz for 0.25 s, then 1000 Hz for 0.5 s: a second play 0.35 s after the first
// shows 500 Hz again, and 1000 Hz goes on only if the first play was not cut off.
TEST(SoundPlayback, MultipleEffectOverlapsItselfWhileSingleRestarts) {
    if (!InFreshProcess()) return;
    ScratchFolder folder;
    ASSERT_TRUE(WriteToneFile(folder.File("twotone.wav"), kWav, {{500, 0.25}, {1000, 0.5}}));

    WaveCapture wave("overlap");
    double multiFirst = 0, multiSecond = 0, singleSecond = 0;
    {
        SoundManager sound;
        Clock::time_point start = Clock::now();
        ASSERT_TRUE(sound.RegisterSound(folder.File("twotone.wav"), "multiple", 3, 2));
        ASSERT_TRUE(sound.RegisterSound(folder.File("twotone.wav"), "single", 3, 1));
        auto tick = [&] { sound.Update(); };
        Pump(0.1, tick);
        multiFirst = Since(start);
        sound.Play("multiple");
        Pump(0.35, tick);
        multiSecond = Since(start);
        sound.Play("multiple");
        Pump(0.9, tick);
        sound.Play("single");
        Pump(0.35, tick);
        singleSecond = Since(start);
        sound.Play("single");
        Pump(0.3, tick);
    }
    Capture c;
    ReadCapture(wave, c);
    const double a = multiSecond + 0.04, b = multiSecond + 0.2;
    EXPECT_GT(c.Tone(500, a, b), kHeard) << "second voice";
    EXPECT_GT(c.Tone(1000, a, b), kHeard) << "first voice cut off";
    EXPECT_GT(c.Rms(a, b), 1.25f * c.Rms(multiFirst + 0.04, multiFirst + 0.2)) << "two voices are louder than one";

    const double s = singleSecond + 0.04, t = singleSecond + 0.2;
    EXPECT_GT(c.Tone(1000, singleSecond - 0.08, singleSecond - 0.02), kHeard);
    EXPECT_GT(c.Tone(500, s, t), kHeard) << "restarted from the beginning";
    EXPECT_LT(c.Tone(1000, s, t), kSilent) << "a single effect must not overlap itself";
}

// The music starts with 0.3 s of 500 Hz and goes on at 1000 Hz, so a restart shows as 500 Hz.
TEST(SoundPlayback, PlayingAPlayingMusicAgainLeavesItAloneAndStopMusicRewindsIt) {
    if (!InFreshProcess()) return;
    ScratchFolder folder;
    ASSERT_TRUE(WriteToneFile(folder.File("theme.ogg"), kOgg, {{500, 0.3}, {1000, 2.0}}));

    WaveCapture wave("music");
    double first = 0, again = 0, stopped = 0, restarted = 0;
    {
        SoundManager sound;
        gSoundManager = &sound;
        Clock::time_point start = Clock::now();
        ASSERT_TRUE(sound.RegisterSound(folder.File("theme.ogg"), "theme", 2, 1));
        auto tick = [&] { sound.Update(); };
        Pump(0.1, tick);
        first = Since(start);
        PlayMusic("theme", 0.8f, true);
        Pump(0.6, tick);
        again = Since(start);
        PlayMusic("theme", -1.0f, true);
        EXPECT_EQ(sound.currentMusic, "theme");
        EXPECT_FLOAT_EQ(sound.GetVolume("theme"), 0.8f);
        // Played again every frame, as the time warning does: it goes on as well.
        Pump(0.5, [&] {
            sound.Play("theme", true, -1.0f);
            sound.Update();
        });
        stopped = Since(start);
        StopMusic();
        EXPECT_FALSE(sound.IsPlaying("theme"));
        Pump(0.15, tick);
        restarted = Since(start);
        PlayMusic("theme", -1.0f, true);
        Pump(0.4, tick);
        gSoundManager = nullptr;
    }
    Capture c;
    ReadCapture(wave, c);
    EXPECT_GT(c.Tone(500, first + 0.05, first + 0.25), kHeard);
    EXPECT_LT(c.Tone(500, again + 0.05, again + 0.45), kSilent) << "the music started again";
    EXPECT_GT(c.Tone(1000, again + 0.05, again + 0.45), kHeard);
    EXPECT_LT(c.Rms(stopped + 0.04, stopped + 0.13), kSilent) << "StopMusic left it sounding";
    EXPECT_GT(c.Tone(500, restarted + 0.05, restarted + 0.25), kHeard) << "not started from the beginning";
}

TEST(SoundPlayback, MasterVolumeZeroSilencesAtOnceAndRestoringBringsItBack) {
    if (!InFreshProcess()) return;
    ScratchFolder folder;
    ASSERT_TRUE(WriteToneFile(folder.File("music.wav"), kWav, {{440, 1.0}}));
    ASSERT_TRUE(WriteToneFile(folder.File("long-effect.wav"), kWav, {{880, 2.0}}));

    WaveCapture wave("masters");
    double both = 0, musicMuted = 0, allMuted = 0, restored = 0;
    {
        SoundManager sound;
        Clock::time_point start = Clock::now();
        ASSERT_TRUE(sound.RegisterSound(folder.File("music.wav"), "music", 2, 1));
        ASSERT_TRUE(sound.RegisterSound(folder.File("long-effect.wav"), "effect", 3, 1));
        auto tick = [&] { sound.Update(); };
        Pump(0.05, tick);
        both = Since(start);
        sound.Play("music", true, 0.6f);
        sound.Play("effect", false, 1.0f);
        Pump(0.3, tick);
        musicMuted = Since(start);
        sound.SetMusicVolume(0.0f);
        Pump(0.3, tick);
        allMuted = Since(start);
        sound.SetEffectsVolume(0.0f);
        Pump(0.3, tick);
        restored = Since(start);
        sound.SetMusicVolume(1.0f);
        sound.SetEffectsVolume(1.0f);
        Pump(0.3, tick);
    }
    Capture c;
    ReadCapture(wave, c);
    auto window = [](double t) { return std::pair<double, double>(t + 0.05, t + 0.28); };
    auto [a0, a1] = window(both);
    auto [b0, b1] = window(musicMuted);
    auto [c0, c1] = window(allMuted);
    auto [d0, d1] = window(restored);
    float musicBefore = c.Tone(440, a0, a1);
    EXPECT_GT(musicBefore, kHeard);
    EXPECT_GT(c.Tone(880, a0, a1), kHeard);
    EXPECT_LT(c.Tone(440, b0, b1), kSilent) << "music master 0 left the music sounding";
    EXPECT_GT(c.Tone(880, b0, b1), kHeard) << "music master 0 silenced an effect";
    EXPECT_LT(c.Rms(c0, c1), kSilent) << "both masters 0";
    EXPECT_NEAR(c.Tone(440, d0, d1), musicBefore, 0.25f * musicBefore) << "not back at the music's own volume";
    EXPECT_GT(c.Tone(880, d0, d1), kHeard);
}

// A 1 s file is longer than what one start decodes ahead (4 x 8192 frames, 0.74 s), so hearing it past
// that needs the refills of Update; looping it must leave no hole at the loop point. Left without
// Update the stream runs dry, and Update then carries on with the rest of the file.
TEST(SoundPlayback, StreamRefillsWithUpdateLoopsWithoutGapAndEndsByItself) {
    if (!InFreshProcess()) return;
    ScratchFolder folder;
    ASSERT_TRUE(WriteToneFile(folder.File("tone.ogg"), kOgg, {{440, 1.0}}));

    WaveCapture wave("stream");
    double looped = 0, loopEnd = 0, once = 0, resumed = 0, ended = 0;
    {
        SoundManager sound;
        gSoundManager = &sound;
        Clock::time_point start = Clock::now();
        ASSERT_TRUE(sound.RegisterSound(folder.File("tone.ogg"), "tone", 2, 1));
        auto tick = [&] { sound.Update(); };
        Pump(0.05, tick);
        looped = Since(start);
        sound.Play("tone", true, 1.0f);
        Pump(1.9, tick);
        loopEnd = Since(start);
        sound.Stop("tone");
        Pump(0.2, tick);

        once = Since(start);
        sound.Play("tone", false, 1.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));  // the game stalls: no Update
        resumed = Since(start);
        Pump(0.6, tick);
        ended = Since(start);
        EXPECT_TRUE(sound.IsPlaying("tone")) << "a stream that ended by itself still counts as playing";
        PlayMusic("tone", -1.0f, false);
        Pump(0.3, tick);
        gSoundManager = nullptr;
    }
    Capture c;
    ReadCapture(wave, c);
    for (double t = looped + 0.1; t + 0.05 < loopEnd - 0.05; t += 0.05)
        EXPECT_GT(c.Tone(440, t, t + 0.05), kHeard) << "hole in the looped stream at " << t - looped << " s";
    EXPECT_LT(c.Rms(loopEnd + 0.04, loopEnd + 0.14), kSilent) << "Stop left it sounding";

    EXPECT_GT(c.Tone(440, once + 0.1, once + 0.6), kHeard);
    EXPECT_LT(c.Tone(440, once + 0.85, resumed - 0.01), kSilent) << "more than the queued buffers played without Update";
    EXPECT_GT(c.Tone(440, resumed + 0.04, resumed + 0.2), kHeard) << "not restarted after running dry";
    EXPECT_LT(c.Tone(440, resumed + 0.4, ended), kSilent) << "played past the end of the file";
    EXPECT_LT(c.Tone(440, ended + 0.05, ended + 0.3), kSilent) << "PlayMusic restarted a music that ended by itself";
}
