// The default data set, as the build generates it for the game folder, loads into the story, shop and
// layout tables the way the game's start-up reads them: through the pack archive.

#include "board/LayoutTable.h"
#include "game/ShopTable.h"
#include "game/StoryTable.h"

#include "support/TestEnv.h"
#include "scene/LkLanguage.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

const std::string kGameFolder = SERAVIN_BINARY_DIR "/game";

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kGameFolder + "/data/data.pk"))
            GTEST_SKIP() << "no generated data set (build the gamedata target)";
        ASSERT_NE(engine.device, nullptr);
        irr::io::IFileSystem* files = engine.device->getFileSystem();
        previousFolder = files->getWorkingDirectory();
        ASSERT_TRUE(files->changeWorkingDirectoryTo(kGameFolder.c_str()));
        ASSERT_TRUE(files->addFileArchive("data/data.pk", true, false));
        ClearLanguage();
        LoadLanguage("data/lang.xml");
    }
    void TearDown() override {
        ClearLanguage();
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
    for (int i = 0; i + 1 < story.Count(); ++i) {
        const LkStory* entry = story.Entry(i);
        SCOPED_TRACE("story entry " + std::to_string(i));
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
