// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The ten dialog levels of the generated global.xml drawn in a real 1024 x 768 OpenGL window under a
// private X server, with the texts the dialogs write placed where they write them, so that the
// pictures in the build tree (dialog-levels/dialogN.png) show how each dialog looks. Each must show
// its panel, and loading must raise no alert.

#include "app/EngineGlobals.h"
#include "app/ImageManager.h"
#include "app/PackArchive.h"
#include "loop/BackBufferCapture.h"
#include "platform/Platform.h"
#include "scene/DrawLayer.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Loads dialog levels from global.xml into one scene, hangs sample texts and sprites on their
// elements, draws them in an OpenGL window and saves the last frame of each as a PNG. Pixels that
// still have the clear colour tell where no panel was drawn. A second test builds the speech box
// from loose parts in the same way. The engine globals and the global scene are set in SetUp
// before anything is loaded and reset in TearDown, where alerts gathered along the way fail the
// test.
const std::string kGame = SERAVIN_BINARY_DIR "/game";

// Row n of kTexts belongs to shot n of the test loop. The element name "confirm" is a marker and
// not looked up: the test takes those rows out and places them on the confirm panel.
struct Text {
    const char* code;  // language code, or the text itself when it starts with '='
    const char* font;
    float x, y;
    int align;
    const char* on;  // level element it is placed on, relative to it
};

// What each dialog writes, after the dialogs' own layout.
const std::vector<std::vector<Text>> kTexts = {
    {{"pause", "guifont", 0, 188, 0, "interfaceback"}},
    {{"options", "guifont", 0, 188, 0, "interfaceback"}, {"music", "hobo14", -150, -2, 1, "slidebar1"},
        {"son", "hobo14", -150, -2, 1, "slidebar2"}, {"fullscreen", "hobo14", 20, -2, 1, "fullscreen"},
        {"dontshowhint", "hobo14", 20, -2, 1, "showhint"}, {"timemode", "hobo14", 20, -2, 1, "timemode"}},
    {{"entername", "guifont", 0, 32, 0, "interfaceback"}, {"=Anna", "hobo14", 0, 0, 0, "interfaceback"}},
    {{"players", "guifont", 0, 188, 0, "interfaceback"}, {"=Anna", "hobo14", 0, -3, 0, "item1"},
        {"newplayer", "hobo14", 0, -3, 0, "item2"}, {"freeslot", "hobo14", 0, -3, 0, "item3"},
        {"freeslot", "hobo14", 0, -3, 0, "item4"}},
    {{"congratulations", "guifont", 0, 160, 0, "interfaceback"},
        {"recapscore", "guifont", -145, 120, 1, "interfaceback"}, {"=12450", "guifont", 120, 120, 2, "interfaceback"},
        {"recaptiles", "guifont", -145, 88, 1, "interfaceback"}, {"=+40 X 15", "guifont", 120, 88, 2, "interfaceback"},
        {"recapmatches", "guifont", -145, 56, 1, "interfaceback"},
        {"recaptotal", "guifont", -145, 24, 1, "interfaceback"},
        {"recapyourtime", "guifont", -145, -40, 1, "interfaceback"},
        {"=0:04:12", "guifont", 120, -40, 2, "interfaceback"}, {"recapmoney", "guifont", -145, -72, 1, "interfaceback"},
        {"=+85", "guifont", 90, -72, 2, "interfaceback"}},
    {{"congratulations", "guifont", 0, 160, 0, "interfaceback"},
        {"recapscore", "guifont", -145, 120, 1, "interfaceback"},
        {"recapyourtime", "guifont", -145, 88, 1, "interfaceback"},
        {"recaptime", "guifont", -145, 56, 1, "interfaceback"}, {"recaphint", "guifont", -145, 24, 1, "interfaceback"},
        {"recaptotal", "guifont", -145, -40, 1, "interfaceback"}, {"ok", "guifont", 0, -3, 0, "btnok"}},
    {{"achievescoretitle", "hobo14", 25, 20, 0, "interfaceback"},
        {"=Score 5000 points in a level", "tutofontbig", 25, -5, 0, "interfaceback"}},
    {{"tutorial", "guifont", 0, 100, 0, "interfaceback"}, {"dontshowhint", "hobo14", 25, 0, 1, "showhint"},
        {"tutomatch3-1", "tutofontbig", -90, 75, 1, "interfaceback"},
        {"tutomatch3-2", "tutofontbig", -90, 50, 1, "interfaceback"},
        {"tutomatch3-3", "tutofontbig", -90, 25, 1, "interfaceback"},
        {"tutomatch3-4", "tutofontbig", -90, 0, 1, "interfaceback"},
        {"tutomatch3-5", "tutofontbig", -90, -25, 1, "interfaceback"}},
    {{"hiscores", "hobo14", 0, 300, 0, "interfaceback"}, {"=Anna", "hobo14", -140, 265, 1, "interfaceback"},
        {"=48210", "hobo14", 140, 265, 2, "interfaceback"}, {"achievescoretitle", "hobo14", 20, 22, 0, "elemscore"},
        {"=Next: score 10000 in a level", "tutofontbig", 20, 0, 0, "elemscore"},
        {"achievecombotitle", "hobo14", 20, 22, 0, "elemcombo"},
        {"trophycomplete", "tutofontbig", 20, 0, 0, "elemcombo"}},
    {{"quitconfirm", "hobo14", 0, 20, 0, "interfaceback"}, {"ok", "hobo14", 0, -3, 0, "btnok"},
        {"cancel", "hobo14", 0, -3, 0, "btncancel"}},
    // Shot 10: the players dialog asking its confirm question.
    {{"players", "guifont", 0, 188, 0, "interfaceback"}, {"deleteplayermsg", "hobo14", 0, 17, 0, "confirm"},
        {"ok", "hobo14", 90, -60, 0, "confirm"}, {"cancel", "hobo14", -90, -60, 0, "confirm"}},
};

// Pictures the dialogs add at run time, placed on a level element.
struct Picture {
    // Compared with the shot number, not the level number, so 10 selects the confirm variant of
    // dialog 3.
    int dialog;
    const char* element;
    float x, y;
    const char* on;
};
// The order of entries is the order of creation. For shot 10 the small panel is therefore made
// before its two buttons, all on one layer.
const Picture kPictures[] = {
    {1, "checked", 0, 0, "fullscreen"},
    {1, "checked", 0, 0, "timemode"},
    {6, "achievescore", -133, 3, "interfaceback"},
    {7, "tutotile", -150, 40, "interfaceback"},
    {7, "checked", 0, 0, "showhint"},
    {4, "moneyico", 120, -72, "interfaceback"},
    {8, "achievestar", -40, -18, "elemscore"},
    {8, "achievestar", -18, -18, "elemscore"},
    {8, "achievestarback", 4, -18, "elemscore"},
    {2, "cursor", 40, 0, "interfaceback"},
    {10, "interfacesmall", 0, 0, "interfaceback"},
    {10, "btnsmall01", 90, -57, "interfaceback"},
    {10, "btnnormal01", -90, -57, "interfaceback"},
};

std::vector<std::string> gAlerts;
// The recorder is registered with a null context pointer, so the messages go into a variable of
// this namespace. Each text is stored as a string of its own.
void RecordAlert(const platform::MessageRecord& message, void*) { gAlerts.push_back(message.text); }

// Hangs an element on a named one and sets its offset from there. A missing anchor ends only this
// function: the failure is recorded, the element stays where it was created, and the calling test
// goes on.
void Place(LkScene& scene, LkLevelElement* element, float x, float y, const char* on, int layer) {
    LkLevelElement* anchor = scene.FindLevelElement(on);
    ASSERT_NE(anchor, nullptr) << on;
    element->layer = layer;
    element->SetParent(anchor, false);
    // Set after the parent, so that the numbers count as an offset from the anchor.
    element->SetPosition({x, y});
}

class DialogLevelsDraw : public ::testing::Test {
protected:
    void SetUp() override {
        // The skips up to the device check leave the device null, which TearDown uses to tell that
        // there is nothing to undo.
        if (!std::filesystem::exists(kGame + "/data/data.pk")) GTEST_SKIP() << "no generated data set";
        if (!xvfb.Ok()) GTEST_SKIP() << "no X server";
        irr::SIrrlichtCreationParameters params;
        params.DriverType = irr::video::EDT_OPENGL;
        params.WindowSize = irr::core::dimension2du(1024, 768);
        params.Bits = 32;
        params.Vsync = false;
        params.LoggingLevel = irr::ELL_NONE;
        device = irr::createDeviceEx(params);
        if (!device) GTEST_SKIP() << "no OpenGL display";
        driver = device->getVideoDriver();
        // Irrlicht applies these flags to textures created afterwards, so they must be set before
        // the scene loads its pictures. Sizes that are not powers of two are kept, and no mip maps
        // are made.
        driver->setTextureCreationFlag(irr::video::ETCF_CREATE_MIP_MAPS, false);
        driver->setTextureCreationFlag(irr::video::ETCF_ALLOW_NON_POWER_2, true);
        driver->setTextureCreationFlag(irr::video::ETCF_ALWAYS_32_BIT, true);
        device->run();
        gDevice = device;
        gDriver = driver;
        gImageManager = &images;
        // Relative names such as data/lang.xml are resolved from the game folder from here on.
        device->getFileSystem()->changeWorkingDirectoryTo(kGame.c_str());
        ASSERT_TRUE(MountArchive());
        // Emptied and connected before the language and the scene are loaded, so alerts raised by
        // loading count too.
        gAlerts.clear();
        platform::SetMessageRecorder(&RecordAlert, nullptr);
        ClearLanguage();
        ASSERT_TRUE(LoadLanguage("data/lang.xml"));
        std::filesystem::create_directories(folder);
        world = std::make_unique<LkScene>(false);
        SetGlobalScene(world.get());
        ASSERT_TRUE(world->LoadScene("global.xml"));
    }
    void TearDown() override {
        // TearDown also runs after a skip in SetUp. Without a device none of the globals below
        // were set.
        if (!device) return;
        // The scene goes first, while the device, driver and image manager it was loaded with
        // still exist.
        world.reset();
        SetGlobalScene(nullptr);
        // front() is evaluated only if the check fails, when the list cannot be empty.
        EXPECT_TRUE(gAlerts.empty()) << gAlerts.front();
        platform::SetMessageRecorder(nullptr, nullptr);
        ClearLanguage();
        DrawLayer::Get().BeginFrame();
        gImageManager = nullptr;
        gDriver = nullptr;
        gDevice = nullptr;
        device->closeDevice();
        // closeDevice only asks for the end; one more run lets the device handle that request
        // before it is dropped.
        device->run();
        device->drop();
    }
    // Draws `frames` frames of 25 ms and returns the last one (to be dropped by the caller).
    irr::video::IImage* Draw(int frames) {
        // Stays null if no frame is asked for.
        irr::video::IImage* frame = nullptr;
        for (int i = 0; i < frames; ++i) {
            driver->beginScene(true, true, kBackground);
            DrawLayer::Get().BeginFrame();
            // The time step is passed in, not measured, so 40 frames advance the scene by 1000 ms
            // however long they take to draw.
            world->UpdateAndDraw(25.0f, false, false);
            DrawLayer::Get().EndFrame();
            // Taken after the draw layer has finished and before endScene presents the buffer,
            // whose contents need not survive that. Only the last frame is captured, so there is a
            // single image to drop.
            if (i == frames - 1) frame = CaptureBackBuffer(driver);
            driver->endScene();
        }
        return frame;
    }

    // Serves both as the clear colour and as the sign of an uncovered pixel. The tests compare
    // with it exactly, so a picture containing this very colour would count as a hole.
    const irr::video::SColor kBackground{255, 60, 90, 120};
    const std::string folder = SERAVIN_BINARY_DIR "/dialog-levels";
    // Built together with the fixture, so the server is there before SetUp opens the window, and
    // destroyed only after TearDown has closed the device.
    XvfbServer xvfb;
    irr::IrrlichtDevice* device = nullptr;
    irr::video::IVideoDriver* driver = nullptr;
    ImageManager images;
    std::unique_ptr<LkScene> world;
};

}  // namespace

TEST_F(DialogLevelsDraw, EveryDialogShowsItsPanel) {
    {
        LkScene& world = *this->world;
        const irr::video::SColor background = kBackground;
        for (int shot = 0; shot < 11; ++shot) {
            // Shots 0 to 9 are the levels of the same number. Shot 10 loads level 3 again, with
            // its own row of texts and pictures.
            const int dialog = shot == 10 ? 3 : shot;
            SCOPED_TRACE("dialog " + std::to_string(dialog));
            ASSERT_TRUE(world.LoadLevel(dialog, "global.xml", false));
            // Heights count upwards from the middle of the screen, so this moves the notice 320
            // pixels down, to where the pixel check looks for it.
            if (dialog == 6) world.FindLevelElement("interfaceback")->SetPosition({0, -320});
            if (dialog == 9) {  // a box with both buttons
                world.FindLevelElement("btnok")->SetPosition({-77, -57});
                world.FindLevelElement("btncancel")->SetPosition({69, -57});
            }
            // A copy, because rows are taken out of it below.
            std::vector<Text> texts = kTexts[shot];
            // The confirm panel's texts go on the panel picture, made below.
            std::vector<Text> onConfirm;
            // erase returns the next element, so the iterator advances by itself only when nothing
            // was removed. In shot 10 "players" stays and three rows move to the second list.
            for (auto it = texts.begin(); it != texts.end();)
                if (std::string(it->on) == "confirm") {
                    onConfirm.push_back(*it);
                    it = texts.erase(it);
                } else ++it;
            for (const Text& t : texts) {
                // "=Anna" is written as "Anna", while "pause" is looked up in the language file.
                const std::string text = t.code[0] == '=' ? std::string(t.code + 1) : GetTextNarrow(t.code);
                // A lookup that yields "undefined" is reported with its code, but the picture is
                // still made.
                EXPECT_NE(text, "undefined") << t.code;
                LkLevelElement* e = CreateNarrowTextElement(&world, {0, 0}, text.c_str(), t.font, false);
                ASSERT_NE(e, nullptr);
                e->textAlign = t.align;
                Place(world, e, t.x, t.y, t.on, 3);
            }
            for (const Picture& p : kPictures) {
                if (p.dialog != shot) continue;
                LkLevelElement* e = CreateSpriteElement(&world, {0, 0}, p.element, -1, false);
                ASSERT_NE(e, nullptr) << p.element;
                // Pictures take layer 2 and the texts above layer 3. In shot 10 the pictures share
                // layer 7 with the confirm texts.
                Place(world, e, p.x, p.y, p.on, shot == 10 ? 7 : 2);
            }
            for (const Text& t : onConfirm) {
                LkLevelElement* e = CreateNarrowTextElement(&world, {0, 0}, GetTextNarrow(t.code), t.font, false);
                ASSERT_NE(e, nullptr);
                // The confirm panel sits at offset (0, 0) of this element, so offsets from the
                // panel can be used here unchanged.
                Place(world, e, t.x, t.y, "interfaceback", 7);
            }
            irr::video::IImage* frame = Draw(40);
            ASSERT_NE(frame, nullptr);
            const std::string name = shot == 10 ? "dialog3-confirm" : "dialog" + std::to_string(dialog);
            driver->writeImageToFile(frame, (folder + "/" + name + ".png").c_str());
            // The panel covers the centre of the screen (the notice: its banner near the bottom).
            const int y = dialog == 6 ? 384 + 320 : 384 - 10;
            int differing = 0;
            // Takes 20 samples, at x = 412 to 602 in steps of 10. Up to two may match the
            // background before the check fails.
            for (int x = 412; x < 612; x += 10) differing += frame->getPixel(x, y) != background;
            EXPECT_GE(differing, 18);
            frame->drop();
        }
    }
}

TEST_F(DialogLevelsDraw, SpeechBoxPartsMakeOnePicture) {
    // The speech box's parts at their offsets from the portrait, as the game places them.
    ASSERT_TRUE(world->LoadLevel(9, "global.xml", false));  // any level to draw in
    // Offsets count from the first part, and sx stretches a part in width only.
    struct Part {
        const char* name;
        float x, y, sx;
    };
    // The portrait's back must stay first, because the loop makes the first entry the parent of
    // all others. Its own offsets are not used.
    const Part parts[] = {{"magicianback", 0, 0, 1}, {"magguicenter", 380, 0, 1.5}, {"magguiright", 672.5f, -1.5f, 1},
        {"magicianbarb", 2, -88, 1}, {"magbouche", 3, -10, 1}, {"magmoustleft", -15, -10, 1},
        {"magmoustright", 25, -10, 1}, {"maglunettes", -2, 39, 1}, {"magnoze", 4, 24, 1},
        {"magsourcilleft", -16, 55, 1}, {"magsourcilright", 16, 55, 1}, {"magmaskhat", 0, 58, 1},
        {"magbutton", 380, -60, 1}};
    // Counted from the middle of the screen with y upwards, so the portrait's centre falls on
    // pixel (162, 144). The gap check below starts from the same numbers.
    const Vec2 portrait{-350, 240};
    LkLevelElement* back = nullptr;
    for (const Part& p : parts) {
        LkLevelElement* e = CreateSpriteElement(world.get(), {0, 0}, p.name, -1, false);
        ASSERT_NE(e, nullptr) << p.name;
        e->layer = 7;
        e->SetScale({p.sx, 1});
        // Null only on the first pass: that part gets a screen position, the later ones an offset
        // from it.
        if (!back) {
            back = e;
            e->SetPosition(portrait);
        } else {
            e->SetParent(back, false);
            e->SetPosition({p.x, p.y});
        }
    }
    const char* lines[] = {"story01_1", "story01_2", "story01_3"};
    for (int k = 0; k < 3; ++k) {
        LkLevelElement* e = CreateNarrowTextElement(world.get(), {0, 0}, GetTextNarrow(lines[k]), "hobo14", false);
        e->layer = 7;
        e->SetParent(back, false);
        // Lines are 22 apart, at heights 35, 13 and -9 from the portrait's centre.
        e->SetPosition({380, 35.0f - 22 * k});
    }
    LkLevelElement* label = CreateNarrowTextElement(world.get(), {0, 0}, GetTextNarrow("next"), "hobo14", false);
    label->layer = 7;
    label->SetParent(back, false);
    // The same offset as magbutton, which puts the label in the middle of the button.
    label->SetPosition({380, -60});
    irr::video::IImage* frame = Draw(3);
    ASSERT_NE(frame, nullptr);
    driver->writeImageToFile(frame, (folder + "/speechbox.png").c_str());
    // The stretched centre and the right end meet without a gap: along the bubble's middle row the
    // picture runs unbroken from the tail to the rounded end.
    const int row = 384 - 240 + 20;
    int gaps = 0;
    // Walks from x = 302 to just short of 832 in steps of 3. One sample of exactly the background
    // colour is enough to fail.
    for (int x = 512 - 350 + 140; x < 512 - 350 + 670; x += 3) gaps += frame->getPixel(x, row) == kBackground;
    EXPECT_EQ(gaps, 0);
    frame->drop();
}
