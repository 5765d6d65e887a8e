// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/EngineGlobals.h"
#include "app/FramePresenter.h"
#include "app/KeyCodes.h"
#include "app/RunEnd.h"
#include "app/SoundManager.h"
#include "loop/AppBase.h"
#include "loop/HeadlessRunner.h"
#include "scene/DrawLayer.h"

#include "support/LoopbackSound.h"

#include <gtest/gtest.h>
#include <irrlicht.h>
#include <algorithm>

#include <utility>
#include <vector>

namespace {

class CountingApp : public AppBase {
public:
    CountingApp() : AppBase(nullptr) {}
    void UpdateFrame() override {
        ++updates;
        steps.push_back(FrameStepMs());
    }
    void Init() override { ++inits; }
    void AcquireResources() override { ++acquisitions; }
    void OnActivate() override {
        ++activations;
        AppBase::OnActivate();
    }
    void OnDeactivate() override {
        ++deactivations;
        AppBase::OnDeactivate();
    }
    int updates = 0, inits = 0, acquisitions = 0, activations = 0, deactivations = 0;
    std::vector<float> steps;
};

// Draws one quad a frame where x says, optionally under a fade.
class QuadApp : public AppBase {
public:
    QuadApp() : AppBase(nullptr) {}
    void DrawFrame() override {
        if (!texture) {
            irr::video::IImage* image = gDriver->createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2du(4, 4));
            texture = gDriver->addTexture("frame-loop-quad", image);
            image->drop();
        }
        DrawLayer::Get().DrawQuad(texture, irr::core::rectf(x, 10, x + 4, 14), irr::core::recti(0, 0, 4, 4),
            {x + 2, 12}, 0.0f, {.colour = colour, .useTextureAlpha = true});
        if (fading) FadeToColor(FrameStepMs());
    }
    irr::video::ITexture* texture = nullptr;
    float x = 10.0f;
    irr::u32 colour = 0xFFFFFFFFu;
    bool fading = false;
};

TEST(FrameLoop, AFrameLikeTheOneOnScreenIsNeitherDrawnNorPresented) {
    HeadlessRunner runner;
    QuadApp app;
    runner.Begin(app);
    runner.Step(1);
    EXPECT_EQ(app.framesDrawn, 1u) << "the first frame of a display is always drawn";
    runner.Step(3);
    EXPECT_EQ(app.framesDrawn, 1u);
    EXPECT_EQ(app.framesSkipped, 3u);
    EXPECT_NEAR(app.lastFrameMs, 1000.0f / 75.0f, 0.01f) << "a skipped frame keeps the frame period";

    // Anything that changes the picture draws again, then the still frame is skipped again.
    app.x = 11.0f;
    runner.Step(2);
    EXPECT_EQ(app.framesDrawn, 2u);
    app.colour = 0xFFFFFFFEu;
    runner.Step(1);
    EXPECT_EQ(app.framesDrawn, 3u);
    app.clearColor = 0xFF000000u;
    runner.Step(1);
    EXPECT_EQ(app.framesDrawn, 4u);
    runner.Step(1);
    EXPECT_EQ(app.framesDrawn, 4u);

    // The window lost its picture (exposed, resized, a new display): drawn even though nothing changed.
    runner.Context().RequestRedraw();
    runner.Step(2);
    EXPECT_EQ(app.framesDrawn, 5u);
    app.captureNextFrame = testing::TempDir() + "frame-loop-capture.png";
    runner.Step(1);
    EXPECT_EQ(app.framesDrawn, 6u) << "a frame asked for as a picture is drawn";

    // A fade changes the overlay every frame: every frame is drawn until the fade is complete.
    app.StartFade(0xFF0000u, 255.0f);
    app.fading = true;
    const uint64_t before = app.framesDrawn;
    runner.Step(10);
    EXPECT_EQ(app.framesDrawn, before + 10);
    runner.End();
}

// Stands for a window whose presenting keeps the back buffer; remembers what it was asked to show.
class RecordingPresenter : public FramePresenter {
public:
    bool PresentsRectangles(irr::video::IVideoDriver*) override { return true; }
    void PresentWhole(irr::video::IVideoDriver* driver) override {
        ++whole;
        driver->endScene();
    }
    void PresentRectangles(irr::video::IVideoDriver* driver, const irr::core::recti* rects, int count) override {
        ++partial;
        shown.assign(rects, rects + count);
        driver->endScene();
    }
    int whole = 0, partial = 0;
    std::vector<irr::core::recti> shown;
};

// A full-window picture with small sprites over it, each where its x says.
class SpritesApp : public AppBase {
public:
    SpritesApp() : AppBase(nullptr) {}
    void DrawFrame() override {
        if (!texture) {
            irr::video::IImage* image = gDriver->createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2du(4, 4));
            texture = gDriver->addTexture("frame-loop-sprite", image);
            image->drop();
        }
        DrawLayer& layer = DrawLayer::Get();
        const irr::core::dimension2du size = gDriver->getScreenSize();
        layer.DrawQuad(texture, irr::core::rectf(0, 0, size.Width, size.Height), irr::core::recti(0, 0, 4, 4), {0, 0},
            0.0f, {.colour = background, .useTextureAlpha = true, .opaqueTexture = true});
        for (size_t i = 0; i < x.size(); ++i) {
            const float y = 100.0f + 50.0f * i;
            layer.DrawQuad(texture, irr::core::rectf(x[i], y, x[i] + 20, y + 20), irr::core::recti(0, 0, 4, 4),
                {x[i], y}, 0.0f, {.colour = 0x80FFFFFFu, .useTextureAlpha = true});
        }
    }
    irr::video::ITexture* texture = nullptr;
    std::vector<float> x{100, 300, 500};
    irr::u32 background = 0xFFFFFFFFu;
};

TEST(FrameLoop, APartialFramePresentsOnlyWhereItChanged) {
    HeadlessRunner runner;
    RecordingPresenter presenter;
    SpritesApp app;
    app.presenter = &presenter;
    runner.Begin(app);
    runner.Step(2);
    EXPECT_EQ(presenter.whole, 1) << "the first frame is whole, the second is the same";
    EXPECT_EQ(app.framesSkipped, 1u);

    // One sprite moves: its old and new places (a pixel to spare around each), nothing else.
    app.x[1] = 340;
    runner.Step(1);
    ASSERT_EQ(presenter.partial, 1);
    EXPECT_EQ(presenter.whole, 1);
    ASSERT_EQ(presenter.shown.size(), 2u);
    irr::core::recti all = presenter.shown[0];
    all.addInternalPoint(presenter.shown[1].UpperLeftCorner);
    all.addInternalPoint(presenter.shown[1].LowerRightCorner);
    EXPECT_EQ(all, irr::core::recti(299, 149, 361, 171));
    for (const irr::core::recti& r : presenter.shown) EXPECT_LE(r.getArea(), 23 * 22);
    EXPECT_EQ(app.framesPartial, 1u);

    // Sprites that come and go: the lists differ in length, the change is still found.
    app.x.push_back(700);
    runner.Step(1);
    ASSERT_EQ(presenter.partial, 2);
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0], irr::core::recti(699, 249, 721, 271));
    app.x.erase(app.x.begin());
    runner.Step(1);
    EXPECT_EQ(presenter.partial, 3);
    EXPECT_EQ(presenter.whole, 1);

    // A change over much of the window is drawn and presented whole.
    app.background = 0xFFFFFFF0u;
    runner.Step(1);
    EXPECT_EQ(presenter.whole, 2);
    EXPECT_EQ(presenter.partial, 3);

    // So is anything besides the quads: the clear colour, an exposure, a fade.
    app.clearColor = 0xFF102030u;
    runner.Step(1);
    EXPECT_EQ(presenter.whole, 3);
    runner.Context().RequestRedraw();
    app.x[0] += 1;
    runner.Step(1);
    EXPECT_EQ(presenter.whole, 4);
    app.StartFade(0, 255.0f);
    app.FadeToColor(100.0f);
    app.x[0] += 1;
    runner.Step(1);
    EXPECT_EQ(presenter.whole, 5);
    EXPECT_EQ(presenter.partial, 3);
    runner.End();
}

TEST(WindowSize, DesktopsUpTo917HighGetA4To3WindowBelowTheirHeight) {
    struct Case {
        int desktopHeight, width, height;
    } cases[] = {{1080, 1024, 768}, {918, 1024, 768}, {917, 1022, 767}, {768, 824, 618}, {600, 600, 450}};
    for (const Case& c : cases) {
        HeadlessRunner runner(1920, c.desktopHeight);
        ASSERT_TRUE(runner.Ok());
        EXPECT_EQ(runner.Context().width, c.width) << c.desktopHeight;
        EXPECT_EQ(runner.Context().height, c.height) << c.desktopHeight;
        // The side that limits the picture's scale: the width of a window truncated to 4:3.
        EXPECT_FLOAT_EQ(runner.Context().uiScale, std::min(c.width / 1024.0f, c.height / 768.0f)) << c.desktopHeight;
        EXPECT_EQ(gDriver->getScreenSize().Height, static_cast<irr::u32>(c.height));
    }
}

TEST(WindowSize, FullScreenTakesTheDesktop) {
    HeadlessRunner runner(1600, 900);
    ASSERT_TRUE(runner.Context().RecreateDisplay(true, 0));
    EXPECT_EQ(runner.Context().width, 1600);
    EXPECT_EQ(runner.Context().height, 900);
    EXPECT_EQ(runner.Context().config.fullScreen, 1);
}

TEST(FrameLoop, FirstStepIs75HzThenTheAverageOfTwentyFrames) {
    HeadlessRunner runner;
    CountingApp app;
    runner.Clock().workPerFrameUs = 19000;  // with the 1 ms sleep every frame takes 20 ms
    runner.Begin(app);
    EXPECT_EQ(app.inits, 1);
    EXPECT_EQ(app.acquisitions, 1);
    ASSERT_TRUE(runner.Step(1));
    EXPECT_NEAR(app.steps[0], 13.333f, 0.001f);
    EXPECT_NEAR(app.averageFps, 50.0f, 0.01f);
    // Twenty frames of 20 ms, then slow frames of 40 ms push the average down one twentieth at a time.
    runner.Step(19);
    EXPECT_NEAR(app.averageFps, 50.0f, 0.01f);
    runner.Clock().workPerFrameUs = 39000;
    runner.Step(5);
    EXPECT_NEAR(app.averageFps, (15 * 50.0f + 5 * 25.0f) / 20.0f, 0.01f);
    EXPECT_EQ(app.fpsRingCount, 20);
    runner.Step(20);
    EXPECT_NEAR(app.averageFps, 25.0f, 0.01f);
    runner.End();
}

TEST(FrameLoop, FramesAreHeldToTheRefreshPeriod) {
    HeadlessRunner runner;
    CountingApp app;
    runner.Begin(app);
    runner.Step(3);
    // 1 ms of sleep, then a wait up to the 75 Hz period.
    EXPECT_NEAR(app.lastFrameMs, 1000.0f / 75.0f, 0.01f);

    // The wait is one sleep to the end of the period, counted from the frame's start.
    const int64_t frameStart = runner.Clock().now;
    runner.Step(1);
    EXPECT_EQ(runner.Clock().lastDeadline, frameStart + 13333);
    EXPECT_EQ(runner.Clock().now, frameStart + 13333);

    // A frame whose work outruns the period asks for the same deadline and goes on at once.
    runner.Clock().workPerFrameUs = 20000;
    const int64_t slowStart = runner.Clock().now;
    runner.Step(1);
    EXPECT_EQ(runner.Clock().lastDeadline, slowStart + 13333);
    EXPECT_NEAR(app.lastFrameMs, 21.0f, 0.01f);
    runner.End();
}

TEST(FrameLoop, ZeroRefreshRateStillGivesAFinitePeriod) {
    HeadlessRunner runner;
    runner.Context().refreshRate = 0.0f;
    CountingApp app;
    runner.Begin(app);
    EXPECT_TRUE(std::isfinite(app.framePeriodMs));
    EXPECT_GT(app.framePeriodMs, 0.0f);
    runner.End();
}

TEST(Fade, CountersFollowTheSpeedAndClamp) {
    CountingApp app;
    app.StartFade(0xFF123456u, 510.0f);  // 255 alpha units in half a second
    EXPECT_EQ(app.fadeColor, 0x123456u);
    EXPECT_TRUE(app.FadeToColor(250.0f));
    EXPECT_FLOAT_EQ(app.overlayAlpha, 127.5f);
    EXPECT_TRUE(app.FadeToColor(250.0f));  // exactly 255 still counts as running
    EXPECT_FLOAT_EQ(app.overlayAlpha, 255.0f);
    EXPECT_FALSE(app.FadeToColor(250.0f));
    EXPECT_FLOAT_EQ(app.overlayAlpha, 255.0f);

    EXPECT_TRUE(app.FadeFromColor(100.0f));
    EXPECT_FLOAT_EQ(app.overlayAlpha, 255.0f - 51.0f);
    EXPECT_TRUE(app.FadeFromColor(101.0f));  // 102.51 in: alpha truncated from 152.49
    EXPECT_FLOAT_EQ(app.overlayAlpha, 153.0f);
    EXPECT_FALSE(app.FadeFromColor(1000.0f));
    EXPECT_FLOAT_EQ(app.overlayAlpha, 0.0f);
    EXPECT_FALSE(app.FadeFromColor(10.0f));  // finished: stays clear
    EXPECT_FLOAT_EQ(app.overlayAlpha, 0.0f);
    EXPECT_TRUE(app.fadeDrawPending);
}

TEST(Input, AltEnterTogglesOnTheReleaseOfEnter) {
    HeadlessRunner runner;
    CountingApp app;
    runner.Begin(app);
    runner.Step(1);
    ASSERT_EQ(runner.Context().config.fullScreen, 0);

    // Keys that arrive together are applied one press a frame: Alt, then Enter.
    runner.Key(kKeyLeftAlt, true);
    runner.Key(kKeyEnter, true);
    runner.Step(2);
    EXPECT_EQ(runner.Context().config.fullScreen, 0) << "the press alone does nothing";
    runner.Key(kKeyEnter, false);
    runner.Key(kKeyLeftAlt, false);  // later events in the same pump leave the request alone
    runner.MouseMove(40, 30);
    runner.Step(1);
    EXPECT_EQ(runner.Context().config.fullScreen, 1);
    EXPECT_EQ(runner.Context().width, runner.Context().desktopWidth);
    EXPECT_EQ(app.acquisitions, 2) << "the new display gets every image again";
    EXPECT_FALSE(runner.Context().fullScreenToggleRequested) << "the toggle took the request";
    runner.Step(1);
    EXPECT_EQ(runner.Context().config.fullScreen, 1) << "one request, one switch";

    // A new display starts with every key up: Enter alone does nothing until Alt is pressed again.
    runner.Key(kKeyEnter, true);
    runner.Key(kKeyEnter, false);
    runner.Step(2);
    EXPECT_EQ(runner.Context().config.fullScreen, 1);
    runner.Key(kKeyRightAlt, true);
    runner.Key(kKeyEnter, true);
    runner.Key(kKeyEnter, false);
    runner.Step(3);
    EXPECT_EQ(runner.Context().config.fullScreen, 0);
    EXPECT_TRUE(runner.Step(2));
    runner.End();
}

// Alt+Tab away: the release of Alt goes to the other window. Back in the window, a plain Enter or F4
// must be plain keys, and nothing pressed before the focus left is still waiting.
TEST(Input, LosingTheFocusLetsGoOfEveryKey) {
    HeadlessRunner runner;
    CountingApp app;
    runner.Begin(app);
    runner.Step(1);
    for (int alt : {int(kKeyLeftAlt), int(kKeyRightAlt)}) {
        runner.Key(alt, true);
        runner.Key('Q', true);
        runner.Step(1);
        runner.Context().activeOverride = 0;
        runner.Step(1);
        runner.Context().activeOverride = 1;
        runner.Step(1);
        EXPECT_EQ(app.TakeLastKey(), -1);
        EXPECT_FALSE(app.ConsumeKey(kKeyAlt));
        EXPECT_FALSE(app.ConsumeKey('Q'));
        runner.Key(kKeyEnter, true);
        runner.Key(kKeyEnter, false);
        runner.Key(kKeyF4, true);
        runner.Key(kKeyF4, false);
        EXPECT_TRUE(runner.Step(2)) << "F4 after the focus came back is a plain F4";
        EXPECT_EQ(runner.Context().config.fullScreen, 0) << "Enter after the focus came back is a plain Enter";
        EXPECT_FALSE(gQuit);
    }
    runner.End();
}

TEST(Input, AltF4ClosesTheWindowAndEndsTheLoop) {
    HeadlessRunner runner;
    CountingApp app;
    runner.Begin(app);
    runner.Key(kKeyF4, true);
    runner.Key(kKeyF4, false);
    EXPECT_TRUE(runner.Step(2)) << "F4 without Alt is an ordinary key";
    runner.Key(kKeyLeftAlt, true);
    runner.Key(kKeyF4, true);
    runner.Key(kKeyF4, false);
    runner.Step(5);  // Alt, F4 down and F4 up a frame each, then the closed window ends the loop
    EXPECT_TRUE(gQuit);
    EXPECT_FALSE(app.PassAllowed());
    runner.End();
}

TEST(Input, KeysAreSeenOnceAndTheLastKeyIsTaken) {
    HeadlessRunner runner;
    CountingApp app;
    runner.Begin(app);
    runner.Key('A', true, L'a');
    runner.Step(1);
    EXPECT_EQ(app.TakeLastKey(), 'A');
    EXPECT_EQ(app.TakeLastKey(), -1);
    EXPECT_EQ(app.TakeLastChar(), L'a');
    EXPECT_TRUE(app.ConsumeKey('A'));
    EXPECT_FALSE(app.ConsumeKey('A'));
    EXPECT_FALSE(app.ConsumeKey(300));
    runner.Key(0xA4, true);
    runner.Step(1);
    EXPECT_TRUE(app.ConsumeKey(kKeyAlt)) << "either Alt key counts as Alt";
    runner.Key(0x12, true);  // the context-menu key, which the engine reports under Alt's number
    runner.Key(0xA4, false);
    runner.Step(1);
    EXPECT_FALSE(app.ConsumeKey(kKeyAlt));
    app.Quit();
    EXPECT_FALSE(app.ConsumeKey(kKeyApps)) << "Quit clears every key";
    runner.End();
}

TEST(Input, ClickIsReportedOnceOnRelease) {
    HeadlessRunner runner;
    CountingApp app;
    runner.Begin(app);
    runner.MouseButton(true, true, 10, 20);
    runner.Step(1);
    EXPECT_FALSE(app.LeftClicked());
    EXPECT_TRUE(app.LeftButtonDown());
    EXPECT_EQ(runner.Context().mouseX, 10);
    runner.MouseButton(true, false, 99, 99);
    runner.Step(1);
    EXPECT_TRUE(app.LeftClicked());
    EXPECT_EQ(runner.Context().mouseX, 10) << "releases do not move the mouse";
    runner.Step(1);
    EXPECT_FALSE(app.LeftClicked());

    // Game code ending a hold: the next frame reports the click, the physical release nothing.
    runner.MouseButton(true, true, 5, 5);
    runner.Step(1);
    runner.Context().leftDown = false;
    runner.Step(1);
    EXPECT_TRUE(app.LeftClicked());
    runner.MouseButton(true, false, 5, 5);
    runner.Step(1);
    EXPECT_FALSE(app.LeftClicked());
    runner.End();
}

// What the X server sends between two frames is applied in order, each change of a button or a key
// standing for one frame at least: a tap as short as a touchpad's is a click, and keys typed faster
// than the frames (overlapping too) reach the reader of typed keys one a frame, in order.
TEST(Input, ChangesThatArriveBetweenTwoFramesAreEachSeenByAFrame) {
    HeadlessRunner runner;
    CountingApp app;
    runner.Begin(app);
    runner.Step(1);
    for (const bool left : {true, false}) {
        runner.MouseMove(30, 40);
        runner.MouseButton(left, true, 30, 40);
        runner.MouseButton(left, false, 30, 40);
        runner.MouseMove(70, 80);
        runner.Step(1);
        EXPECT_TRUE(left ? app.LeftButtonDown() : app.RightButtonDown()) << "the press has its frame";
        EXPECT_EQ(runner.Context().mouseX, 30) << "what follows the release waits with it";
        runner.Step(1);
        EXPECT_FALSE(left ? app.LeftButtonDown() : app.RightButtonDown());
        if (left) {
            EXPECT_TRUE(app.LeftClicked());
        }
        EXPECT_EQ(runner.Context().mouseX, 70);
        EXPECT_EQ(runner.Context().QueuedInputCount(), 0);
    }

    struct Stroke {
        int key;
        bool pressed;
        wchar_t character;
    };
    // "ab" with the b down before the a is up, a Backspace, Enter and Escape.
    const Stroke strokes[] = {{'A', true, L'a'}, {'B', true, L'b'}, {'A', false, L'a'}, {'B', false, L'b'},
        {kKeyBackspace, true, 8}, {kKeyBackspace, false, 8}, {kKeyEnter, true, 13}, {kKeyEnter, false, 13},
        {kKeyEscape, true, 27}, {kKeyEscape, false, 27}};
    for (const Stroke& stroke : strokes) runner.Key(stroke.key, stroke.pressed, stroke.character);
    std::vector<std::pair<int, wchar_t>> typed;
    bool escapeSeen = false;
    for (int frame = 0; frame < 20; ++frame) {
        runner.Step(1);
        const int key = app.TakeLastKey();
        const wchar_t character = app.TakeLastChar();
        if (key != -1) typed.emplace_back(key, character);
        escapeSeen = escapeSeen || app.ConsumeKey(kKeyEscape);
    }
    EXPECT_EQ(typed,
        (std::vector<std::pair<int, wchar_t>>{
            {'A', L'a'}, {'B', L'b'}, {kKeyBackspace, 8}, {kKeyEnter, 13}, {kKeyEscape, 27}}));
    EXPECT_TRUE(escapeSeen);
    EXPECT_EQ(runner.Context().QueuedInputCount(), 0);
    runner.End();
}

TEST(Activation, WindowedAndInactiveFreezesAndMutes) {
    HeadlessRunner runner;
    // The volumes are kept and given back by a manager that has a device (one without answers 0): the
    // loopback device, so that the test does not depend on the machine's sound card.
    LoopbackSound audio;
    if (!audio.Ready()) GTEST_SKIP() << "OpenAL has no loopback device here";
    struct ManagerSwap {
        SoundManager* saved;
        explicit ManagerSwap(SoundManager& loopback) : saved(gSoundManager) { gSoundManager = &loopback; }
        ~ManagerSwap() { gSoundManager = saved; }
    } swap(audio.Manager());
    CountingApp app;
    runner.Begin(app);
    gSoundManager->SetMusicVolume(0.6f);
    gSoundManager->SetEffectsVolume(0.4f);
    runner.Step(2);
    int before = app.updates;
    runner.SetActive(false);
    runner.Step(5);
    EXPECT_EQ(app.updates, before) << "no updates while inactive and windowed";
    EXPECT_EQ(app.deactivations, 1);
    EXPECT_FLOAT_EQ(gSoundManager->GetMusicVolume(), 0.0f);
    runner.SetActive(true);
    runner.Step(1);
    EXPECT_EQ(app.activations, 1);
    EXPECT_EQ(app.updates, before + 1);
    EXPECT_FLOAT_EQ(gSoundManager->GetMusicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(gSoundManager->GetEffectsVolume(), 0.4f);
    runner.End();
}

TEST(Activation, FullScreenReactivationRebuildsTheDisplay) {
    HeadlessRunner runner(1280, 1024);
    ASSERT_TRUE(runner.Context().RecreateDisplay(true, 0));
    CountingApp app;
    runner.Begin(app);
    ASSERT_EQ(app.acquisitions, 1);
    // A picture of the display that is lost while inactive.
    ASSERT_NE(gDriver->addTexture(irr::core::dimension2du(4, 4), "lost-with-the-display"), nullptr);
    runner.SetActive(false);
    int before = app.updates;
    runner.Step(2);
    EXPECT_GT(app.updates, before) << "full screen keeps running while inactive";
    EXPECT_EQ(app.acquisitions, 1) << "nothing is rebuilt while inactive";
    runner.SetActive(true);
    runner.Step(1);
    EXPECT_EQ(app.activations, 1);
    EXPECT_EQ(app.acquisitions, 2) << "the images were not loaded again for the new display";
    EXPECT_EQ(gDriver->findTexture("lost-with-the-display"), nullptr) << "the display was not rebuilt";
    EXPECT_FALSE(runner.Context().fullScreenToggleRequested) << "the rebuild was asked for and not done";
    EXPECT_EQ(runner.Context().config.fullScreen, 1);
    EXPECT_EQ(runner.Context().width, 1280);
    EXPECT_TRUE(app.resourcesAcquired);
    runner.Step(1);
    EXPECT_EQ(app.acquisitions, 2) << "rebuilt once, not every frame";
    runner.End();
}

}  // namespace
