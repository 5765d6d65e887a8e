// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/EngineGlobals.h"
#include "app/ImageManager.h"
#include "loop/HeadlessRunner.h"
#include "support/MessageLog.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Checks how the image manager ties names to textures, using two small pictures written to a
// temporary folder for each test. Loading goes through the globals gImageManager and gDriver,
// which SetUp uses only once the runner reports it is ready. The tests then compare three views of
// the result: the entry that selecting a name returns, the driver's texture count above a
// baseline, and the messages logged. Together they cover names sharing one file, replacement,
// missing files, and declared pictures that load late and can be released.
class ImageManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runner.Ok());
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable array.
        char pattern[] = "/tmp/seravin-images-XXXXXX";
        folder = mkdtemp(pattern);
        // The two sizes differ so that a width alone tells which file an entry came from: 12 for
        // red, 4 for blue.
        WritePicture("red.png", 12, 8, 0xFFFF0000u);
        WritePicture("blue.png", 4, 4, 0xFF0000FFu);
        // Taken before any test registers a picture, so TextureCount() starts at 0.
        baseline = static_cast<int>(gDriver->getTextureCount());  // the engine's own font texture
    }
    void TearDown() override {
        // The fixture's members are destroyed only after TearDown, so the runner still exists
        // while the textures are released.
        gImageManager->ClearImages();
        std::filesystem::remove_all(folder);
    }
    void WritePicture(const std::string& name, int w, int h, uint32_t colour) {
        irr::video::IImage* image = gDriver->createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2du(w, h));
        image->fill(irr::video::SColor(colour));
        ASSERT_TRUE(gDriver->writeImageToFile(image, Path(name).c_str()));
        // The caller owns the reference that createImage returns; without the drop the picture
        // would leak.
        image->drop();
    }
    std::string Path(const std::string& name) const { return folder + "/" + name; }
    // Textures held for our images, beyond what the engine keeps for itself.
    int TextureCount() const { return static_cast<int>(gDriver->getTextureCount()) - baseline; }
    int baseline = 0;

    HeadlessRunner runner;
    MessageLog messages;
    std::string folder;
};

TEST_F(ImageManagerTest, RegistersWithThePictureSizeAndSelects) {
    ImageManager& images = *gImageManager;
    images.RegisterImage(Path("red.png"), "btnok", -1);
    const ImageEntry* entry = images.SelectImage("btnok");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->width, 12);
    EXPECT_EQ(entry->height, 8);
    EXPECT_EQ(images.Current(), entry);
    EXPECT_EQ(images.SelectImage("BTNOK"), nullptr) << "names are case-sensitive";
    // A failed selection clears the current image; "btnok" does not stay selected.
    EXPECT_EQ(images.Current(), nullptr);
}

TEST_F(ImageManagerTest, SameNameTwiceKeepsOneWorkingTexture) {
    ImageManager& images = *gImageManager;
    images.RegisterImage(Path("red.png"), "a", -1);
    images.RegisterImage(Path("red.png"), "a", -1);
    EXPECT_EQ(images.Count(), 1u);
    EXPECT_EQ(TextureCount(), 1);
    EXPECT_NE(images.SelectImage("a")->texture, nullptr);
}

TEST_F(ImageManagerTest, NamesFromOneFileShareItsTextureUntilTheLastGoes) {
    ImageManager& images = *gImageManager;
    images.RegisterImage(Path("red.png"), "a", -1);
    images.RegisterImage(Path("red.png"), "b", -1);
    images.RegisterImage(Path("blue.png"), "c", -1);
    EXPECT_EQ(images.SelectImage("a")->texture, images.SelectImage("b")->texture);
    // Three names but two files, hence two textures.
    EXPECT_EQ(TextureCount(), 2);
    images.RemoveImage("a");
    EXPECT_EQ(TextureCount(), 2) << "b still draws the red texture";
    ASSERT_NE(images.SelectImage("b"), nullptr);
    // getTexture returns the texture the driver already holds under that path, so equal pointers
    // show that b kept the shared one through the removal of "a".
    EXPECT_EQ(images.SelectImage("b")->texture, gDriver->getTexture(Path("red.png").c_str()));
    images.RemoveImage("b");
    EXPECT_EQ(TextureCount(), 1);
    EXPECT_EQ(images.Current(), images.SelectImage("c")) << "current falls to the first name";
    images.RemoveImage("c");
    EXPECT_EQ(images.Current(), nullptr);
    EXPECT_EQ(TextureCount(), 0);
}

TEST_F(ImageManagerTest, ReplacingFromAnotherFileReleasesTheOldTexture) {
    ImageManager& images = *gImageManager;
    images.RegisterImage(Path("red.png"), "a", -1);
    images.RegisterImage(Path("blue.png"), "a", -1);
    EXPECT_EQ(images.SelectImage("a")->width, 4);
    // No name uses the red file any more, so only the blue texture is left.
    EXPECT_EQ(TextureCount(), 1);
    images.RegisterImage(Path("missing.png"), "a", -1);  // silent, keeps the blue picture
    EXPECT_EQ(images.SelectImage("a")->width, 4);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ImageManagerTest, MissingFileOnFirstRegistrationIsReported) {
    gImageManager->RegisterImage("nothere.png", "x", -1);
    // Here no earlier picture can stand in, so the failure is told, unlike a failed replacement,
    // and the name is not kept.
    EXPECT_TRUE(messages.Contains("Image not found : nothere.png", "Alert"));
    EXPECT_FALSE(gImageManager->IsRegistered("x"));
}

TEST_F(ImageManagerTest, DeclaredImagesLoadWhenFirstSelected) {
    ImageManager& images = *gImageManager;
    images.DeclareImage(Path("red.png"), "panel", -1);
    images.DeclareImage(Path("red.png"), "panel2", -1);
    EXPECT_TRUE(images.IsRegistered("panel"));
    EXPECT_EQ(TextureCount(), 0) << "nothing is loaded before it is shown";
    const ImageEntry* entry = images.SelectImage("panel");
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->texture, nullptr);
    EXPECT_EQ(entry->width, 12);
    EXPECT_EQ(TextureCount(), 1);
    EXPECT_EQ(images.SelectImage("panel2")->texture, entry->texture) << "one file, one texture";
    images.RemoveImage("panel");
    EXPECT_NE(images.SelectImage("panel2")->texture, nullptr);

    // A missing file is told when the picture is first wanted, and the name is dropped.
    images.DeclareImage("nothere.png", "ghost", -1);
    // Declaring does not report a missing file; the message comes with the first selection below.
    EXPECT_FALSE(messages.Contains("Image not found : nothere.png", "Alert"));
    EXPECT_EQ(images.SelectImage("ghost"), nullptr);
    EXPECT_TRUE(messages.Contains("Image not found : nothere.png", "Alert"));
    EXPECT_FALSE(images.IsRegistered("ghost"));

    // Declaring a name whose picture is loaded replaces it at once.
    images.DeclareImage(Path("blue.png"), "panel2", -1);
    EXPECT_EQ(images.SelectImage("panel2")->width, 4);
}

TEST_F(ImageManagerTest, ReleasedDeclaredPicturesComeBackWhenSelectedAgain) {
    ImageManager& images = *gImageManager;
    images.RegisterImage(Path("blue.png"), "screen", -1);
    images.DeclareImage(Path("red.png"), "panel", -1);
    images.DeclareImage(Path("red.png"), "panel2", -1);
    images.DeclareImage(Path("blue.png"), "icon", -1);  // the same file as a registered name
    // Only "screen" is loaded at this point; the three declared names add no bytes yet.
    const size_t screenOnly = images.TextureBytes();
    // Four bytes a pixel: 4 x 4 x 4 = 64.
    EXPECT_EQ(screenOnly, 4u * 4 * 4);
    images.SelectImage("panel");
    images.SelectImage("panel2");
    // Kept to show below that "icon" and "screen" use one texture, both before and after the
    // release.
    irr::video::ITexture* shared = images.SelectImage("icon")->texture;
    EXPECT_EQ(TextureCount(), 2);
    // Red adds 12 x 8 x 4 = 384 bytes once for both panels, and "icon" adds none: 64 + 384 = 448.
    EXPECT_EQ(images.TextureBytes(), screenOnly + 12u * 8 * 4) << "a shared texture is counted once";

    // The result counts names, not textures: panel, panel2 and icon give 3, while only the red
    // texture goes.
    EXPECT_EQ(images.ReleaseDeclared(), 3);
    EXPECT_EQ(TextureCount(), 1) << "the registered name still shows the shared picture";
    EXPECT_EQ(images.TextureBytes(), screenOnly);
    EXPECT_EQ(images.SelectImage("screen")->texture, shared);
    EXPECT_TRUE(images.IsRegistered("panel"));
    EXPECT_EQ(images.ReleaseDeclared(), 0) << "nothing left to let go";

    // Selecting loads the file again from the declaration, which outlives the release.
    const ImageEntry* again = images.SelectImage("panel");
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->texture, nullptr);
    EXPECT_EQ(again->width, 12);
    EXPECT_EQ(images.SelectImage("icon")->texture, shared);
    EXPECT_EQ(TextureCount(), 2);
    EXPECT_FALSE(messages.Contains("Image not found", "Alert"));
}

TEST_F(ImageManagerTest, RegisteringOverAWaitingDeclaredNameIsNotLoadedOverLater) {
    ImageManager& images = *gImageManager;
    images.DeclareImage(Path("red.png"), "panel", -1);
    // Registering replaces the waiting declaration, so the name no longer counts as declared.
    images.RegisterImage(Path("blue.png"), "panel", -1);
    EXPECT_EQ(images.SelectImage("panel")->width, 4);
    EXPECT_EQ(TextureCount(), 1) << "the declared file is not loaded on top of the registered one";
    EXPECT_EQ(images.ReleaseDeclared(), 0) << "a registered picture stays";
    EXPECT_EQ(images.SelectImage("panel")->width, 4);

    // Declared again over a loaded picture: it stays declared, with its new file.
    images.DeclareImage(Path("red.png"), "panel", -1);
    EXPECT_EQ(images.SelectImage("panel")->width, 12);
    // The second declaration made the name releasable again; as a registered picture it gave 0
    // above.
    EXPECT_EQ(images.ReleaseDeclared(), 1);
    EXPECT_EQ(TextureCount(), 0);
    // The reload takes the red file of the latest declaration, not the blue one registered before
    // it.
    EXPECT_EQ(images.SelectImage("panel")->width, 12);
}

TEST_F(ImageManagerTest, ClearingThenReRegisteringRestoresEveryImage) {
    ImageManager& images = *gImageManager;
    images.RegisterImage(Path("red.png"), "a", -1);
    images.RegisterImage(Path("blue.png"), "b", -1);
    // Clearing drops the names along with their textures, so the same names can be registered
    // afresh.
    images.ClearImages();
    EXPECT_EQ(images.Count(), 0u);
    EXPECT_EQ(TextureCount(), 0);
    images.RegisterImage(Path("red.png"), "a", -1);
    images.RegisterImage(Path("blue.png"), "b", -1);
    EXPECT_EQ(images.SelectImage("a")->width, 12);
    EXPECT_EQ(images.SelectImage("b")->width, 4);
}

}  // namespace
