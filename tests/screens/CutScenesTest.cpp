// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The narrated intro and ending run by the real game application frame by frame with a fixed clock, in
// the fixture game folder (with tone files for their sounds) and in the generated default data: their
// sounds live only as long as the visit, whichever way it ends; subtitles and voices come at their
// instants; the pictures, the storm and the rain; skip; the pause.

#include "app/KeyCodes.h"
#include "app/RunEnd.h"
#include "app/SoundManager.h"
#include "app/SoundOps.h"
#include "audio/SoundTestSupport.h"
#include "game/PlayerRecord.h"
#include "game/ProfileStore.h"
#include "scene/LkBehavior.h"
#include "scene/LkElement.h"
#include "scene/LkLanguage.h"
#include "screens/CutScene.h"
#include "screens/EndingScene.h"
#include "screens/IntroScene.h"
#include "shell/ShellTestEnv.h"

#include <cstdio>
#include <string>

namespace {

const char* const kIntroSounds[] = {"musicintro", "thunder", "speakintro0", "speakintro1", "speakintro2", "speakintro3",
    "speakintro4", "speakintro5", "speakintro6", "speakintro7"};
const char* const kEndingSounds[] = {"musicend", "speakending0", "speakending1", "speakending2"};

class CutScenesTest : public ShellTest, public ::testing::WithParamInterface<bool> {
protected:
    // Set in the constructor so that it is in place before SetUp runs.
    CutScenesTest() { onDefaultData = GetParam(); }

    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 0);  // never a real sound card, whatever runs the tests
        ShellTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (onDefaultData) {
            // The pack holds what the generator staged.
            const std::string stage = SERAVIN_BINARY_DIR "/datagen-stage/";
            if (!std::filesystem::exists(stage + "intro.xml") || !std::filesystem::exists(stage + "ending.xml"))
                GTEST_SKIP() << "the default data has no cut-scenes yet";
            return;
        }
        for (const char* from : {SERAVIN_FIXTURES "/pauseoptions", SERAVIN_FIXTURES "/cutscenes"})
            std::filesystem::copy(from, folder().path,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::filesystem::create_directories(folder().File("data/sounds"));
        auto write = [&](const std::string& file) {
            ASSERT_TRUE(soundtest::WriteToneFile(folder().File("data/sounds/" + file), soundtest::kOgg, {{440, 0.3}}));
        };
        write("musicintro.ogg");
        write("musicend.ogg");
        write("thunder.ogg");
        for (int i = 0; i < 8; ++i) write("speak-intro" + std::to_string(i) + ".ogg");
        for (int i = 0; i < 3; ++i) write("speak-ending" + std::to_string(i) + ".ogg");
        PrepareFolder();
    }
    void TearDown() override {
        if (gSoundManager) gSoundManager->RecordPlays(nullptr);
        ShellTest::TearDown();
    }

    // The game on screen `scene` (2 or 17), recording every sound played from then on.
    void StartOn(SceneNumber scene, const std::function<void(ProfileStore&)>& players = {}) {
        Start(players);
        ASSERT_NE(gSoundManager, nullptr);
        ASSERT_TRUE(gSoundManager->HasDevice()) << "OpenAL's null output is missing";
        gSoundManager->RecordPlays(&played);
        App().SetScene(scene);
    }
    CutScene& Screen(SceneNumber scene) { return *static_cast<CutScene*>(App().Scene(scene)); }
    LkLevelElement* Element(const std::string& name) { return App().screenWorld->FindLevelElement(name); }

    // Frames until the screen's timeline has passed `ms`.
    int RunTo(SceneNumber scene, float ms) {
        return RunUntil([&] { return App().currentScene != scene || Screen(scene).elapsedMs > ms; }, 20000);
    }
    // Frames until the cut-scene has finished; its exit code is then still readable.
    int RunToFinish(SceneNumber scene) {
        return RunUntil([&] { return App().currentScene != scene || Screen(scene).finished; }, 20000);
    }
    void ClickElement(const std::string& name) {
        LkLevelElement* element = Element(name);
        ASSERT_NE(element, nullptr) << name;
        const Vec2 at = element->GetWorldPosition();
        ClickWorld(at.x, at.y);
    }
    int Plays(const std::string& name) const {
        int n = 0;
        for (const PlayedSound& p : played) n += p.name == name;
        return n;
    }
    // Level elements of the screen world showing element `name`.
    std::vector<LkLevelElement*> Showing(const std::string& name) {
        std::vector<LkLevelElement*> found;
        LkLevel* level = App().screenWorld->GetCurrentLevel();
        if (!level) return found;
        for (const auto& entry : *level) {
            auto* e = static_cast<LkLevelElement*>(entry.second.get());
            if (e->GetElement() && name == e->GetElement()->GetName() && !e->pendingDestroy) found.push_back(e);
        }
        return found;
    }
    void ExpectReleased(const char* const* names, size_t count, const std::string& what) {
        for (size_t i = 0; i < count; ++i) {
            EXPECT_FALSE(gSoundManager->IsRegistered(names[i])) << what << ": " << names[i];
            EXPECT_FALSE(gSoundManager->IsPlaying(names[i])) << what << ": " << names[i];
        }
    }

    // Filled by the sound manager through the pointer given in StartOn. It belongs to the test
    // object, not to the game, so it survives a restart and has to be cleared between cases.
    std::vector<PlayedSound> played;
};

TEST_P(CutScenesTest, SkippingInTheFirstFramesOfThePicturesFadesOutAndGoesOnToTheMap) {
    StartOn(SceneNumber::kIntro);
    IntroScene& intro = static_cast<IntroScene&>(Screen(SceneNumber::kIntro));
    ASSERT_GT(RunUntil([&] { return intro.GetStep() == CutScene::kStepPictures; }, 200), 0);
    for (const char* name : kIntroSounds) EXPECT_TRUE(gSoundManager->IsRegistered(name)) << name;
    ClickElement("skip");
    runner->Step(1);
    EXPECT_EQ(intro.GetStep(), CutScene::kStepLeave);
    EXPECT_LT(intro.elapsedMs, 1500.0f);
    const float leftAt = intro.elapsedMs;
    ASSERT_GT(RunToFinish(SceneNumber::kIntro), 0);
    EXPECT_EQ(intro.exitCode, ExitCode::kContinue);
    EXPECT_EQ(App().overlayAlpha, 255.0f) << "black before it leaves";
    EXPECT_GE(intro.elapsedMs - leftAt, 800.0f) << "the fade-out took its time";
    ExpectReleased(kIntroSounds, std::size(kIntroSounds), "skip");
    // The map comes next (the fixtures have no map.xml; the default data has).
    runner->Step(2);
    EXPECT_EQ(App().currentScene, SceneNumber::kMap);
    if (onDefaultData) {
        EXPECT_TRUE(messages.Messages().empty()) << messages.Messages().front().text;
    }
}

TEST_P(CutScenesTest, EveryWayOutReleasesTheVoicesAndTheMusic) {
    enum Way {
        kSkip,
        kNaturalEnd,
        kQuitEvent,
        kToMapEvent,
        kPauseQuit,
        kPauseMainMenu,
        kEscapeKey,
        kSpaceKey,
        kEnterKey
    };
    struct Case {
        SceneNumber scene;
        Way way;
        const char* name;
        ExitCode exitCode;
    } cases[] = {
        {SceneNumber::kIntro, kSkip, "intro skipped", ExitCode::kContinue},
        {SceneNumber::kIntro, kNaturalEnd, "intro to its end", ExitCode::kContinue},
        {SceneNumber::kIntro, kQuitEvent, "intro, quit", ExitCode::kQuit},
        {SceneNumber::kIntro, kToMapEvent, "intro, main menu", ExitCode::kToMap},
        {SceneNumber::kEnding, kSkip, "ending skipped", ExitCode::kContinue},
        {SceneNumber::kEnding, kNaturalEnd, "ending to its end", ExitCode::kContinue},
        {SceneNumber::kEnding, kPauseQuit, "ending, pause, quit", ExitCode::kQuit},
        {SceneNumber::kEnding, kPauseMainMenu, "ending, pause, main menu", ExitCode::kToMap},
        {SceneNumber::kIntro, kEscapeKey, "intro, Escape", ExitCode::kContinue},
        {SceneNumber::kIntro, kSpaceKey, "intro, Space", ExitCode::kContinue},
        {SceneNumber::kEnding, kEscapeKey, "ending, Escape", ExitCode::kContinue},
        {SceneNumber::kEnding, kEnterKey, "ending, Enter", ExitCode::kContinue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        played.clear();
        StartOn(c.scene);
        CutScene& screen = Screen(c.scene);
        const bool intro = c.scene == SceneNumber::kIntro;
        const char* music = intro ? "musicintro" : "musicend";
        ASSERT_GT(RunTo(c.scene, 3000.0f), 0);
        EXPECT_TRUE(gSoundManager->IsPlaying(music));
        EXPECT_FLOAT_EQ(gSoundManager->GetVolume(music), kMusicPlayVolume);
        EXPECT_EQ(Plays(intro ? "speakintro0" : "speakending0"), 1);
        switch (c.way) {
        case kSkip: ClickElement("skip"); break;
        case kEscapeKey: Type(kKeyEscape, 0); break;
        case kSpaceKey: Type(kKeySpace, L' '); break;
        case kEnterKey: Type(kKeyEnter, L'\r'); break;
        case kNaturalEnd: break;
        case kQuitEvent: App().PostEvent(EventCode::kQuit); break;
        case kToMapEvent: App().PostEvent(EventCode::kToMap); break;
        case kPauseQuit:
        case kPauseMainMenu:
            Type(kKeyPause, 0);  // Escape skips
            ASSERT_EQ(App().dialogMode, kDialogModal);
            runner->Step(80);  // the pause has opened
            {
                LkLevelElement* button =
                    App().dialogWorld->FindLevelElement(c.way == kPauseQuit ? "btnquit" : "btnmainmenu");
                ASSERT_NE(button, nullptr);
                const Vec2 at = button->GetWorldPosition();
                ClickWorld(at.x, at.y);
            }
            break;
        }
        const int frames = RunToFinish(c.scene);
        ASSERT_GT(frames, 0);
        EXPECT_EQ(screen.exitCode, c.exitCode);
        if (c.way == kNaturalEnd) {
            EXPECT_GT(screen.elapsedMs, intro ? 75000.0f : 28000.0f);
        } else EXPECT_LT(screen.elapsedMs, 6000.0f);
        if (intro) ExpectReleased(kIntroSounds, std::size(kIntroSounds), c.name);
        else ExpectReleased(kEndingSounds, std::size(kEndingSounds), c.name);
        runner->Step(2);
        if (c.exitCode == ExitCode::kQuit) {
            EXPECT_TRUE(gQuit);
            EXPECT_TRUE(messages.Messages().empty());
        } else {
            EXPECT_EQ(App().currentScene, SceneNumber::kMap);
        }
        Stop();
    }
}

TEST_P(CutScenesTest, SubtitlesAndVoicesComeAtTheirInstants) {
    for (SceneNumber scene : {SceneNumber::kIntro, SceneNumber::kEnding}) {
        SCOPED_TRACE(SlotOf(scene));
        TearDown();
        SetUp();
        played.clear();
        StartOn(scene);
        CutScene& screen = Screen(scene);
        const CutScene::Script& script = screen.GetScript();
        const std::vector<float>& instants = script.instants;
        ASSERT_EQ(instants.size(), scene == SceneNumber::kIntro ? 16u : 6u);
        for (size_t i = 0; i < instants.size(); ++i) {
            // The frame before the instant, then the frame that crosses it.
            ASSERT_GT(RunUntil([&] { return screen.elapsedMs + FrameMs() > instants[i]; }, 20000), 0) << i;
            const size_t playedBefore = played.size();
            runner->Step(1);
            ASSERT_LE(screen.previousElapsedMs, instants[i]);
            ASSERT_GT(screen.elapsedMs, instants[i]);
            LkLevelElement* lines[2] = {screen.SubtitleLine(0), screen.SubtitleLine(1)};
            ASSERT_NE(lines[0], nullptr) << i;
            ASSERT_NE(lines[1], nullptr) << i;
            const int n = static_cast<int>(i / 2) + 1;
            if (i % 2 == 0) {
                char voice[32];
                std::snprintf(voice, sizeof voice, script.voiceFormat, n - 1);
                bool spoke = false;
                for (size_t p = playedBefore; p < played.size(); ++p)
                    if (played[p].name == voice) {
                        spoke = true;
                        EXPECT_FLOAT_EQ(played[p].volume, kVoicePlayVolume) << voice;
                    }
                EXPECT_TRUE(spoke) << voice;
                EXPECT_EQ(Plays(voice), 1) << voice;
                for (int line = 0; line < 2; ++line) {
                    char code[32];
                    std::snprintf(code, sizeof code, script.textFormat, n, line + 1);
                    ASSERT_NE(lines[line]->GetText(), nullptr);
                    EXPECT_EQ(std::wstring(lines[line]->GetText()), std::wstring(GetText(code))) << code;
                    EXPECT_NE(std::wstring(lines[line]->GetText()), L"undefined") << code;
                    EXPECT_LT(lines[line]->color >> 24, 0x40u) << code << ": fading in from clear";
                }
            }
            // Half-way through its fade (5000 / 3 ms) a line is half shown.
            RunUntil([&] { return screen.elapsedMs > instants[i] + 830.0f; }, 200);
            const uint32_t alpha = lines[0]->color >> 24;
            if (i % 2 == 0) {
                EXPECT_NEAR(alpha, 128u, 20u) << "fading in, instant " << i;
            } else EXPECT_NEAR(alpha, 128u, 20u) << "fading out, instant " << i;
        }
        for (int line = 0; line < 2; ++line) {
            LkLevelElement* text = screen.SubtitleLine(line);
            EXPECT_EQ(text->GetElement()->GetName(), std::string("cooper20"));
            EXPECT_EQ(text->layer, 7);
            EXPECT_FLOAT_EQ(text->GetScale().x, 0.9f);
            EXPECT_EQ(text->GetPosition(), (Vec2{0.0f, line == 0 ? -300.0f : -340.0f}));
        }
        Stop();
    }
}

TEST_P(CutScenesTest, IntroPicturesStormAndRainAtTheirInstants) {
    StartOn(SceneNumber::kIntro);
    CutScene& intro = Screen(SceneNumber::kIntro);
    for (int n = 1; n <= 3; ++n) {
        ASSERT_NE(intro.PairFirst(n), nullptr) << n;
        ASSERT_NE(intro.PairSecond(n), nullptr) << n;
        EXPECT_EQ(intro.PairSecond(n)->GetParent(), intro.PairFirst(n)) << n;
        EXPECT_FALSE(intro.PairFirst(n)->visible) << n;
        EXPECT_FALSE(intro.PairSecond(n)->visible) << n;
    }
    auto shown = [&](int n) { return intro.PairFirst(n)->visible && intro.PairSecond(n)->visible; };
    ASSERT_GT(RunTo(SceneNumber::kIntro, 1500.0f), 0);
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(2));
    EXPECT_NEAR(intro.PairFirst(1)->GetPosition().x, -250.0f, 20.0f);
    EXPECT_GE(intro.PairFirst(1)->GetScale().x, 1.3f);
    // The second picture keeps its place beside the first as the pair zooms and drifts.
    const Vec2 offset = intro.PairSecond(1)->GetPosition();
    RunTo(SceneNumber::kIntro, 10000.0f);
    EXPECT_EQ(intro.PairSecond(1)->GetPosition(), offset);
    EXPECT_GT(intro.PairFirst(1)->GetScale().x, 1.35f) << "zooming";
    EXPECT_LT(intro.PairFirst(1)->GetPosition().x, -300.0f) << "drifting";

    RunTo(SceneNumber::kIntro, 17100.0f);
    EXPECT_TRUE(shown(2));
    RunTo(SceneNumber::kIntro, 32100.0f);
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(2));

    // The storm: two emitters with their thunder, the flashes.
    RunTo(SceneNumber::kIntro, 44900.0f);
    EXPECT_TRUE(Showing("storm").empty());
    EXPECT_EQ(Plays("thunder"), 0);
    RunTo(SceneNumber::kIntro, 45100.0f);
    std::vector<LkLevelElement*> storms = Showing("storm");
    ASSERT_EQ(storms.size(), 2u);
    for (LkLevelElement* storm : storms) EXPECT_EQ(storm->layer, 5);
    EXPECT_EQ(Showing("white").size(), 2u);
    RunTo(SceneNumber::kIntro, 47900.0f);
    EXPECT_EQ(Plays("thunder"), 2);
    EXPECT_EQ(intro.GetStep(), CutScene::kStepPictures);
    RunTo(SceneNumber::kIntro, 48050.0f);
    EXPECT_EQ(Showing("white").size(), 1u) << "the last flash";
    EXPECT_EQ(intro.GetStep(), CutScene::kStepPictures2);

    RunTo(SceneNumber::kIntro, 51900.0f);
    EXPECT_TRUE(Showing("emdrops").empty());
    RunTo(SceneNumber::kIntro, 52100.0f);
    EXPECT_TRUE(shown(3));
    std::vector<LkLevelElement*> rain = Showing("emdrops");
    ASSERT_FALSE(rain.empty());
    for (LkLevelElement* emitter : rain) EXPECT_EQ(emitter->layer, 5);
    RunTo(SceneNumber::kIntro, 55100.0f);
    EXPECT_FALSE(shown(2));
    EXPECT_EQ(intro.GetStep(), CutScene::kStepPictures3);
    RunTo(SceneNumber::kIntro, 74900.0f);
    EXPECT_EQ(intro.GetStep(), CutScene::kStepPictures3);
    RunTo(SceneNumber::kIntro, 75100.0f);
    EXPECT_EQ(intro.GetStep(), CutScene::kStepLeave);
}

// With "reduce flashes" the storm's lightning is a dim warm glow that fades slowly, never a white screen.
TEST_P(CutScenesTest, ReducedFlashesLightTheStormWithASoftGlow) {
    struct Case {
        uint8_t reduce;
        uint32_t brightest;
    } cases[] = {{0, 0xFF}, {1, 0x38}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reduce));
        TearDown();
        SetUp();
        StartOn(SceneNumber::kIntro);
        runner->Context().config.reduceFlashes = c.reduce;
        RunTo(SceneNumber::kIntro, 45100.0f);
        std::vector<LkLevelElement*> flashes = Showing("white");
        ASSERT_FALSE(flashes.empty());
        uint32_t brightest = 0;
        for (LkLevelElement* flash : flashes) brightest = std::max(brightest, flash->color >> 24);
        EXPECT_LE(brightest, c.brightest);
        EXPECT_GT(brightest, c.brightest / 2) << "the flash is there, only softer";
        Stop();
    }
}

TEST_P(CutScenesTest, ThePauseKeyPausesTheEndingButNeverTheIntro) {
    for (SceneNumber scene : {SceneNumber::kIntro, SceneNumber::kEnding}) {
        SCOPED_TRACE(SlotOf(scene));
        TearDown();
        SetUp();
        StartOn(scene);
        RunTo(scene, 3000.0f);
        Type(kKeyPause, 0);
        if (scene == SceneNumber::kIntro) {
            EXPECT_EQ(App().dialogMode, kDialogNone);
            EXPECT_EQ(Screen(scene).GetStep(), CutScene::kStepPictures);
        } else {
            EXPECT_EQ(App().dialogMode, kDialogModal);
            EXPECT_EQ(App().OpenDialog(), DialogNumber::kPause);
            // Frozen under the pause: the timeline does not move and skip does nothing.
            const float at = Screen(scene).elapsedMs;
            runner->Step(30);
            EXPECT_EQ(Screen(scene).elapsedMs, at);
        }
        Stop();
    }
}

TEST_P(CutScenesTest, ThePausesOptionsChoiceOpensTheOptionsOverTheCutScene) {
    StartOn(SceneNumber::kEnding);
    RunTo(SceneNumber::kEnding, 3000.0f);
    App().PostEvent(EventCode::kOpenOptions);
    EXPECT_EQ(App().dialogMode, kDialogModal);
    EXPECT_EQ(App().OpenDialog(), DialogNumber::kOptions);
    EXPECT_EQ(Screen(SceneNumber::kEnding).GetStep(), CutScene::kStepPictures)
        << "the cut-scene waits under the options";
}

TEST_P(CutScenesTest, TheEndingLeadsBackToTheMapForTheNewGame) {
    // A player who has just finished the story: the game application has already started the new game
    // (story level 0) and kept the money.
    StartOn(SceneNumber::kEnding, [](ProfileStore& profiles) { profiles.SelectPlayer(0, "Anna"); });
    PlayerRecord* player = App().CurrentPlayer();
    ASSERT_NE(player, nullptr);
    player->money = 56000;
    player->storyLevel = 0;
    ASSERT_GT(RunToFinish(SceneNumber::kEnding), 0);
    EXPECT_EQ(Screen(SceneNumber::kEnding).exitCode, ExitCode::kContinue);
    runner->Step(2);
    EXPECT_EQ(App().currentScene, SceneNumber::kMap);
    EXPECT_EQ(player->money, 56000);
    EXPECT_EQ(player->storyLevel, 0);
}

INSTANTIATE_TEST_SUITE_P(Data, CutScenesTest, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) { return std::string(info.param ? "DefaultData" : "Fixtures"); });

}  // namespace
