// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The one test of a real output device: OpenAL's wave output, which mixes in real time into a file. How
// fast it mixes depends on the machine, so this only checks that the sounds arrive at all, in order;
// what is heard when, by the sample, is checked on the loopback device by the sound tests.

#include "app/SoundManager.h"
#include "audio/SoundTestSupport.h"
#include "support/WaveCapture.h"

using namespace soundtest;

TEST(SoundDevice, EffectAndMusicReachTheWaveOutput) {
    if (!InFreshProcess()) return;
    ScratchFolder folder;
    ASSERT_TRUE(WriteToneFile(folder.File("beep.wav"), kWav, {{440, 0.4}}));
    ASSERT_TRUE(WriteToneFile(folder.File("theme.ogg"), kOgg, {{880, 1.5}}));

    WaveCapture wave("device");
    {
        SoundManager sound;
        ASSERT_TRUE(sound.HasDevice());
        ASSERT_TRUE(sound.RegisterSound(folder.File("beep.wav"), "beep", 3, 1));
        ASSERT_TRUE(sound.RegisterSound(folder.File("theme.ogg"), "theme", 2, 1));
        sound.Play("beep", false, 1.0f);
        // Long enough for the effect to play out whatever the load; the music then runs with Update.
        auto tick = [&] { sound.Update(); };
        Pump(1.0, tick);
        sound.Play("theme", false, 1.0f);
        Pump(2.0, tick);
    }
    std::vector<float> samples;
    int rate = 0;
    ASSERT_TRUE(wave.Read(samples, rate)) << "no capture written";
    ASSERT_GT(rate, 0);
    // The first 0.1 s window where each tone is clearly heard.
    auto firstHeard = [&](double hz) {
        for (double t = 0; t + 0.1 <= static_cast<double>(samples.size()) / rate; t += 0.05)
            if (WaveCapture::ToneLevel(samples, rate, hz, t, t + 0.1) > 0.15f) return t;
        return -1.0;
    };
    const double beep = firstHeard(440), theme = firstHeard(880);
    EXPECT_GE(beep, 0.0) << "the effect never reached the output";
    EXPECT_GE(theme, 0.0) << "the music never reached the output";
    EXPECT_LT(beep, theme) << "the music came before the effect";
}
