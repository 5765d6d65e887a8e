// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The intro and the ending played by the picture tour in the real game window under its own X server,
// with the fixed clock, and photographed at their pictures: the valley at the first subtitle, the
// storm's white flash, the rain over the magician's call, and the restored valley of the ending. The
// pictures stay in the build tree (tour/intro1.png, ...) for people to look at.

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

struct Look {
    double brightness = 0;  // mean of the three channels, 0..255
    double spread = 0;      // standard deviation of the brightness
    int streakPixels = 0;   // pixels of the upper half clearly lighter than both neighbours 3 px away: thin
                            // bright lines, as falling drops draw them
};

Look LookAt(irr::video::IImage& image) {
    Look look;
    const auto size = image.getDimension();
    double sum = 0, squares = 0;
    int count = 0;
    for (unsigned y = 0; y < size.Height; y += 2)
        for (unsigned x = 0; x < size.Width; x += 2) {
            const irr::video::SColor c = image.getPixel(x, y);
            const double v = (c.getRed() + c.getGreen() + c.getBlue()) / 3.0;
            sum += v;
            squares += v * v;
            ++count;
        }
    auto value = [&](unsigned x, unsigned y) {
        const irr::video::SColor c = image.getPixel(x, y);
        return static_cast<int>(c.getRed() + c.getGreen() + c.getBlue()) / 3;
    };
    for (unsigned y = 0; y < size.Height / 2; ++y)
        for (unsigned x = 3; x + 3 < size.Width; ++x)
            if (value(x, y) - std::max(value(x - 3, y), value(x + 3, y)) > 35) ++look.streakPixels;
    look.brightness = sum / count;
    look.spread = std::sqrt(std::max(0.0, squares / count - look.brightness * look.brightness));
    return look;
}

TEST(CutScenesTour, TheIntroAndTheEndingArePhotographedAtTheirPictures) {
    if (!std::filesystem::exists(kGame + "/data/data.pk")) GTEST_SKIP() << "the default data has not been generated";
    ASSERT_TRUE(std::filesystem::exists(kTour)) << "build the dialogtour tool";
    ScratchFolder scratch;
    const std::string command = "'" + kTour + "' --cutscenes --out '" + scratch.path + "' > '" + scratch.File("out") +
        "' 2> '" + scratch.File("err") + "'";
    const int raw = std::system(command.c_str());
    const std::vector<unsigned char> outBytes = ReadBytes(scratch.File("out")),
                                     errBytes = ReadBytes(scratch.File("err"));
    const std::string out(outBytes.begin(), outBytes.end()), err(errBytes.begin(), errBytes.end());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << out << err;
    EXPECT_EQ(err.find("Alert"), std::string::npos) << err;

    NullEngine engine;
    ASSERT_NE(engine.device, nullptr);
    std::map<std::string, Look> looks;
    for (const char* name : {"intro1", "intro2", "intro-storm", "intro3", "ending1", "ending2"}) {
        const std::string file = scratch.File(std::string(name) + ".png");
        irr::video::IImage* image = engine.device->getVideoDriver()->createImageFromFile(file.c_str());
        ASSERT_NE(image, nullptr) << file << "\n" << out;
        EXPECT_EQ(image->getDimension(), irr::core::dimension2du(1024, 768)) << name;
        looks[name] = LookAt(*image);
        image->drop();
    }
    // Pictures fill the screen: neither black nor flat.
    for (const char* name : {"intro1", "intro3", "ending1", "ending2"}) {
        EXPECT_GT(looks[name].brightness, 70.0) << name;
        EXPECT_GT(looks[name].spread, 20.0) << name;
    }
    EXPECT_GT(looks["intro2"].brightness, 25.0) << "the night is dark, not black";
    EXPECT_GT(looks["intro2"].spread, 12.0);
    // The flash whitens the whole screen.
    EXPECT_GT(looks["intro-storm"].brightness, 190.0);
    // Rain falls over the third picture; the sky of the first has no such streaks.
    EXPECT_GT(looks["intro3"].streakPixels, 1000) << "no rain";
    EXPECT_LT(looks["intro1"].streakPixels, looks["intro3"].streakPixels / 4)
        << looks["intro1"].streakPixels << " " << looks["intro3"].streakPixels;
}

}  // namespace
