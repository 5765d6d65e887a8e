// The Debian package, built from a clean copy of the source by the package_build test (scripts/build-deb),
// unpacked into a private root: it holds the game laid out as Debian lays out games, its desktop entry and
// AppStream metadata pass their validators, and the installed game, started from an unrelated folder,
// finds its data, opens its window, draws its first screen and ends cleanly when the window is closed.

#include "support/TempUserFolder.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>
// After the test framework: Xlib's macros (None, Bool) clash with its names.
#include "support/XTestHelpers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string kPackageFolder = SERAVIN_BINARY_DIR "/package";

// A game waits on what it checks with deadlines made for a busy machine.
constexpr int kStartMs = 180000;
constexpr int kEndMs = 120000;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

class InstalledGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::path deb;
        if (fs::exists(kPackageFolder))
            for (const auto& entry : fs::directory_iterator(kPackageFolder))
                if (entry.path().extension() == ".deb") deb = entry.path();
        ASSERT_FALSE(deb.empty()) << "no package in " << kPackageFolder << " (the package_build test makes it)";
        char pattern[] = "/tmp/seravin-package-XXXXXX";
        folder = mkdtemp(pattern);
        root = folder / "root";
        ASSERT_EQ(Run("dpkg -x '" + deb.string() + "' '" + root.string() + "'"), 0);
    }
    void TearDown() override { fs::remove_all(folder); }

    static int Run(const std::string& command) {
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path folder, root;
};

TEST_F(InstalledGameTest, HoldsTheGameTheDesktopFilesAndTheManualPage) {
    const fs::path usr = root / "usr";
    EXPECT_TRUE(fs::exists(usr / "games/seravin2"));
    for (const char* data : {"data/data.pk", "data/sounds/match.ogg", "resources/icon.png", "resources/cursor.png"})
        EXPECT_TRUE(fs::exists(usr / "share/games/seravin2" / data)) << data;
    for (const char* size : {"16x16", "22x22", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"})
        EXPECT_TRUE(fs::exists(usr / "share/icons/hicolor" / size / "apps/seravin2.png")) << size;
    EXPECT_TRUE(fs::exists(usr / "share/man/man6/seravin2.6.gz"));
    EXPECT_FALSE(fs::exists(usr / "bin")) << "a game goes to /usr/games";

    const fs::path desktop = usr / "share/applications/org.larkmoor.seravin2.desktop";
    const fs::path metainfo = usr / "share/metainfo/org.larkmoor.seravin2.metainfo.xml";
    ASSERT_TRUE(fs::exists(desktop));
    ASSERT_TRUE(fs::exists(metainfo));
    const std::string log = (folder / "validate.log").string();
    EXPECT_EQ(Run("desktop-file-validate '" + desktop.string() + "' >'" + log + "' 2>&1"), 0) << ReadText(log);
    EXPECT_EQ(Run("appstreamcli validate --no-net '" + metainfo.string() + "' >'" + log + "' 2>&1"), 0)
        << ReadText(log);
    EXPECT_EQ(
        Run("man -l '" + (usr / "share/man/man6/seravin2.6.gz").string() + "' 2>'" + log + "' | grep -q -- --game-mode"),
        0)
        << ReadText(log);
}

TEST_F(InstalledGameTest, StartsFromAnotherFolderAndEndsCleanly) {
    XvfbServer xvfb{1280, 1024, true};
    ASSERT_TRUE(xvfb.Ok());
    TempUserFolder user;
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directories(elsewhere);
    const std::string logPath = (folder / "game.log").string();
    const std::string binary = (root / "usr/games/seravin2").string();
    const pid_t game = xtest::Fork([&] {
        if (chdir(elsewhere.c_str()) != 0) _exit(126);
        if (FILE* log = fopen(logPath.c_str(), "w")) {
            dup2(fileno(log), 1);
            dup2(fileno(log), 2);
        }
        setenv("SERAVIN_MESSAGES", "stderr", 1);  // a message box must never wait for a click here
        setenv("ALSOFT_DRIVERS", "null", 1);
        execl(binary.c_str(), "seravin2", static_cast<char*>(nullptr));
        _exit(127);
    });
    ASSERT_GT(game, 0);

    ::Display* dpy = XOpenDisplay(xvfb.Display().c_str());
    ASSERT_NE(dpy, nullptr);
    XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    ::Window window = 0;
    // The first screen is drawn: the window is mapped and shows more than the black it starts with.
    const bool drawn = xtest::WaitUntil(
        [&] {
            window = xtest::FindWindowNamed(dpy, DefaultRootWindow(dpy), "Seravin II");
            XWindowAttributes a;
            if (!window || !XGetWindowAttributes(dpy, window, &a) || a.map_state != IsViewable) return false;
            return xtest::CountPixels(dpy, window, [](unsigned r, unsigned g, unsigned b) { return r + g + b > 60; }) >
                0;
        },
        kStartMs);
    EXPECT_TRUE(drawn) << ReadText(logPath);
    if (window) xtest::SendClose(dpy, window);
    const int status = xtest::WaitForChild(game, kEndMs);
    XCloseDisplay(dpy);
    EXPECT_EQ(status, 0) << ReadText(logPath);
    EXPECT_TRUE(fs::exists(user.ConfigFile("config.dat"))) << ReadText(logPath);
    const std::string log = ReadText(logPath);
    EXPECT_EQ(log.find("Alert"), std::string::npos) << log;
    EXPECT_TRUE(fs::is_empty(elsewhere)) << "the game wrote into the folder it was started from";
}

}  // namespace
