// The default data set, as the build generates it for the game folder, loads into the story, shop and
// layout tables the way the game's start-up reads them: through the pack archive.

#include "board/LayoutTable.h"
#include "game/ShopTable.h"
#include "game/StoryTable.h"

#include "support/TestEnv.h"
#include "scene/LkImage.h"
#include "scene/LkImageElement.h"
#include "scene/LkLanguage.h"
#include "scene/LkScene.h"
#include "scene/LkSprite.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

const std::string kGameFolder = SERAVIN_BINARY_DIR "/game";

// Puts each test where the game starts: working directory in the game folder, the pack mounted and
// the language texts loaded. Everything that follows reads by relative names such as
// "data/story.xml".
class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kGameFolder + "/data/data.pk"))
            GTEST_SKIP() << "no generated data set (build the gamedata target)";
        ASSERT_NE(engine.device, nullptr);
        irr::io::IFileSystem* files = engine.device->getFileSystem();
        // Remembered before the change so that TearDown can go back. The working directory belongs
        // to the whole process, and later tests would otherwise start in the game folder.
        previousFolder = files->getWorkingDirectory();
        ASSERT_TRUE(files->changeWorkingDirectoryTo(kGameFolder.c_str()));
        // The archive's path is relative, so this must follow the change of folder. The last
        // argument keeps the folders in the archive's file names, which lets "data/lang.xml" be
        // found under its full name.
        ASSERT_TRUE(files->addFileArchive("data/data.pk", true, false));
        // The texts are not held by the fixture, so they are cleared before loading and again in
        // TearDown to keep one test's language out of the next.
        ClearLanguage();
        LoadLanguage("data/lang.xml");
    }
    void TearDown() override {
        ClearLanguage();
        // An empty path means SetUp ended before it recorded the folder, perhaps without a device,
        // so the engine is not touched.
        if (!previousFolder.empty()) engine.device->getFileSystem()->changeWorkingDirectoryTo(previousFolder);
    }
    NullEngine engine;
    irr::io::path previousFolder;
};

}  // namespace

TEST_F(GameDataTest, StoryShopAndLayoutsLoad) {
    StoryTable story;
    ASSERT_TRUE(story.LoadStory("data/story.xml"));
    ASSERT_GE(story.Count(), 2);
    EXPECT_TRUE(story.IsAfterStory(story.Count() - 1));

    const std::set<std::string> swapTypes = {"swap1", "swap2", "swap3", "swap4", "swap5"};
    const std::set<std::string> hiddenTypes = {"hidden1", "hidden2", "hidden3", "hidden4"};
    // The last entry is the one after the story, as checked above, and is left out. With 6 entries
    // the loop checks 0 to 4.
    for (int i = 0; i + 1 < story.Count(); ++i) {
        const LkStory* entry = story.Entry(i);
        SCOPED_TRACE("story entry " + std::to_string(i));
        // The level type decides what the layout number may be: a record index of the layout table
        // for the swap levels, 0 to 2 for the hidden object levels.
        if (swapTypes.count(entry->levelType)) {
            EXPECT_GE(entry->layout, 0);
            EXPECT_LT(entry->layout, LayoutTable::kRecordCount);
        } else {
            ASSERT_TRUE(hiddenTypes.count(entry->levelType)) << entry->levelType;
            EXPECT_GE(entry->layout, 0);
            EXPECT_LE(entry->layout, 2);
        }
        for (const std::string& text : entry->storyTexts) EXPECT_NE(text, "undefined");
    }

    ShopTable shop;
    ASSERT_TRUE(shop.LoadShop("data/shop.xml"));
    EXPECT_EQ(shop.Count(), 28);  // seven pages of four

    auto layouts = std::make_unique<LayoutTable>();
    ASSERT_TRUE(layouts->LoadBinary("data/layouts.bin"));
    for (int i = 0; i < LayoutTable::kRecordCount; ++i) {
        const int mode = layouts->Record(i)->gamemode;
        EXPECT_TRUE(mode >= 0 && mode <= 4) << "layout " << i << " game mode " << mode;
    }
}

// The five swap screens share one board: the same elements, each its own background; the time
// gauge's liquid is cut by the game at a fixed place in its image.
TEST_F(GameDataTest, SwapScreensShareTheBoardAndCutTheGaugeWhereTheGameDoes) {
    std::set<std::string> firstNames, backgrounds;
    for (int screen = 1; screen <= 5; ++screen) {
        const std::string file = "swap" + std::to_string(screen) + ".xml";
        SCOPED_TRACE(file);
        LkScene scene(true);
        ASSERT_TRUE(scene.LoadScene(file.c_str()));
        std::set<std::string> names;
        for (const auto& [id, object] : scene.Elements()) names.insert(object->GetName());
        // The first screen's names are the reference for the other four. As sets they are compared
        // without regard to the order of the elements.
        if (screen == 1) firstNames = names;
        else EXPECT_EQ(names, firstNames);

        auto* back = dynamic_cast<LkImageElement*>(scene.FindElement("background"));
        ASSERT_TRUE(back && back->GetSprite());
        backgrounds.insert(back->GetSprite()->GetImage()->GetFileName());

        auto* gauge = dynamic_cast<LkImageElement*>(scene.FindElement("timegauge"));
        ASSERT_TRUE(gauge && gauge->GetSprite());
        // The fixed cut is 61 pixels wide (403 to 464) and 236 high (82 to 318).
        const SpriteRect& r = gauge->GetSprite()->GetRect();
        EXPECT_EQ(r.left, 403);
        EXPECT_EQ(r.top, 82);
        EXPECT_EQ(r.right, 464);
        EXPECT_EQ(r.bottom, 318);
        irr::video::IImage* image =
            engine.device->getVideoDriver()->createImageFromFile(gauge->GetSprite()->GetImage()->GetFileName().c_str());
        ASSERT_NE(image, nullptr);
        // The image must reach at least to the right and bottom edges of the cut, or part of the
        // rectangle would lie outside it.
        EXPECT_GE(image->getDimension().Width, 464u);
        EXPECT_GE(image->getDimension().Height, 318u);
        image->drop();
    }
    // A set keeps equal file names once, so five entries mean that no two screens share a
    // background.
    EXPECT_EQ(backgrounds.size(), 5u);
}
