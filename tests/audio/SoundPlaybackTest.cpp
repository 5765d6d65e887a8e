// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The sound manager heard from the outside: its output is rendered on demand by OpenAL's loopback device
// and the tones of the test sounds are looked for in it. Times are positions in the rendered output, so
// a check may look at a window that starts right after the call it is about.

#include "SoundTestSupport.h"
#include "app/SoundManager.h"
#include "app/SoundOps.h"
#include "app/SoundStream.h"
#include "support/LoopbackSound.h"

using namespace soundtest;

namespace {

constexpr float kHeard = 0.08f;  // a tone at amplitude 0.5 gives about 0.5
constexpr float kSilent = 0.02f;
// Starting, stopping and volume changes reach the output within one mix, faded over a few samples.
constexpr double kSettle = 0.01;

// The manager on the loopback device, published as the game's sound manager for the free operations.
struct PlaybackTest : ::testing::Test {
    LoopbackSound audio;
    SoundManager& sound = audio.Manager();
    ScratchFolder folder;

    void SetUp() override {
        ASSERT_TRUE(audio.Ready()) << "OpenAL offers no loopback device";
        gSoundManager = &sound;
    }
    void TearDown() override { gSoundManager = nullptr; }
};

}  // namespace

TEST_F(PlaybackTest, EffectsPlayFromWavAndOggFilesWhateverTheirName) {
    ASSERT_TRUE(WriteToneFile(folder.File("beep.wav"), kWav, {{440, 0.3}}));
    ASSERT_TRUE(WriteToneFile(folder.File("beep.ogg"), kOgg, {{660, 0.3}}));
    ASSERT_TRUE(WriteToneFile(folder.File("really-a-wav.ogg"), kWav, {{880, 0.3}}));
    ASSERT_TRUE(sound.RegisterSound(folder.File("beep.wav"), "wav", 3, 1));
    ASSERT_TRUE(sound.RegisterSound(folder.File("beep.ogg"), "ogg", 3, 1));
    ASSERT_TRUE(sound.RegisterSound(folder.File("really-a-wav.ogg"), "mislabelled", 3, 1));

    audio.Run(0.2);
    const char* names[3] = {"wav", "ogg", "mislabelled"};
    const double hz[3] = {440, 660, 880};
    double played[3] = {};
    for (int i = 0; i < 3; ++i) {
        played[i] = audio.Now();
        sound.Play(names[i], false, 1.0f);
        audio.Run(0.45);
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(hz[i]);
        EXPECT_LT(audio.Tone(hz[i], 0.0, played[0]), kSilent) << "heard before it was played";
        EXPECT_GT(audio.Tone(hz[i], played[i] + kSettle, played[i] + 0.29), kHeard);
        EXPECT_LT(audio.Tone(hz[i], played[i] + 0.31, played[i] + 0.45), kSilent) << "longer than the file";
    }
}

// The test sound is 500 Hz for 0.25 s, then 1000 Hz for 0.5 s: a second play 0.35 s after the first
// shows 500 Hz again, and 1000 Hz goes on only if the first play was not cut off.
TEST_F(PlaybackTest, MultipleEffectOverlapsItselfWhileSingleRestarts) {
    ASSERT_TRUE(WriteToneFile(folder.File("twotone.wav"), kWav, {{500, 0.25}, {1000, 0.5}}));
    ASSERT_TRUE(sound.RegisterSound(folder.File("twotone.wav"), "multiple", 3, 2));
    ASSERT_TRUE(sound.RegisterSound(folder.File("twotone.wav"), "single", 3, 1));

    audio.Run(0.1);
    const double multiFirst = audio.Now();
    sound.Play("multiple");
    audio.Run(0.35);
    const double multiSecond = audio.Now();
    sound.Play("multiple");
    audio.Run(0.9);
    sound.Play("single");
    audio.Run(0.35);
    const double singleSecond = audio.Now();
    sound.Play("single");
    audio.Run(0.3);

    const double a = multiSecond + kSettle, b = multiSecond + 0.2;
    EXPECT_GT(audio.Tone(500, a, b), kHeard) << "second voice";
    EXPECT_GT(audio.Tone(1000, a, b), kHeard) << "first voice cut off";
    EXPECT_GT(audio.Rms(a, b), 1.25f * audio.Rms(multiFirst + kSettle, multiFirst + 0.2))
        << "two voices are louder than one";

    const double s = singleSecond + kSettle, t = singleSecond + 0.2;
    EXPECT_GT(audio.Tone(1000, singleSecond - 0.08, singleSecond), kHeard);
    EXPECT_GT(audio.Tone(500, s, t), kHeard) << "restarted from the beginning";
    EXPECT_LT(audio.Tone(1000, s, t), kSilent) << "a single effect must not overlap itself";
}

// The music starts with 0.3 s of 500 Hz and goes on at 1000 Hz, so a restart shows as 500 Hz.
TEST_F(PlaybackTest, PlayingAPlayingMusicAgainLeavesItAloneAndStopMusicRewindsIt) {
    ASSERT_TRUE(WriteToneFile(folder.File("theme.ogg"), kOgg, {{500, 0.3}, {1000, 2.0}}));
    ASSERT_TRUE(sound.RegisterSound(folder.File("theme.ogg"), "theme", 2, 1));

    audio.Run(0.1);
    const double first = audio.Now();
    PlayMusic("theme", 0.8f, true);
    audio.Run(0.6);
    const double again = audio.Now();
    PlayMusic("theme", -1.0f, true);
    EXPECT_EQ(sound.currentMusic, "theme");
    EXPECT_FLOAT_EQ(sound.GetVolume("theme"), 0.8f);
    // Played again every frame, as the time warning does: it goes on as well.
    audio.Run(0.5, [&] { sound.Play("theme", true, -1.0f); });
    const double stopped = audio.Now();
    StopMusic();
    EXPECT_FALSE(sound.IsPlaying("theme"));
    audio.Run(0.15);
    const double restarted = audio.Now();
    PlayMusic("theme", -1.0f, true);
    audio.Run(0.4);

    EXPECT_GT(audio.Tone(500, first + kSettle, first + 0.29), kHeard);
    EXPECT_LT(audio.Tone(500, again, stopped), kSilent) << "the music started again";
    EXPECT_GT(audio.Tone(1000, again, stopped), kHeard);
    EXPECT_LT(audio.Rms(stopped + kSettle, restarted), kSilent) << "StopMusic left it sounding";
    EXPECT_GT(audio.Tone(500, restarted + kSettle, restarted + 0.29), kHeard) << "not started from the beginning";
}

TEST_F(PlaybackTest, MasterVolumeZeroSilencesAtOnceAndRestoringBringsItBack) {
    ASSERT_TRUE(WriteToneFile(folder.File("music.wav"), kWav, {{440, 1.0}}));
    ASSERT_TRUE(WriteToneFile(folder.File("long-effect.wav"), kWav, {{880, 2.0}}));
    ASSERT_TRUE(sound.RegisterSound(folder.File("music.wav"), "music", 2, 1));
    ASSERT_TRUE(sound.RegisterSound(folder.File("long-effect.wav"), "effect", 3, 1));

    audio.Run(0.05);
    const double both = audio.Now();
    sound.Play("music", true, 0.6f);
    sound.Play("effect", false, 1.0f);
    audio.Run(0.3);
    const double musicMuted = audio.Now();
    sound.SetMusicVolume(0.0f);
    audio.Run(0.3);
    const double allMuted = audio.Now();
    sound.SetEffectsVolume(0.0f);
    audio.Run(0.3);
    const double restored = audio.Now();
    sound.SetMusicVolume(1.0f);
    sound.SetEffectsVolume(1.0f);
    audio.Run(0.3);
    const double end = audio.Now();

    const float musicBefore = audio.Tone(440, both + kSettle, musicMuted);
    EXPECT_GT(musicBefore, kHeard);
    EXPECT_GT(audio.Tone(880, both + kSettle, musicMuted), kHeard);
    EXPECT_LT(audio.Tone(440, musicMuted + kSettle, allMuted), kSilent) << "music master 0 left the music sounding";
    EXPECT_GT(audio.Tone(880, musicMuted + kSettle, allMuted), kHeard) << "music master 0 silenced an effect";
    EXPECT_LT(audio.Rms(allMuted + kSettle, restored), kSilent) << "both masters 0";
    EXPECT_NEAR(audio.Tone(440, restored + kSettle, end), musicBefore, 0.1f * musicBefore)
        << "not back at the music's own volume";
    EXPECT_GT(audio.Tone(880, restored + kSettle, end), kHeard);
}

// A 1 s file is longer than what one start decodes ahead (4 x 8192 frames, 0.74 s), so hearing it past
// that needs the refills of Update; looping it must leave no hole at the loop point. Left without
// Update the stream runs dry after exactly what was queued, and Update then carries on with the rest.
TEST_F(PlaybackTest, StreamRefillsWithUpdateLoopsWithoutGapAndEndsByItself) {
    ASSERT_TRUE(WriteToneFile(folder.File("tone.ogg"), kOgg, {{440, 1.0}}));
    ASSERT_TRUE(sound.RegisterSound(folder.File("tone.ogg"), "tone", 2, 1));

    audio.Run(0.05);
    const double looped = audio.Now();
    sound.Play("tone", true, 1.0f);
    audio.Run(2.5);
    const double loopEnd = audio.Now();
    sound.Stop("tone");
    audio.Run(0.2);
    for (double t = looped + kSettle; t + 0.02 <= loopEnd; t += 0.02)
        EXPECT_GT(audio.Tone(440, t, t + 0.02), kHeard) << "hole in the looped stream at " << t - looped << " s";
    EXPECT_LT(audio.Rms(loopEnd + kSettle, audio.Now()), kSilent) << "Stop left it sounding";

    const double once = audio.Now();
    sound.Play("tone", false, 1.0f);
    audio.Stall(1.0);  // the game stalls: no Update
    const double resumed = audio.Now();
    audio.Run(0.6);
    const double ended = audio.Now();
    EXPECT_TRUE(sound.IsPlaying("tone")) << "a stream that ended by itself still counts as playing";
    PlayMusic("tone", -1.0f, false);
    audio.Run(0.3);

    const double queued =
        static_cast<double>(SoundStream::kBufferCount * SoundStream::kFramesPerBuffer) / LoopbackSound::kRate;
    EXPECT_GT(audio.Tone(440, once + kSettle, once + queued - kSettle), kHeard);
    EXPECT_LT(audio.Tone(440, once + queued + kSettle, resumed), kSilent)
        << "more than the queued buffers played without Update";
    EXPECT_GT(audio.Tone(440, resumed + kSettle, resumed + 1.0 - queued - kSettle), kHeard)
        << "not restarted after running dry";
    EXPECT_LT(audio.Tone(440, resumed + 1.0 - queued + kSettle, ended), kSilent) << "played past the end of the file";
    EXPECT_LT(audio.Tone(440, ended, audio.Now()), kSilent) << "PlayMusic restarted a music that ended by itself";
}
