// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The first hour of a new player on the default data, headless with the fixed clock: the first story
// levels played from the first screen. Each recap's figures add up by the level's rules (the level's
// own score from what was scored on the board or found in the picture, the story's score after it,
// the gold the level brought); the magician tells each part of the story once; and "Main menu" from a
// level in play asks before giving it up, after which the map greets the player and only reminds them
// of the story. The map holds the same pictures at every visit: those of the screens and dialogs
// between are let go.

#include "app/ImageManager.h"
#include "app/KeyCodes.h"
#include "dialogs/ConfirmPanel.h"
#include "dialogs/RecapDialog.h"
#include "flow/EventCodes.h"
#include "flow/GameScene.h"
#include "flow/RecapSource.h"
#include "game/LevelPay.h"
#include "game/ProfileStore.h"
#include "loop/InputInjector.h"
#include "scene/LkElement.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"
#include "screens/SpeechBox.h"
#include "support/StoryRun.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

class FirstHourTest : public StoryRun {
protected:
    // Every value line the open recap shows (right-aligned texts of the dialog level).
    std::vector<std::wstring> RecapValues() {
        std::vector<std::wstring> values;
        LkLevel* level = App().dialogWorld->GetCurrentLevel();
        if (!level) return values;
        for (const auto& entry : *level) {
            const auto* element = static_cast<LkLevelElement*>(entry.second.get());
            if (element->textAlign == 2 && element->GetText()) values.emplace_back(element->GetText());
        }
        return values;
    }
    static bool Shows(const std::vector<std::wstring>& values, const std::wstring& text) {
        return std::find(values.begin(), values.end(), text) != values.end();
    }
    static std::wstring Signed(int32_t n) { return (n >= 0 ? L"+" : L"") + std::to_wstring(n); }

    // Checks the recap on screen once it has counted up, once per level.
    void CheckRecap() {
        const DialogNumber index = App().OpenDialog();
        if (index != DialogNumber::kSwapRecap && index != DialogNumber::kHiddenRecap) return;
        auto* recap = static_cast<RecapDialog*>(App().Dialog(index));
        // Counted up (the player's OK may close it at once: its lines are still there as it fades).
        if (recap->GetStep() < RecapDialog::kStepAnswer || checkedAt == Anna()->storyLevel) return;
        checkedAt = Anna()->storyLevel;
        const auto* source = dynamic_cast<const RecapSource*>(App().Scene(App().currentScene));
        ASSERT_NE(source, nullptr);
        const LevelPay* pay = source->RecapPay();
        ASSERT_NE(pay, nullptr) << "paid at the win";
        const LevelStats& stats = recap->Stats();
        const std::vector<std::wstring> values = RecapValues();
        SCOPED_TRACE("story level " + std::to_string(checkedAt - 1));
        if (index == DialogNumber::kSwapRecap) {
            ++swapRecaps;
            const int32_t bonus = recap->GameMode() != 0
                ? LevelPay::kChallengeBonus
                : stats.matches * LevelPay::kPointsPerMatch + stats.tiles * LevelPay::kPointsPerTile;
            EXPECT_EQ(pay->points, bonus);
            EXPECT_TRUE(Shows(values, std::to_wstring(stats.boardPoints))) << "the points scored on the board";
            EXPECT_TRUE(Shows(values, std::to_wstring(stats.boardPoints + bonus))) << "the level's own score";
            EXPECT_EQ(pay->money, LevelPay::MoneyFor(stats.timeLeftMs));
            EXPECT_TRUE(Shows(values, Signed(stats.moneyFound + pay->money))) << "the gold the level brought";
            if (recap->GameMode() == 0) {
                EXPECT_TRUE(Shows(values, L"+" + std::to_wstring(stats.tiles) + L" \u00D7 50"));
                EXPECT_TRUE(Shows(values, L"+" + std::to_wstring(stats.matches) + L" \u00D7 100"));
            }
        } else {
            ++hiddenRecaps;
            const int32_t timeBonus = std::max(0, 180 - stats.playSeconds) * 10;
            const int32_t hintBonus = stats.hintsUsed == 0 ? 500 : std::max(-timeBonus, stats.hintsUsed * -500);
            EXPECT_EQ(pay->timeBonus, timeBonus);
            EXPECT_EQ(pay->hintBonus, hintBonus);
            EXPECT_TRUE(Shows(values, Signed(timeBonus)));
            EXPECT_TRUE(Shows(values, std::to_wstring(timeBonus + hintBonus))) << "the level's own score";
            EXPECT_GE(timeBonus + hintBonus, 0) << "a level never lowers the score";
            EXPECT_TRUE(Shows(values, Signed(stats.moneyFound))) << "the gold found in the picture";
            EXPECT_GT(stats.moneyFound, 0);
        }
        EXPECT_TRUE(Shows(values, std::to_wstring(Anna()->score))) << "the story's score after the level";
        EXPECT_EQ(Anna()->score, pay->scoreBefore + pay->points);
    }

    // Counts each start of the magician's speech on the map, by story level, and keeps every line he says.
    // The pictures held while the map's shop waits with no dialog open: the map's own, the same at
    // every visit, whatever screens and dialogs came between.
    void WatchHeldPictures() {
        if (App().dialogMode == kDialogNone && OnMapShop()) heldOnTheMap.insert(gImageManager->TextureBytes());
    }

    void WatchTheMagician() {
        const bool speaking = App().currentScene == SceneNumber::kMap && Map().Speech() && Map().Speech()->IsActive();
        if (speaking && !wasSpeaking) ++(Map().TellingReminder() ? reminders : tellings)[Anna()->storyLevel];
        wasSpeaking = speaking;
        for (int k = 0; speaking && k < SpeechBox::kLinesPerPage; ++k)
            if (const LkLevelElement* line = Map().Speech()->Line(k); line && line->GetText())
                heard.insert(line->GetText());
    }

    // A board may bring something new only once the magician has said how it works: the lines that
    // explain what the first boards of the story bring (special pieces on the first, the harder
    // blockers on the fourth), checked when the board starts.
    void CheckExplainedBeforeTheBoard() {
        const SceneNumber scene = App().currentScene;
        const bool boardStarts = scene != sceneBefore && IsSwapScene(scene);
        sceneBefore = scene;
        if (!boardStarts || !Anna() || boardsChecked.count(Anna()->storyLevel)) return;
        const int level = Anna()->storyLevel;
        boardsChecked.insert(level);
        const std::map<int, const char*> explanations = {{1, "story01_3"}, {4, "story04_2"}};
        for (const auto& [first, code] : explanations) {
            if (level < first) continue;
            EXPECT_TRUE(heard.count(GetText(code))) << code << " was said before the board of story level " << level;
        }
    }

    void Frame() {
        ASSERT_TRUE(Runner()->Step(1));
        WatchTheMagician();
    }
    void Key(int key) {
        Runner()->Key(key, true);
        Frame();
        Runner()->Key(key, false);
        Frame();
    }
    // Points at the element of the dialog world, waits a little, then clicks it.
    void ClickDialog(LkLevelElement* element) {
        ASSERT_NE(element, nullptr);
        const WindowPixel at = InputInjector::WorldToWindow(*App().dialogWorld, element->GetWorldPosition());
        const int x = at.x, y = at.y;
        Runner()->MouseMove(x, y);
        for (int i = 0; i < 5; ++i) Frame();
        Runner()->MouseButton(true, true, x, y);
        Frame();
        Runner()->MouseButton(true, false, x, y);
        Frame();
    }
    LkLevelElement* DialogMadeFrom(const char* name) {
        LkLevel* level = App().dialogWorld->GetCurrentLevel();
        if (!level) return nullptr;
        for (const auto& entry : *level) {
            auto* element = static_cast<LkLevelElement*>(entry.second.get());
            if (element->GetElement() && element->GetElement()->GetName() == name) return element;
        }
        return nullptr;
    }
    // The question's button: "btnsmall01" OK, "btnnormal01" Cancel.
    LkLevelElement* QuestionButton(const char* picture) {
        LkLevelElement* panel = DialogMadeFrom("interfacesmall");
        if (!panel) return nullptr;
        for (LkLevelElement* child : panel->GetChildren())
            if (child->GetElement() && child->GetElement()->GetName() == picture) return child;
        return nullptr;
    }
    bool FramesUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
            if (HasFatalFailure()) return false;
        }
        return done();
    }

    int checkedAt = -1;
    int swapRecaps = 0, hiddenRecaps = 0;
    std::set<size_t> heldOnTheMap;  // texture bytes, at every frame of the map's shop
    std::map<int, int> tellings;    // the whole story, by story level
    std::set<std::wstring> heard;   // every line the magician said
    std::set<int> boardsChecked;    // story levels whose board was checked for its explanations
    SceneNumber sceneBefore = SceneNumber::kNone;
    std::map<int, int> reminders;  // its last line only
    bool wasSpeaking = false;
};

TEST_F(FirstHourTest, RecapsAddUpTheStoryIsToldOnceAndLeavingALevelAsksFirst) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    NewPlayer(StoryPlayer::Settings{});
    constexpr int kLevels = 5;
    ASSERT_TRUE(player->RunUntil(
        [&] {
            CheckRecap();
            WatchTheMagician();
            CheckExplainedBeforeTheBoard();
            WatchHeldPictures();
            return HasFatalFailure() || (Anna() && Anna()->storyLevel >= kLevels && OnMapShop());
        },
        kMaxFrames))
        << Why();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(swapRecaps, 2);
    EXPECT_GE(hiddenRecaps, 1);
    for (const auto& [level, count] : tellings) EXPECT_LE(count, 1) << "story level " << level << " told again";
    EXPECT_EQ(tellings.count(1), 1u) << "the story of the first board was told";
    EXPECT_TRUE(boardsChecked.count(1) && boardsChecked.count(4)) << "the boards of story levels 1 and 4 were seen";
    ASSERT_FALSE(heldOnTheMap.empty());
    EXPECT_EQ(heldOnTheMap.size(), 1u) << "the map holds from " << *heldOnTheMap.begin() << " to "
                                       << *heldOnTheMap.rbegin() << " bytes of pictures";

    // Into the next level; once it is in play, "Main menu" from the pause asks first.
    const int level = Anna()->storyLevel;
    ASSERT_TRUE(player->RunUntil(
        [&] {
            const GameScene* screen = App().Scene(App().currentScene);
            return IsLevelScreen(App().currentScene) && screen && screen->LevelInPlay() &&
                screen->elapsedMs > 3000.0f && App().dialogMode == kDialogNone;
        },
        kMaxFrames))
        << Why();
    Key(kKeyEscape);
    ASSERT_TRUE(FramesUntil(
        [&] {
            return App().OpenDialog() == DialogNumber::kPause && App().Dialog(DialogNumber::kPause)->GetStep() == 2;
        },
        300));
    for (int i = 0; i < 40; ++i) Frame();  // the menu's fade-in
    ClickDialog(App().dialogWorld->FindLevelElement("btnmainmenu"));
    ASSERT_TRUE(FramesUntil([&] { return QuestionButton("btnnormal01") != nullptr; }, 100)) << "the question";
    for (int i = 0; i < 40; ++i) Frame();
    ClickDialog(QuestionButton("btnnormal01"));
    ASSERT_TRUE(FramesUntil([&] { return DialogMadeFrom("interfacesmall") == nullptr; }, 300));
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(App().OpenDialog(), DialogNumber::kPause) << "Cancel keeps the level";
    EXPECT_TRUE(IsLevelScreen(App().currentScene));

    ClickDialog(App().dialogWorld->FindLevelElement("btnmainmenu"));
    ASSERT_TRUE(FramesUntil([&] { return QuestionButton("btnsmall01") != nullptr; }, 100));
    for (int i = 0; i < 40; ++i) Frame();
    ClickDialog(QuestionButton("btnsmall01"));
    ASSERT_TRUE(FramesUntil([&] { return App().currentScene == SceneNumber::kMap; }, 1000)) << "back on the map";
    EXPECT_EQ(Anna()->storyLevel, level) << "the level was given up, not won";

    // Back on the map at the same story level: the welcome, then only a reminder of the story.
    ASSERT_TRUE(player->RunUntil(
        [&] {
            WatchTheMagician();
            return OnMapShop();
        },
        kMaxFrames))
        << Why();
    EXPECT_EQ(tellings[level], 1) << "not told again";
    EXPECT_EQ(reminders[level], 1);
    EXPECT_NE(Map().StoryButton(), nullptr) << "but it can be asked for";
    ExpectNothingMissing();
}

}  // namespace
