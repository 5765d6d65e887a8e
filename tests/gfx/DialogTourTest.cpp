// The picture tour run as a player-less program on the generated data: every dialog that exists is
// opened in the real game window under the tour's own X server and photographed. Each picture must
// show the dialog's panel over the tour's plain background, no text may read "undefined" and nothing
// may raise an alert. The pictures stay in the build tree (tour/dialogNN.png) for people to look at.

#include "support/TestEnv.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

const std::string kTour = SERAVIN_BINARY_DIR "/tools/tour/dialogtour";
const std::string kGame = SERAVIN_BINARY_DIR "/game";

struct TourRun {
    int status = -1;
    std::string out, err;
    uint32_t background = 0;
    std::map<int, std::string> shots;  // dialog number -> picture
    std::map<int, std::string> lines;  // dialog number -> its last line
};

std::string ReadText(const std::string& path) {
    const std::vector<unsigned char> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

TourRun RunTour(const ScratchFolder& scratch) {
    TourRun run;
    const std::string command = "'" + kTour + "' > '" + scratch.File("out") + "' 2> '" + scratch.File("err") + "'";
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
                    std::abs(int(c.getBlue()) - int(plain.getBlue())) > 30)
                ++differing;
        }
    return total ? static_cast<double>(differing) / total : 0.0;
}

TEST(DialogTour, EveryBuiltDialogIsPhotographedWithItsPanelAndNoAlert) {
    if (!std::filesystem::exists(kGame + "/data/data.pk")) GTEST_SKIP() << "the default data has not been generated";
    ASSERT_TRUE(std::filesystem::exists(kTour)) << "build the dialogtour tool";
    ScratchFolder scratch;
    const TourRun run = RunTour(scratch);

    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.err.find("Alert"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("undefined"), std::string::npos) << run.out;
    ASSERT_NE(run.background, 0u) << run.out;
    for (int dialog = 0; dialog < 10; ++dialog) EXPECT_EQ(run.lines.count(dialog), 1u) << "no line for dialog " << dialog;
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
        image->drop();
    }
}

}  // namespace
