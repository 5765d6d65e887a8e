// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The default data set, as the build generates it for the game folder, loads into the story, shop and
// layout tables the way the game's start-up reads them: through the pack archive.

#include "board/rules/BoardCodes.h"
#include "game/BoardTutorials.h"
#include "game/LayoutTable.h"
#include "game/ShopTable.h"
#include "game/StoryTable.h"
#include "game/TutorialBit.h"

#include "scene/LkImage.h"
#include "scene/LkImageElement.h"
#include "scene/LkLanguage.h"
#include "scene/LkScene.h"
#include "scene/LkSprite.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <vector>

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
        GameMode mode;
        EXPECT_TRUE(ToGameMode(layouts->Record(i)->gamemode, mode))
            << "layout " << i << " game mode " << layouts->Record(i)->gamemode;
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

namespace {

// What a board holds that a player must learn: its challenge and each obstacle.
std::set<std::string> Features(const LayoutRecord& board) {
    static const std::map<GameMode, const char*> kModes = {{GameMode::kPuzzle, "puzzle"}, {GameMode::kDig, "dig"},
        {GameMode::kMoveCount, "move count"}, {GameMode::kCage, "cages"}};
    static const char* const kFronts[] = {"", "chains", "double chains", "glass", "planks", "earth", "earth", "earth"};
    static_assert(std::size(kFronts) == kFrontCodeCount, "a feature name for every front obstacle");
    std::set<std::string> features;
    if (auto it = kModes.find(board.Mode()); it != kModes.end()) features.insert(it->second);
    for (int c = 0; c < LayoutRecord::kColumns; ++c)
        for (int r = 0; r < LayoutRecord::kRows; ++r) {
            const LayoutCell& cell = board.Cell(c, r);
            if (cell.Back() == BackCode::kBlocker) features.insert("blockers");
            for (FrontCode front : {cell.Front(), cell.FrontUnder()})
                if (front != FrontCode::kNone) features.insert(kFronts[CodeValue(front)]);
            if (IsSpecial(KindOfMiddle(cell.Middle()))) features.insert("special pieces");
        }
    return features;
}

}  // namespace

// The story's shape as the game plays it: long enough, a picture about every fourth level with every
// picture seen, a board at the end; the tutorials' boards show what they explain; no board brings two
// new things at once; every board has something to do; one pass through the story pays for the shop.
TEST_F(GameDataTest, TheStoryTeachesOneThingAtATimeAndPaysForTheShop) {
    StoryTable story;
    ASSERT_TRUE(story.LoadStory("data/story.xml"));
    auto layouts = std::make_unique<LayoutTable>();
    ASSERT_TRUE(layouts->LoadBinary("data/layouts.bin"));
    const int levels = story.Count() - 1;
    ASSERT_GE(levels, 40);

    int boards = 0, boardMoney = 0, pictureMoney = 0;
    std::set<std::pair<std::string, int>> pictures;
    std::set<std::string> known;
    for (int i = 0; i < levels; ++i) {
        const LkStory* entry = story.Entry(i);
        SCOPED_TRACE("story entry " + std::to_string(i));
        if (entry->levelType.rfind("hidden", 0) == 0) {
            pictures.insert({entry->levelType, entry->layout});
            pictureMoney += 15 * entry->money;
            continue;
        }
        ++boards;
        const LayoutRecord& board = *layouts->Record(entry->layout);
        boardMoney += 100 + board.totaltime / 2000;
        const std::set<std::string> features = Features(board);
        std::vector<std::string> fresh;
        for (const std::string& f : features)
            if (!known.count(f)) fresh.push_back(f);
        EXPECT_LE(fresh.size(), 1u) << "a board that brings " << fresh[0] << " and " << fresh[1] << " at once";
        known.insert(features.begin(), features.end());
        // The board tutorials of entries 1 (matches), 2 (coins), 3 (special pieces) and 7 (earth).
        if (i >= 1 && i <= 3) {
            EXPECT_EQ(board.Mode(), GameMode::kNormal);
        }
        if (i == 3) {
            EXPECT_TRUE(features.count("special pieces"));
        }
        if (i == 7) {
            EXPECT_TRUE(features.count("earth"));
        }
    }
    EXPECT_EQ(story.Entry(levels - 1)->levelType.rfind("swap", 0), 0u) << "the story ends on a board";
    EXPECT_GE(levels - boards, levels / 5);
    EXPECT_LE(levels - boards, levels / 3);
    EXPECT_EQ(pictures.size(), 12u) << "every hidden-object picture is visited";
    for (const char* f : {"puzzle", "dig", "move count", "cages", "blockers", "chains", "glass", "planks", "earth"})
        EXPECT_TRUE(known.count(f)) << f << " never comes in the story";

    // Nothing is won at once: floor to clear, statuettes under earth, pieces to remove; nothing a player
    // could not press.
    for (int i = 0; i < LayoutTable::kRecordCount; ++i) {
        const LayoutRecord& board = *layouts->Record(i);
        int goals = 0;
        for (int c = 0; c < LayoutRecord::kColumns; ++c)
            for (int r = 0; r < LayoutRecord::kRows; ++r) {
                const LayoutCell& cell = board.Cell(c, r);
                switch (board.Mode()) {
                case GameMode::kPuzzle: goals += cell.middle > 0 ? 1 : 0; break;
                case GameMode::kDig: goals += cell.Middle() == MiddleCode::kStatuette && IsEarth(cell.Front()); break;
                default: goals += cell.Back() == BackCode::kFill || cell.Back() == BackCode::kBlocker; break;
                }
            }
        EXPECT_GT(goals, 0) << "layout " << i << " is won before the first move";
        // A challenge board sits lower: the bottom panels' buttons cover its row 12.
        if (board.Mode() != GameMode::kNormal) {
            for (int c = 0; c < LayoutRecord::kColumns; ++c) {
                EXPECT_EQ(board.Cell(c, 12).Back(), BackCode::kNone)
                    << "layout " << i << " column " << c << " under the buttons";
            }
        }
    }

    // A board's recap pays 100 and a second for each second left, a picture 15 times its reward: a
    // player who wins each board with half its time left, collecting no coin, can buy everything.
    ShopTable shop;
    ASSERT_TRUE(shop.LoadShop("data/shop.xml"));
    int prices = 0;
    for (int i = 0; i < shop.Count(); ++i) {
        prices += shop.Item(i)->price;
        if (i > 0) {
            EXPECT_GE(shop.Item(i)->price, shop.Item(i - 1)->price) << "the pages come in order of price";
        }
    }
    EXPECT_LE(shop.Item(0)->price, 110);
    EXPECT_LE(prices, boardMoney + pictureMoney);
}

namespace {

// The texts a story entry shows: the magician's lines on the map before the level, then the tutorial
// popups its board opens (by story level, then by mode).
std::set<std::string> Explanations(const LkStory& entry, int storyLevel, const LayoutRecord* layout) {
    // The story file names the lines story<entry>_<line>; the table holds them translated.
    std::set<std::string> shown;
    const std::string prefix = (storyLevel < 10 ? "story0" : "story") + std::to_string(storyLevel) + "_";
    for (size_t line = 1; line <= entry.storyTexts.size(); ++line) shown.insert(prefix + std::to_string(line));
    if (entry.levelType.rfind("swap", 0) == 0) {
        const TutorialBit popups[] = {
            StoryLevelTutorial(storyLevel), layout ? GameModeTutorial(layout->Mode()) : TutorialBit::kNone};
        for (TutorialBit popup : popups)
            if (popup != TutorialBit::kNone) shown.insert("tutorial " + std::to_string(TutorialMask(popup)));
    }
    return shown;
}

}  // namespace

// Nothing comes before it is explained: each challenge, obstacle and special piece is first met on a
// level whose story lines or tutorial popup (or an earlier one's) explain it. Special pieces come with
// the first board where a match of four can leave one (challenge boards of the normal and move-count
// kinds) or where the layout places one, whichever is first.
TEST_F(GameDataTest, EveryFeatureIsExplainedOnOrBeforeTheLevelThatBringsIt) {
    StoryTable story;
    ASSERT_TRUE(story.LoadStory("data/story.xml"));
    auto layouts = std::make_unique<LayoutTable>();
    ASSERT_TRUE(layouts->LoadBinary("data/layouts.bin"));
    // The story line or tutorial popup that explains each feature (any one of them is enough).
    const std::map<std::string, std::set<std::string>> kExplainedBy = {
        {"special pieces", {"story01_3", "story03_2", "tutorial 4"}},
        {"puzzle", {"story06_1", "tutorial 32"}},
        {"dig", {"story08_2", "tutorial 64"}},
        {"move count", {"story11_1", "tutorial 128"}},
        {"cages", {"story14_1", "tutorial 16"}},
        {"blockers", {"story04_2"}},
        {"chains", {"story12_2"}},
        {"double chains", {"story16_1"}},
        {"glass", {"story10_1"}},
        {"planks", {"story15_1"}},
        {"earth", {"story07_2", "tutorial 256"}},
    };
    std::set<std::string> told, met;
    for (int i = 0; i + 1 < story.Count(); ++i) {
        const LkStory* entry = story.Entry(i);
        SCOPED_TRACE("story entry " + std::to_string(i));
        const bool board = entry->levelType.rfind("swap", 0) == 0;
        const LayoutRecord* layout = board ? layouts->Record(entry->layout) : nullptr;
        const std::set<std::string> shown = Explanations(*entry, i, layout);
        told.insert(shown.begin(), shown.end());
        if (!layout) continue;
        std::set<std::string> features = Features(*layout);
        if (layout->Mode() == GameMode::kNormal || layout->Mode() == GameMode::kMoveCount)
            features.insert("special pieces");
        for (const std::string& feature : features) {
            if (!met.insert(feature).second) continue;
            const auto explained = kExplainedBy.find(feature);
            ASSERT_NE(explained, kExplainedBy.end()) << feature << " has no explanation in the table";
            bool found = false;
            for (const std::string& code : explained->second) found = found || told.count(code);
            EXPECT_TRUE(found) << feature << " first comes here, before any of its explanations";
        }
    }
    // Each explanation is a text the game has, and says how a special piece is set off as the board's
    // rules do it: a double-click or a swap.
    for (const auto& [feature, codes] : kExplainedBy) {
        for (const std::string& code : codes) {
            if (code.rfind("story", 0) == 0) {
                EXPECT_STRNE(GetTextNarrow(code.c_str()), "undefined") << code;
            }
        }
    }
    for (const char* code : {"story01_3", "story03_2", "tutobonus-2"}) {
        const std::string text = GetTextNarrow(code);
        EXPECT_NE(text.find("twice"), std::string::npos) << code << ": " << text;
    }
}

// Pictures with words come in every language the game speaks, each its own picture: a language whose
// element is missing, or shows the English picture, would greet its players in English.
TEST_F(GameDataTest, EveryLanguageHasItsOwnPicturesWithWords) {
    ASSERT_TRUE(LoadLanguageList(kLanguageListFile));
    ASSERT_EQ(Languages().size(), 5u);
    struct WordPicture {
        const char *file, *element;
    };
    const WordPicture pictures[] = {
        {"swap1.xml", "levelcomplete"},
        {"swap1.xml", "nomoremoves"},
        {"swap1.xml", "combomatch"},
        {"hidden1.xml", "levelcomplete"},
        {"splash.xml", "logo"},
    };
    irr::video::IVideoDriver* driver = engine.device->getVideoDriver();
    for (const WordPicture& picture : pictures) {
        LkScene scene(true);
        ASSERT_TRUE(scene.LoadScene(picture.file));
        std::set<std::pair<std::string, std::string>> seen;  // image file and sprite rectangle
        for (const LanguageInfo& language : Languages()) {
            const std::string name =
                language.code == kEnglish ? picture.element : std::string(picture.element) + "_" + language.code;
            SCOPED_TRACE(std::string(picture.file) + ": " + name);
            auto* element = dynamic_cast<LkImageElement*>(scene.FindElement(name));
            ASSERT_TRUE(element && element->GetSprite());
            const std::string file = element->GetSprite()->GetImage()->GetFileName();
            const SpriteRect& r = element->GetSprite()->GetRect();
            irr::video::IImage* image = driver->createImageFromFile(file.c_str());
            ASSERT_NE(image, nullptr);
            EXPECT_LE(r.right, static_cast<int>(image->getDimension().Width));
            EXPECT_LE(r.bottom, static_cast<int>(image->getDimension().Height));
            EXPECT_LE(r.right - r.left, 1024) << "wider than the screen";
            image->drop();
            const std::string place = std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                std::to_string(r.right) + "," + std::to_string(r.bottom);
            EXPECT_TRUE(seen.insert({file, place}).second) << "the same picture as another language's";
        }
    }
}
