// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The picture tour run as a player-less program on the generated data: every dialog that exists is
// opened in the real game window under the tour's own X server and photographed. Each picture must
// show the dialog's panel over the tour's plain background, nothing of it may run off the screen, no
// text may read "undefined" and nothing may raise an alert. The pictures stay in the build tree
// (tour/dialogNN.png) for people to look at.

#include "support/TestEnv.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

namespace {

const std::string kTour = SERAVIN_BINARY_DIR "/tools/tour/dialogtour";
const std::string kGame = SERAVIN_BINARY_DIR "/game";

struct TourRun {
    int status = -1;
    std::string out, err;
    uint32_t background = 0;
    std::map<int, std::string> shots;     // dialog number -> picture
    std::map<int, std::string> lines;     // dialog number -> its last line
    std::map<int, std::string> pictures;  // 10 x file + picture -> the line of that hidden-object picture
};

std::string ReadText(const std::string& path) {
    const std::vector<unsigned char> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

TourRun RunTour(const ScratchFolder& scratch, const std::string& part) {
    TourRun run;
    const std::string command =
        "'" + kTour + "' " + part + " > '" + scratch.File("out") + "' 2> '" + scratch.File("err") + "'";
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadText(scratch.File("out"));
    run.err = ReadText(scratch.File("err"));
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        unsigned colour = 0;
        int dialog = -1;
        char title[64] = {};
        if (std::sscanf(line.c_str(), "background #%x", &colour) == 1) run.background = colour;
        int file = 0, picture = 0;
        if (std::sscanf(line.c_str(), "picture hidden%d %d:", &file, &picture) == 2)
            run.pictures[file * 10 + picture] = line;
        if (std::sscanf(line.c_str(), "dialog %d (%63[^)])", &dialog, title) != 2) continue;
        run.lines[dialog] = line;
        const size_t png = line.find(".png");
        const size_t from = line.find("): ");
        if (png != std::string::npos && from != std::string::npos)
            run.shots[dialog] = line.substr(from + 3, png + 4 - from - 3);
    }
    return run;
}

// The share of a box of the picture whose pixels differ clearly from the background.
double PanelShare(irr::video::IImage& image, uint32_t background, int centreX, int centreY, int width, int height) {
    const irr::video::SColor plain(0xFF000000u | background);
    int differing = 0, total = 0;
    const auto size = image.getDimension();
    for (int y = centreY - height / 2; y < centreY + height / 2; ++y)
        for (int x = centreX - width / 2; x < centreX + width / 2; ++x) {
            if (x < 0 || y < 0 || x >= static_cast<int>(size.Width) || y >= static_cast<int>(size.Height)) continue;
            const irr::video::SColor c = image.getPixel(x, y);
            ++total;
            if (std::abs(int(c.getRed()) - int(plain.getRed())) + std::abs(int(c.getGreen()) - int(plain.getGreen())) +
                    std::abs(int(c.getBlue()) - int(plain.getBlue())) >
                30)
                ++differing;
        }
    return total ? static_cast<double>(differing) / total : 0.0;
}

TEST(DialogTour, EveryBuiltDialogIsPhotographedWithItsPanelAndNoAlert) {
    if (!std::filesystem::exists(kGame + "/data/data.pk")) GTEST_SKIP() << "the default data has not been generated";
    ASSERT_TRUE(std::filesystem::exists(kTour)) << "build the dialogtour tool";
    ScratchFolder scratch;
    const TourRun run = RunTour(scratch, "--dialogs");

    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.err.find("Alert"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("undefined"), std::string::npos) << run.out;
    ASSERT_NE(run.background, 0u) << run.out;
    for (int dialog = 0; dialog < 10; ++dialog)
        EXPECT_EQ(run.lines.count(dialog), 1u) << "no line for dialog " << dialog;
    // The three dialogs the game has had from its first day must be there.
    for (int dialog : {2, 6, 9}) EXPECT_EQ(run.shots.count(dialog), 1u) << "no picture of dialog " << dialog;

    NullEngine engine;
    ASSERT_NE(engine.device, nullptr);
    for (const auto& [dialog, file] : run.shots) {
        SCOPED_TRACE(run.lines.at(dialog));
        irr::video::IImage* image = engine.device->getVideoDriver()->createImageFromFile(file.c_str());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getDimension(), irr::core::dimension2du(1024, 768));
        // The achievement notice slides in at the bottom of the screen; every other panel stands in the middle.
        const bool notice = dialog == 6;
        const double share = PanelShare(*image, run.background, 512, notice ? 384 + 320 : 384, 240, notice ? 80 : 160);
        EXPECT_GT(share, 0.6) << "the panel is missing from " << file;
        // The plain background shows around every dialog, even the trophies that fill most of the
        // screen: the dialog was drawn over the tour's screen and the picture is read right.
        EXPECT_LT(PanelShare(*image, run.background, 512, 384, 1024, 768), 0.95) << file;
        // Nothing of a dialog runs off the screen: its outermost rows and columns show the background
        // (a firefly may drift through them).
        struct Edge {
            int x, y, w, h;
            const char* name;
        };
        for (const Edge& e : {Edge{512, 1, 1024, 2, "top"}, Edge{512, 767, 1024, 2, "bottom"},
                 Edge{1, 384, 2, 768, "left"}, Edge{1023, 384, 2, 768, "right"}})
            EXPECT_LT(PanelShare(*image, run.background, e.x, e.y, e.w, e.h), 0.04) << e.name << " edge of " << file;
        image->drop();
    }
}

// The hidden-object pictures in the real window: each is photographed with its list and played to its
// recap by clicks inside its objects; the first picture shows the panel with fifteen names.
TEST(DialogTour, EveryHiddenObjectPictureShowsItsListAndIsPlayedToItsRecap) {
    if (!std::filesystem::exists(kGame + "/data/data.pk")) GTEST_SKIP() << "the default data has not been generated";
    ASSERT_TRUE(std::filesystem::exists(kTour)) << "build the dialogtour tool";
    ScratchFolder scratch;
    const TourRun run = RunTour(scratch, "--pictures");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.err.find("Alert"), std::string::npos) << run.err;
    ASSERT_EQ(run.pictures.size(), 12u) << run.out;
    for (const auto& [key, line] : run.pictures) {
        EXPECT_NE(line.find("15 objects listed"), std::string::npos) << line;
        EXPECT_NE(line.find("played to the recap"), std::string::npos) << line;
    }

    NullEngine engine;
    ASSERT_NE(engine.device, nullptr);
    const std::string file = SERAVIN_BINARY_DIR "/tour/hidden1_0.png";
    irr::video::IImage* image = engine.device->getVideoDriver()->createImageFromFile(file.c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getDimension(), irr::core::dimension2du(1024, 768));
    // The panel is in: warm wood along the bottom, where the picture would otherwise go on.
    int wood = 0, letters = 0, total = 0;
    for (int y = 690; y < 760; ++y)
        for (int x = 300; x < 1000; ++x) {
            const irr::video::SColor c = image->getPixel(x, y);
            ++total;
            if (c.getRed() > c.getBlue() + 40 && c.getRed() > 120) ++wood;
            if (c.getRed() > 225 && c.getGreen() > 225 && c.getBlue() > 225) ++letters;
        }
    EXPECT_GT(wood, total / 2) << "no wooden panel at the bottom of " << file;
    // Fifteen white names on it.
    EXPECT_GT(letters, total / 200) << "no list on the panel of " << file;
    // And the picture above it is drawn, not left black.
    int dark = 0;
    for (int y = 0; y < 600; y += 4)
        for (int x = 0; x < 1024; x += 4) dark += image->getPixel(x, y).getAverage() < 20;
    EXPECT_LT(dark, 150 * 256 / 10) << file;
    image->drop();
}

}  // namespace
