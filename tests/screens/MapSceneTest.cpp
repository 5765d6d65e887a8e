// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The world map on the default data, driven frame by frame: the welcome and the story told by the
// magician, the first purchase the map insists on, buying in the shop (money, satisfaction, pages,
// what appears and disappears on the valley), a nameless player asked for a name, the way back from
// a level, the answers of dialogs, and the level it starts.

#include "app/KeyCodes.h"
#include "flow/EventCodes.h"
#include "game/PlayerRecord.h"
#include "game/ProfileStore.h"
#include "platform/Platform.h"
#include "scene/LkImageElement.h"
#include "scene/LkLanguage.h"
#include "scene/LkSprite.h"
#include "screens/MapScene.h"
#include "shell/ShellTestEnv.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

class MapSceneTest : public ShellTest {
protected:
    void SetUp() override {
        onDefaultData = true;
        ShellTest::SetUp();
    }

    // Anna plays; `level` is her story level, `money` her purse; the game goes straight to the map.
    void StartOnMap(int level, int money, const std::function<void(PlayerRecord&)>& more = {}) {
        Start([&](ProfileStore& profiles) {
            PlayerRecord& anna = profiles.players[0];
            std::strcpy(anna.name, "Anna");
            anna.storyLevel = level;
            anna.money = money;
            profiles.currentPlayer = 0;
            if (more) more(anna);
        });
        App().SetScene(SceneNumber::kMap);
    }
    MapScene& Map() { return *static_cast<MapScene*>(App().Scene(SceneNumber::kMap)); }
    PlayerRecord& Anna() { return host->profiles.players[0]; }
    LkLevelElement* Element(const std::string& name) { return App().screenWorld->FindLevelElement(name); }
    bool RunToStep(int step, int maxFrames = 2000) {
        return RunUntil([&] { return Map().GetStep() == step; }, maxFrames) > 0;
    }
    // Lets the slides settle, then clicks the middle of a level element of the map.
    void ClickElement(const std::string& name) {
        runner->Step(60);
        LkLevelElement* element = Element(name);
        ASSERT_NE(element, nullptr) << name;
        const Vec2 at = element->GetWorldPosition();
        PointAtWorld(at.x, at.y);
        runner->Step(2);
        ClickWorld(at.x, at.y);
        runner->Step(1);  // the button reports the click at the end of the release frame
    }
    // Clicks through the magician's pages until the shop is open.
    void ListenToTheStory() {
        ASSERT_TRUE(RunToStep(MapScene::kStepStoryTelling));
        for (int page = 0; page < 10 && Map().GetStep() == MapScene::kStepStoryTelling; ++page) {
            runner->Step(30);
            ClickWorld(0.0f, 100.0f);
        }
        ASSERT_TRUE(RunToStep(MapScene::kStepShop));
    }
};

TEST_F(MapSceneTest, WelcomeThenStoryThenPlayStartsTheCurrentLevel) {
    StartOnMap(0, 0);
    ASSERT_TRUE(RunToStep(MapScene::kStepWelcomeButtons));
    EXPECT_EQ(Anna().money, 0) << "only level 1 tops the purse up";
    const float* rect = Map().ChangePlayerRect();
    EXPECT_LT(rect[0], rect[2]);
    EXPECT_LT(rect[1], rect[3]);
    ClickElement("btnplay");
    ListenToTheStory();
    ASSERT_NE(Map().Arrow(), nullptr) << "the hint arrow points at play";
    EXPECT_EQ(Map().Arrow()->GetPosition().x, 400.0f);
    EXPECT_NEAR(Map().Arrow()->GetPosition().y, -250.0f, 20.0f) << "it bobs";
    ClickElement("btnplay");
    ASSERT_TRUE(RunToStep(MapScene::kStepFadeOut));
    // The first story entry is a hidden-object level: the map hands over to its screen.
    RunUntil([&] { return App().currentScene != SceneNumber::kMap; }, 400);
    EXPECT_EQ(App().currentScene, App().SceneForLevel(0));
    EXPECT_FALSE(messages.Contains("undefined"));
}

// Clicks as short as a touchpad's tap, the press and the release between two frames, count.
TEST_F(MapSceneTest, InstantClicksOnPlayCount) {
    StartOnMap(0, 0);
    auto instantClick = [&](const char* name) {
        runner->Step(60);
        LkLevelElement* element = Element(name);
        ASSERT_NE(element, nullptr) << name;
        const Vec2 at = element->GetWorldPosition();
        const int x = static_cast<int>(512.0f + at.x), y = static_cast<int>(384.0f - at.y);
        runner->MouseMove(x, y);
        runner->MouseButton(true, true, x, y);
        runner->MouseButton(true, false, x, y);
        runner->Step(3);
    };
    ASSERT_TRUE(RunToStep(MapScene::kStepWelcomeButtons));
    instantClick("btnplay");
    ListenToTheStory();
    instantClick("btnplay");
    EXPECT_EQ(Map().GetStep(), MapScene::kStepFadeOut);
}

TEST_F(MapSceneTest, ASaveReachingPastTheStoryPlaysOnFromTheAfterStory) {
    for (int level : {49, 9999, std::numeric_limits<int32_t>::max()}) {
        SCOPED_TRACE(level);
        StartOnMap(level, std::numeric_limits<int32_t>::max(), [](PlayerRecord& anna) {
            anna.bought[0] = 1;
            anna.score = std::numeric_limits<int32_t>::max();
        });
        const int afterStory = App().Story().Count() - 1;
        EXPECT_EQ(Anna().storyLevel, afterStory);
        ASSERT_TRUE(RunToStep(MapScene::kStepWelcomeButtons));
        ClickElement("btnplay");
        RunUntil(
            [&] { return Map().GetStep() == MapScene::kStepStoryTelling || Map().GetStep() == MapScene::kStepShop; },
            2000);
        if (Map().GetStep() == MapScene::kStepStoryTelling) ListenToTheStory();
        ASSERT_TRUE(RunToStep(MapScene::kStepShop));
        ClickElement("btnplay");
        RunUntil([&] { return App().currentScene != SceneNumber::kMap; }, 3000);
        EXPECT_EQ(App().currentScene, App().SceneForLevel(afterStory)) << "no soft-lock on the map";
        EXPECT_FALSE(messages.Contains("identify"));
        EXPECT_EQ(Anna().money, std::numeric_limits<int32_t>::max());
        Stop();
        messages.Clear();
    }
}

TEST_F(MapSceneTest, TheStoryComesInPagesOfThreeWithNextAndDone) {
    StartOnMap(0, 0, [](PlayerRecord& anna) { anna.bought[0] = 1; });
    Map().SetReturning(true);  // straight to the story
    ASSERT_TRUE(RunToStep(MapScene::kStepStoryTelling));
    SpeechBox* box = Map().Speech();
    ASSERT_TRUE(box->IsActive());
    const size_t texts = App().CurrentStoryEntry()->storyTexts.size();
    // Three texts go on a page, rounded up: 6 texts give 8 / 3 = 2 pages, and 7 give 9 / 3 = 3.
    // The page on show is included.
    EXPECT_EQ(box->PagesLeft(), static_cast<int>((texts + 2) / 3));
    ASSERT_NE(box->Line(0), nullptr);
    // "%PLAYER%" in the first line has become Anna.
    const std::wstring first = box->Line(0)->GetText();
    EXPECT_NE(first.find(L"Anna"), std::wstring::npos);
    EXPECT_EQ(first.find(L"%PLAYER%"), std::wstring::npos);
}

TEST_F(MapSceneTest, TheMagicianTellsEachPartOnceAndAgainWhenAsked) {
    StartOnMap(2, 500, [](PlayerRecord& anna) { anna.bought[0] = 1; });
    const std::vector<std::string> texts = App().CurrentStoryEntry()->storyTexts;
    ASSERT_GE(texts.size(), 2u);
    auto lineText = [&](int k) {
        LkLevelElement* line = Map().Speech()->Line(k);
        return line && line->GetText() ? std::wstring(line->GetText()) : std::wstring();
    };
    auto wide = [](const std::string& text) { return std::wstring(text.begin(), text.end()); };
    // Back from the level before: the whole story, once.
    Map().SetReturning(true);
    ASSERT_TRUE(RunToStep(MapScene::kStepStoryTelling));
    EXPECT_EQ(lineText(0), wide(texts[0]));
    EXPECT_FALSE(Anna().StoryTold()) << "told when the player has heard it out";
    ListenToTheStory();
    EXPECT_TRUE(Anna().StoryTold());
    ASSERT_NE(Map().StoryButton(), nullptr) << "the story can be asked for again";

    // Back on the map again (a level left from the pause): straight to the shop.
    App().SetScene(SceneNumber::kMap);
    Map().SetReturning(true);
    bool toldAgain = false;
    ASSERT_GT(RunUntil(
                  [&] {
                      toldAgain |= Map().Speech()->IsActive();
                      return Map().GetStep() == MapScene::kStepShop;
                  },
                  2000),
        0);
    EXPECT_FALSE(toldAgain);

    // The player asks: the whole story again, then the shop.
    runner->Step(60);
    LkLevelElement* button = Map().StoryButton();
    ASSERT_NE(button, nullptr);
    const Vec2 at = button->GetWorldPosition();
    PointAtWorld(at.x, at.y);
    runner->Step(2);
    ClickWorld(at.x, at.y);
    ASSERT_TRUE(RunToStep(MapScene::kStepStoryTelling, 100));
    EXPECT_EQ(lineText(0), wide(texts[0]));
    ListenToTheStory();
    EXPECT_TRUE(Map().ShopShown());

    // After a restart the welcome is followed by a reminder: the story's last line alone.
    App().SetScene(SceneNumber::kMap);
    ASSERT_TRUE(RunToStep(MapScene::kStepWelcomeButtons));
    ClickElement("btnplay");
    ASSERT_TRUE(RunToStep(MapScene::kStepStoryTelling));
    EXPECT_EQ(Map().Speech()->PagesLeft(), 1);
    EXPECT_EQ(lineText(0) + lineText(1) + lineText(2), wide(texts.back()));
    ListenToTheStory();
}

TEST_F(MapSceneTest, AtLevelOneTheFirstPurchaseComesFirst) {
    StartOnMap(1, 20);
    EXPECT_EQ(Anna().money, MapScene::kFirstPurchaseMoney) << "a purse below 100 gets 110";
    Map().SetReturning(true);
    ListenToTheStory();
    ASSERT_NE(Map().Arrow(), nullptr);
    EXPECT_EQ(Map().Arrow()->GetPosition().x, -130.0f) << "the arrow points at the shop";
    EXPECT_NEAR(Map().Arrow()->GetPosition().y, -230.0f, 20.0f);
    ClickElement("btnplay");
    EXPECT_EQ(App().OpenDialog(), DialogNumber::kMessageBox) << "play is refused";
    EXPECT_EQ(App().dialogMode, kDialogModal);
    EXPECT_EQ(Map().GetStep(), MapScene::kStepShop);
}

TEST_F(MapSceneTest, BuyingAnItemPaysRestoresTheValleyAndFillsTheGauge) {
    StartOnMap(1, 20);
    Map().SetReturning(true);
    ListenToTheStory();
    // The element is in the level from the start and is only hidden; buying shows it.
    ASSERT_FALSE(Element("shop00")->visible) << "not bought yet";
    ClickElement("shopitem1");
    // Tooltip slots count from 1 and 0 means that none is open, while `bought` counts from 0: slot
    // 1 on the first page is bought[0].
    EXPECT_EQ(Map().TooltipSlot(), 1);
    EXPECT_EQ(Element("guibuytooltip")->GetPosition(), (Vec2{-132.0f, -200.0f}));
    // Both buy buttons exist at the same time. The one that applies is moved into the tooltip and
    // the other is parked far below, at y -800.
    EXPECT_EQ(Element("btnbuy")->GetPosition(), (Vec2{0.0f, -27.0f})) << "110 pays for 100";
    EXPECT_STREQ(Map().ItemPriceText()->GetText(), L"100");
    ClickElement("btnbuy");
    ASSERT_TRUE(RunToStep(MapScene::kStepShop, 1000));
    EXPECT_EQ(Anna().bought[0], 1);
    EXPECT_EQ(Anna().money, 10);
    EXPECT_EQ(Anna().moneySpent, 100);
    // One item of 28 is worth 100 / 28 percent.
    EXPECT_FLOAT_EQ(Anna().satisfaction, 3.5714285f);
    EXPECT_STREQ(Map().SatisfactionText()->GetText(), L"4%") << "rounded up";
    EXPECT_STREQ(Map().MoneyText()->GetText(), L"10");
    EXPECT_TRUE(Element("shop00")->visible);
    // The ruin is not gone the moment the shop is back; it needs further frames before it is
    // removed from the level.
    runner->Step(200);
    EXPECT_EQ(Element("ruin00"), nullptr) << "the ruin made way for the fountain";
    EXPECT_TRUE(Element("valid1")->visible) << "the slot shows it is bought";
    // Play is no longer refused.
    ClickElement("btnplay");
    EXPECT_EQ(Map().GetStep(), MapScene::kStepFadeOut);
}

TEST_F(MapSceneTest, APurchaseLeftAtThePauseIsWholeOrNothingAndSavedAtOnce) {
    // Escape right after "buy": the pause freezes the map before the purchase, then the player leaves
    // (nothing bought) or goes on (everything bought, on the disk at once).
    for (const EventCode answer : {EventCode::kToMap, EventCode::kResume}) {
        SCOPED_TRACE(static_cast<int>(answer));
        Stop();
        StartOnMap(1, 20);
        Map().SetReturning(true);
        ListenToTheStory();
        ClickElement("shopitem1");
        ClickElement("btnbuy");
        Type(kKeyEscape, 0);
        ASSERT_EQ(App().OpenDialog(), DialogNumber::kPause);
        runner->Step(30);
        App().Dialog(DialogNumber::kPause)->Close(answer);
        if (answer == EventCode::kToMap) {
            ASSERT_GT(RunUntil([&] { return Map().finished; }, 400), 0);
            runner->Step(1);
            EXPECT_EQ(Anna().bought[0], 0);
            EXPECT_EQ(Anna().money, MapScene::kFirstPurchaseMoney);
            EXPECT_EQ(Anna().satisfaction, 0.0f) << "no satisfaction without the item";
            continue;
        }
        ASSERT_TRUE(RunToStep(MapScene::kStepAfterPurchase, 400));
        ProfileStore saved;
        ASSERT_TRUE(saved.LoadFrom(platform::UserFilePath("savegame.sav")));
        for (const PlayerRecord* anna : {&Anna(), &saved.players[0]}) {
            EXPECT_EQ(anna->bought[0], 1);
            EXPECT_EQ(anna->money, MapScene::kFirstPurchaseMoney - 100);
            EXPECT_FLOAT_EQ(anna->satisfaction, 3.5714285f);
        }
    }
}

TEST_F(MapSceneTest, TheFourthItemOfAPageOpensTheNextAndTooDearCannotBeBought) {
    StartOnMap(5, 100000, [](PlayerRecord& anna) {
        // Three of the page's four items are owned, so the single purchase below completes the
        // page and moves shopPage from 0 to 1.
        anna.bought[0] = anna.bought[1] = anna.bought[2] = 1;
        anna.satisfaction = 3 * 3.5714285f;
    });
    Map().SetReturning(true);
    ListenToTheStory();
    ClickElement("shopitem4");
    ClickElement("btnbuy");
    ASSERT_TRUE(RunToStep(MapScene::kStepShop, 1000));
    EXPECT_EQ(Anna().shopPage, 1);
    EXPECT_TRUE(Map().NewItems()) << "the row sparkles and plays its sound";
    // The second page's first item is too dear for a player with 10.
    Anna().money = 10;
    // Slot numbers start again on each page, so this is the fifth item overall.
    ClickElement("shopitem1");
    EXPECT_EQ(Map().TooltipSlot(), 1);
    EXPECT_EQ(Element("btnnobuy")->GetPosition(), (Vec2{0.0f, -27.0f}));
    EXPECT_EQ(Element("btnbuy")->GetPosition().y, -800.0f);
    ClickElement("btnnobuy");
    EXPECT_EQ(Map().GetStep(), MapScene::kStepShop) << "no purchase";
    ClickElement("guibuyclose");
    EXPECT_EQ(Map().TooltipSlot(), 0);
}

TEST_F(MapSceneTest, SatisfactionGaugeShowsTheRoundedUpPercentage) {
    struct Case {
        float satisfaction;
        const wchar_t* text;
        int right;  // the liquid's right edge in the texture
    };
    float all = 0.0f;
    for (int i = 0; i < 28; ++i) all = static_cast<float>(static_cast<double>(all) + 3.5714285f);
    EXPECT_LT(all, 100.0f) << "28 purchases stay just below 100";
    const Case cases[] = {{0.0f, L"0%", 512}, {3.5714285f, L"4%", 515}, {50.0f, L"50%", 559}, {all, L"100%", 606},
        {250.0f, L"100%", 606}};
    StartOnMap(4, 0);
    for (const Case& c : cases) {
        Anna().satisfaction = c.satisfaction;
        Map().RefreshSatisfaction();
        EXPECT_STREQ(Map().SatisfactionText()->GetText(), c.text) << c.satisfaction;
        auto* image = dynamic_cast<LkImageElement*>(Element("satisfygauge")->GetElement());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetSprite()->GetRect().right, c.right) << c.satisfaction;
        EXPECT_EQ(image->GetSprite()->GetRect().top, 993);
    }
}

// The heads-up panels carry their pictures wherever they slide: the coin stands on the money panel,
// the gauge's glass on the middle one.
TEST_F(MapSceneTest, HeadsUpPicturesStandOnTheirPanels) {
    StartOnMap(0, 0, [](PlayerRecord& anna) { anna.bought[0] = 1; });
    Map().SetReturning(true);  // straight to the story, the panels sliding in
    ListenToTheStory();
    runner->Step(60);
    struct Case {
        const char* picture;
        const char* panel;
        float halfWidth, halfHeight;  // the panel's picture, less its frame
    };
    for (const Case& c : {Case{"topcoin", "guibacktopleft", 88.0f, 15.0f},
             Case{"satisfygaugeglass", "guibacktopcenter", 148.0f, 17.0f}}) {
        LkLevelElement* picture = Element(c.picture);
        LkLevelElement* panel = Element(c.panel);
        ASSERT_NE(picture, nullptr) << c.picture;
        ASSERT_NE(panel, nullptr) << c.panel;
        const Vec2 at = picture->GetWorldPosition();
        const Vec2 centre = panel->GetWorldPosition();
        EXPECT_LT(std::fabs(at.x - centre.x), c.halfWidth) << c.picture;
        EXPECT_LT(std::fabs(at.y - centre.y), c.halfHeight) << c.picture;
        // Slid in, both are on the screen.
        EXPECT_LT(std::fabs(at.y), 384.0f) << c.picture;
    }
}

TEST_F(MapSceneTest, BoughtItemsStayOnTheValleyOnLaterVisits) {
    StartOnMap(6, 0, [](PlayerRecord& anna) { anna.bought[4] = 1; });
    // Two frames are enough here: items bought earlier are put in place at once, without the wait
    // a new purchase needs.
    runner->Step(2);
    EXPECT_TRUE(Element("shop04")->visible);
    EXPECT_FALSE(Element("shop05")->visible);
    EXPECT_EQ(Element("ruin04"), nullptr);
    ASSERT_NE(Element("ruin08"), nullptr) << "ruins of items not bought stay";
}

TEST_F(MapSceneTest, ANamelessPlayerIsAskedForANameBeforeTheWelcome) {
    StartOnMap(0, 0, [](PlayerRecord& anna) { anna.name[0] = '\0'; });
    ASSERT_TRUE(RunToStep(MapScene::kStepAskName));
    runner->Step(1);
    EXPECT_EQ(App().OpenDialog(), DialogNumber::kNewPlayer);
    EXPECT_EQ(App().dialogMode, kDialogOverLive);
    std::strcpy(Anna().name, "Anna");
    Map().OnEvent(EventCode::kStartGame);
    EXPECT_EQ(Map().GetStep(), MapScene::kStepWelcome);
}

TEST_F(MapSceneTest, DialogAnswersLeaveTheMapWithTheirExitCodes) {
    const struct {
        EventCode event;
        ExitCode exitCode;
    } cases[] = {{EventCode::kMessageOk, ExitCode::kQuit}, {EventCode::kQuit, ExitCode::kQuit},
        {EventCode::kPlayerChanged, ExitCode::kToMap}, {EventCode::kToMap, ExitCode::kToMap},
        {EventCode::kPlayerCreated, ExitCode::kToIntro}};
    for (const auto& c : cases) {
        Stop();
        StartOnMap(3, 0);
        runner->Step(1);
        Map().OnEvent(c.event);
        EXPECT_EQ(Map().GetStep(), MapScene::kStepFadeOut) << static_cast<int>(c.event);
        ASSERT_GT(RunUntil([&] { return Map().finished; }, 400), 0) << static_cast<int>(c.event);
        EXPECT_EQ(Map().exitCode, c.exitCode) << static_cast<int>(c.event);
    }
}

}  // namespace

namespace {

TEST_F(MapSceneTest, ClosingThePlayersDialogWithAnotherPlayerCurrentStartsTheMapOver) {
    for (const bool changed : {false, true}) {
        Stop();
        StartOnMap(2, 0, [](PlayerRecord&) {});
        std::strcpy(host->profiles.players[1].name, "Bert");
        ASSERT_TRUE(RunToStep(MapScene::kStepWelcomeButtons));
        runner->Step(60);
        const float* rect = Map().ChangePlayerRect();
        ClickWorld((rect[0] + rect[2]) / 2, (rect[1] + rect[3]) / 2);
        ASSERT_EQ(App().OpenDialog(), DialogNumber::kPlayers) << "the change-player text opens the players";
        if (changed) host->profiles.currentPlayer = 1;  // as a deletion that moved the players would
        Map().OnEvent(EventCode::kPlayersClosed);
        EXPECT_EQ(Map().GetStep(), changed ? MapScene::kStepFadeOut : MapScene::kStepWelcomeButtons) << changed;
        if (changed) {
            EXPECT_EQ(Map().exitCode, ExitCode::kToMap);
        }
    }
}

}  // namespace
