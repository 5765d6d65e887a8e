// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The sound table without listening: registration, volumes, playing flags, the free operations with the
// configuration's switches, and a machine without any sound device. Runs on OpenAL's null output.

#include "app/PlatformContext.h"
#include "app/SoundEffect.h"
#include "app/SoundFile.h"
#include "app/SoundManager.h"
#include "app/SoundOps.h"
#include "audio/SoundTestSupport.h"
#include "support/LoopbackSound.h"

#include <cstdio>
#include <vector>

using namespace soundtest;

namespace {

// The fixture writes a one-second 440 Hz tone as WAV and as Ogg before each test, and the tests
// register these files, or damaged and mislabelled ones they write themselves, and then read back
// the manager's state. Most of them build a local SoundManager; the voice test loads SoundEffect
// objects directly, and the last two go through the free operations, which find their manager in
// the global gSoundManager. That global has to point at a live manager or be null whenever a free
// operation is called.
class SoundTable : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a value that is already in the environment. SetUp runs before the test
        // body, so overwriting here would undo the `none` that the last test asks for.
        setenv("ALSOFT_DRIVERS", "null", 0);  // never a real sound card, whatever runs the tests
        ASSERT_TRUE(WriteToneFile(File("tone.wav"), kWav, {{440, 1.0}}));
        ASSERT_TRUE(WriteToneFile(File("tone.ogg"), kOgg, {{440, 1.0}}));
    }
    std::string File(const std::string& name) const { return folder.File(name); }
    // Googletest builds a new fixture object for each test, so every test has its own folder
    // object and its own tone files.
    ScratchFolder folder;
};

void WriteText(const std::string& path, const char* text) {
    if (FILE* f = fopen(path.c_str(), "w")) {
        fputs(text, f);
        fclose(f);
    }
}

}  // namespace

TEST_F(SoundTable, RegistersReadableFilesOnlyAndTellsTheFormatByContent) {
    ASSERT_TRUE(WriteToneFile(File("wav-inside.ogg"), kWav, {{440, 0.2}}));
    ASSERT_TRUE(WriteToneFile(File("ogg-inside.wav"), kOgg, {{440, 0.2}}));
    ASSERT_TRUE(WriteToneFile(File("empty.wav"), kWav, {}));
    // The trailing 3 is the channel count; this file has sound in it and is still refused.
    ASSERT_TRUE(WriteToneFile(File("three-channels.wav"), kWav, {{440, 0.2}}, 3));
    WriteText(File("text.ogg"), "these are not the sounds you are looking for\n");

    struct Case {
        const char* file;
        int kind;
        bool registered;
    } cases[] = {
        {"tone.wav", 3, true},
        {"tone.ogg", 2, true},
        {"tone.ogg", 3, true},
        {"tone.wav", 2, true},
        {"wav-inside.ogg", 3, true},
        {"ogg-inside.wav", 2, true},
        {"tone.ogg", 1, true},  // any kind but 3 streams
        {"missing.ogg", 3, false},
        {"missing.ogg", 2, false},
        {"text.ogg", 3, false},
        {"text.ogg", 2, false},
        {"empty.wav", 3, false},
        {"empty.wav", 2, false},
        {"three-channels.wav", 3, false},
    };
    SoundManager sound;
    ASSERT_TRUE(sound.HasDevice());
    for (const Case& c : cases) {
        // The kind is part of the name because a taken name refuses a second sound: tone.ogg
        // appears three times, as "tone.ogg#3", "tone.ogg#2" and "tone.ogg#1".
        std::string name = std::string(c.file) + "#" + std::to_string(c.kind);
        SCOPED_TRACE(name);
        EXPECT_EQ(sound.RegisterSound(File(c.file), name, c.kind, 1), c.registered);
        EXPECT_EQ(sound.IsRegistered(name), c.registered);
        // Refused names are played too: the call must do nothing for them, so their volume reads 0
        // below and not 0.5.
        sound.Play(name, true, 0.5f);
        // Only streams keep a playing flag, so a registered kind 3 reads false here while kinds 1
        // and 2 read true.
        EXPECT_EQ(sound.IsPlaying(name), c.registered && c.kind != 3);
        EXPECT_FLOAT_EQ(sound.GetVolume(name), c.registered ? 0.5f : 0.0f);
    }
    // Four looping streams are playing by now, and one update has to get through them all.
    sound.Update();
}

// A cut-off Ogg stream does not say how long it is (the decoder reports an unknown frame count, and
// this sized the effect's buffer once): the effect is decoded by reading up to where the file ends, and
// whatever that gives, the start goes on.
TEST_F(SoundTable, ATruncatedOggNeitherAbortsNorGrowsBeyondTheFile) {
    ASSERT_TRUE(WriteToneFile(File("tones.ogg"), kOgg, {{440, 0.5}, {660, 0.5}, {880, 0.5}, {1320, 0.5}}));
    std::string whole;
    {
        FILE* f = fopen(File("tones.ogg").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, f)) > 0;) whole.append(buffer, n);
        fclose(f);
    }
    ASSERT_GT(whole.size(), 2000u);
    {
        FILE* f = fopen(File("cut.ogg").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // Multiplying before dividing keeps the cut exact to the byte: 8001 bytes give 24003 / 4 =
        // 6000. The end of the stream is lost with the last quarter.
        fwrite(whole.data(), 1, whole.size() * 3 / 4, f);
        fclose(f);
    }
    SoundFileInfo info;
    SNDFILE* file = OpenSoundFile(File("cut.ogg"), info);
    ASSERT_NE(file, nullptr);
    std::vector<short> samples;
    DecodeWholeSound(file, info, samples);
    // Decoding leaves the handle open; whoever opened the file closes it.
    sf_close(file);
    // This is an upper bound only, 88200 samples for four tones of 0.5 s; how much a cut file
    // yields is left open.
    EXPECT_LE(samples.size(), 44100u * 2) << "no more than the two seconds the whole file holds";

    SoundManager sound;
    // The results of these two registrations are deliberately not checked, since either answer is
    // acceptable for a cut file.
    sound.RegisterSound(File("cut.ogg"), "cut", 3, 2);
    sound.RegisterSound(File("cut.ogg"), "cutstream", 2, 1);
    // An effect is decoded at its first play, so registering alone would not reach the decoder's
    // whole-file path.
    sound.Play("cut", false, 1.0f);
    sound.Play("cutstream", false, 1.0f);
    sound.Update();
    EXPECT_TRUE(sound.RegisterSound(File("tone.ogg"), "after", 3, 1)) << "the sounds after it still load";
}

TEST_F(SoundTable, ATakenNameKeepsItsFirstSound) {
    SoundManager sound;
    ASSERT_TRUE(sound.RegisterSound(File("tone.ogg"), "music", 2, 1));
    // The second sound is of kind 3, which never reports playing, so the flag checked below can
    // only come from the first.
    EXPECT_FALSE(sound.RegisterSound(File("tone.wav"), "music", 3, 1));
    sound.Play("music");
    EXPECT_TRUE(sound.IsPlaying("music")) << "still the stream";
}

TEST_F(SoundTable, VolumesAndThePlayingFlag) {
    SoundManager sound;
    ASSERT_TRUE(sound.RegisterSound(File("tone.ogg"), "music", 2, 1));
    ASSERT_TRUE(sound.RegisterSound(File("tone.wav"), "fx", 3, 2));
    EXPECT_FLOAT_EQ(sound.GetVolume("music"), 1.0f);
    EXPECT_FLOAT_EQ(sound.GetMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(sound.GetEffectsVolume(), 1.0f);

    sound.Play("music", true, 0.3f);
    EXPECT_TRUE(sound.IsPlaying("music"));
    sound.Play("music", true, -1.0f);
    EXPECT_FLOAT_EQ(sound.GetVolume("music"), 0.3f) << "-1 keeps the volume";
    sound.SetVolume("music", 0.7f);
    EXPECT_FLOAT_EQ(sound.GetVolume("music"), 0.7f);
    sound.Stop("music");
    EXPECT_FALSE(sound.IsPlaying("music"));

    sound.Play("fx", false, 0.4f);
    EXPECT_FALSE(sound.IsPlaying("fx")) << "effects do not keep a playing flag";
    EXPECT_FLOAT_EQ(sound.GetVolume("fx"), 0.4f);

    sound.SetMusicVolume(0.25f);
    sound.SetEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(sound.GetMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(sound.GetEffectsVolume(), 0.5f);
    EXPECT_FLOAT_EQ(sound.GetVolume("music"), 0.7f) << "the masters leave the sounds' own volumes";

    sound.Play("music", true, 1.0f);
    // The stream is updated while playing and then unregistered without a Stop, so removal itself
    // has to end it.
    sound.Update();
    sound.UnregisterSound("music");
    EXPECT_FALSE(sound.IsRegistered("music"));
    EXPECT_FALSE(sound.IsPlaying("music"));
    sound.UnregisterSound("music");
    sound.UnregisterSound("never-registered");
    // An update after the removal must no longer reach the stream that is gone.
    sound.Update();
    EXPECT_TRUE(sound.IsRegistered("fx"));
}

TEST_F(SoundTable, AnEffectHasAtMostFiveVoices) {
    // Makes its sound context current for the effects below. Nothing is rendered, so every voice
    // started stays sounding however long the checks take.
    LoopbackSound audio;
    ASSERT_TRUE(audio.Ready());
    SoundEffect many, single;
    // Nine voices are asked for and five are given.
    ASSERT_TRUE(many.Load(File("tone.wav"), 9));
    ASSERT_TRUE(single.Load(File("tone.wav"), 1));
    EXPECT_EQ(many.VoiceCount(), 5);
    EXPECT_FALSE(many.Decoded()) << "an effect is decoded when it is first played";
    // The sixth and seventh plays find all five voices sounding, and the count stays at 5.
    for (int i = 0; i < 7; ++i) many.Play();
    EXPECT_TRUE(many.Decoded());
    EXPECT_EQ(many.VoicesSounding(), 5);
    single.Play();
    single.Play();
    EXPECT_EQ(single.VoicesSounding(), 1);
}

TEST_F(SoundTable, FreeOperationsFollowTheConfigurationSwitches) {
    PlatformContext platform;
    SoundManager* sound = gSoundManager;
    ASSERT_NE(sound, nullptr);
    // Both sounds are streams, because an effect would never show through IsPlaying whether a
    // switch let it start.
    ASSERT_TRUE(sound->RegisterSound(File("tone.ogg"), "musicmap", 2, 1));
    ASSERT_TRUE(sound->RegisterSound(File("tone.ogg"), "warning", 2, 1));

    platform.config.musicOn = 0;
    PlayMusic("musicmap", 0.15f, true);
    EXPECT_EQ(sound->currentMusic, "musicmap") << "recorded even while music is off";
    EXPECT_FLOAT_EQ(sound->GetVolume("musicmap"), 0.15f);
    EXPECT_FALSE(sound->IsPlaying("musicmap"));

    platform.config.musicOn = 1;
    // The volume of -1 keeps the 0.15 stored while music was off, so switching it on later needs
    // no new volume.
    PlayMusic("musicmap", -1.0f, true);
    EXPECT_TRUE(sound->IsPlaying("musicmap"));
    EXPECT_FLOAT_EQ(sound->GetVolume("musicmap"), 0.15f);
    // StopMusic takes no name; it works on the one PlayMusic recorded in currentMusic.
    StopMusic();
    EXPECT_FALSE(sound->IsPlaying("musicmap"));

    platform.config.effectsOn = 0;
    PlaySound("warning", true, 0.5f);
    EXPECT_FALSE(sound->IsPlaying("warning"));
    platform.config.effectsOn = 1;
    PlaySound("warning", true, 0.5f);
    EXPECT_TRUE(sound->IsPlaying("warning"));
    StopSound("warning");
    EXPECT_FALSE(sound->IsPlaying("warning"));

    sound->UnregisterSound("musicmap");
    StopMusic();  // the current music is gone: nothing to stop
    StopSound("never-registered");
    PlaySound("never-registered");
}

TEST_F(SoundTable, WithoutASoundDeviceEverythingIsSafeAndSilent) {
    // The body goes on only where this returns true, in a process started with that setting,
    // because the driver choice must be in place before OpenAL reads it.
    if (!InFreshProcess("ALSOFT_DRIVERS=none")) return;
    SoundManager sound;
    EXPECT_FALSE(sound.HasDevice());
    EXPECT_FALSE(sound.RegisterSound(File("tone.ogg"), "music", 2, 1));
    EXPECT_FALSE(sound.RegisterSound(File("tone.wav"), "fx", 3, 2));
    EXPECT_FALSE(sound.IsRegistered("music"));
    sound.Play("music", true, 1.0f);
    sound.SetVolume("music", 0.5f);
    EXPECT_FLOAT_EQ(sound.GetVolume("music"), 0.0f);
    EXPECT_FALSE(sound.IsPlaying("music"));
    sound.Stop("music");
    sound.SetMusicVolume(0.5f);
    sound.SetEffectsVolume(0.5f);
    // Without a device the master volumes read 0, not the 1 they start with on a working one, and
    // the values just set are not kept.
    EXPECT_FLOAT_EQ(sound.GetMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(sound.GetEffectsVolume(), 0.0f);
    sound.Update();
    sound.UnregisterSound("music");

    SoundManager* previous = gSoundManager;
    // The free operations are tried first with a manager that has no device, then with no manager
    // at all.
    gSoundManager = &sound;
    PlaySound("fx");
    PlayMusic("music", 0.15f, true);
    StopMusic();
    StopSound("music");
    gSoundManager = nullptr;
    PlaySound("fx");
    PlayMusic("music", 0.15f, true);
    StopMusic();
    StopSound("music");
    // The global must be put back before `sound` goes out of scope, and nothing between the two
    // assignments can leave the test early.
    gSoundManager = previous;
}
