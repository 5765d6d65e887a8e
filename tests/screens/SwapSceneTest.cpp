// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The match-3 screens on the default data, driven frame by frame with a fixed clock: the board's start
// a second after entering, the panels and buttons by game mode, the music, the play clock, skipping
// during and after the story, score and money limits, the challenge box and the time gauge, and whole
// levels played by the auto-player to their win (recap, map) or their loss (message, replay).

#include "app/KeyCodes.h"
#include "app/SoundManager.h"
#include "board/AutoPlayer.h"
#include "board/LkLayout.h"
#include "dialogs/SwapRecapDialog.h"
#include "flow/EventCodes.h"
#include "game/LevelPay.h"
#include "game/LkStory.h"
#include "game/PlayerRecord.h"
#include "game/ProfileStore.h"
#include "platform/Platform.h"
#include "scene/LkImageElement.h"
#include "scene/LkLanguage.h"
#include "scene/LkSprite.h"
#include "screens/MapScene.h"
#include "screens/SwapScene.h"
#include "shell/ShellTestEnv.h"
#include "storydriver/LayoutPicker.h"
#include "support/KeyBoardPlayer.h"

#include <cstring>
#include <string>

// The rules' counters a test sets directly.
class BoardTestAccess {
public:
    // Both accessors return references into the live rules object, so assigning to the result
    // changes the game at once. Nothing on the screen is told about it; a test calls
    // ChallengeChanged itself to refresh the text.
    static int32_t& MovesLeft(Board& board) { return board.movesLeft; }
    static int32_t& StatuettesLeft(Board& board) { return board.statuettesLeft; }
};

namespace {

// Counted in seconds. It moves only when a test adds to it, so play time can be checked exactly,
// however many frames run.
int64_t gCalendar = 1000000;
int64_t FakeCalendar() { return gCalendar; }

class SwapSceneTest : public ShellTest {
protected:
    void SetUp() override {
        onDefaultData = true;
        ShellTest::SetUp();
        gCalendar = 1000000;
        SwapScene::SetCalendarClock(&FakeCalendar);
    }
    void TearDown() override {
        // The clock is set on the class and not on one scene, so it is taken off again here
        // instead of staying behind for tests outside this fixture.
        SwapScene::SetCalendarClock(nullptr);
        ShellTest::TearDown();
    }

    static constexpr int kFirstSwap = -1, kAfterStory = -2;
    // Anna plays story entry `level` (timed or relaxed); the game starts on the swap screen of that
    // entry (swap screen 5 after the story).
    void StartOnSwap(int level = kFirstSwap, bool timed = true, const std::function<void(PlayerRecord&)>& more = {}) {
        Start([&](ProfileStore& profiles) {
            PlayerRecord& anna = profiles.players[0];
            std::strcpy(anna.name, "Anna");
            anna.timedMode = timed ? 1 : 0;
            anna.showTutorials = 0;  // no popup in the way of play
            profiles.currentPlayer = 0;
            if (more) more(anna);
        });
        Anna().storyLevel = level == kFirstSwap ? FirstSwapLevel() : level == kAfterStory ? AfterStoryLevel() : level;
        ASSERT_GE(Anna().storyLevel, 0);
        App().Board()->Rules().Random().Seed(11);
        const SceneNumber scene = App().SceneForLevel(Anna().storyLevel);
        App().SetScene(IsSwapScene(scene) ? scene : SceneNumber::kSwapLast);
    }
    SwapScene& Swap() { return *static_cast<SwapScene*>(App().Scene(App().currentScene)); }
    LkLayout& Board() { return *App().Board(); }
    PlayerRecord& Anna() { return host->profiles.players[0]; }
    LkLevelElement* Element(const std::string& name) { return App().screenWorld->FindLevelElement(name); }
    // The first story entry played on a swap screen.
    int FirstSwapLevel() {
        for (int i = 0; i < App().Story().Count(); ++i)
            if (App().SceneForLevel(i) >= SceneNumber::kSwapFirst && App().SceneForLevel(i) <= SceneNumber::kSwapLast)
                return i;
        return -1;
    }
    int AfterStoryLevel() {
        for (int i = 0; i < App().Story().Count(); ++i)
            if (App().Story().IsAfterStory(i)) return i;
        return -1;
    }
    // The layout of a game mode (normal or move count) with the fewest floor tiles to clear.
    int SmallestLayoutOfMode(GameMode mode) { return PickLayout(App().Layouts(), mode, LayoutPick::LeastWork); }
    bool RunToBoard() {
        return RunUntil([&] { return Swap().BoardStarted(); }, 200) > 0;
    }
    // Plays with the auto-player until done() holds.
    int AutoPlayUntil(const std::function<bool()>& done, int maxFrames) {
        AutoPlayer player(Board());
        for (int frame = 1; frame <= maxFrames; ++frame) {
            if (App().dialogMode == kDialogNone && Swap().BoardStarted() && !Board().Busy()) player.Step();
            if (!runner->Step(1)) return -1;
            if (done()) return frame;
        }
        return -1;
    }
    static std::string NarrowText(const LkLevelElement* element) {
        const std::wstring wide = element && element->GetText() ? element->GetText() : L"";
        return std::string(wide.begin(), wide.end());
    }
    // The OK of the message box that is open.
    void AnswerMessageBox() {
        ASSERT_EQ(App().OpenDialog(), DialogNumber::kMessageBox);
        runner->Step(40);
        ClickDialogElement("btnok");
    }
};

TEST_F(SwapSceneTest, TheBoardStartsAfterOneSecondAndTheLayoutSoundsOnce) {
    StartOnSwap();
    const int level = Anna().storyLevel;
    const int frames = RunUntil([&] { return Swap().BoardStarted(); }, 200);
    ASSERT_GT(frames, 0);
    // The two checks pin the start to one frame: the timeline is past the mark now and was not
    // past it a frame ago.
    EXPECT_GT(Swap().elapsedMs, SwapScene::kBoardStartMs);
    EXPECT_LE(Swap().previousElapsedMs, SwapScene::kBoardStartMs) << "not a frame earlier";
    EXPECT_EQ(Swap().LayoutIndex(), App().CurrentStoryEntry()->layout);
    // Two more seconds or so of frames would expose a layout sound that is triggered again and a
    // panel that has not arrived.
    runner->Step(120);
    EXPECT_EQ(Swap().LayoutSoundsPlayed(), 1);
    EXPECT_EQ(Element("guibackleft")->GetPosition().x, -446.0f) << "the menu panel has slid in";
    // The player sees levels counted from 1, so story entry 0 reads "1".
    EXPECT_EQ(std::wstring(Swap().LevelText()->GetText()), std::to_wstring(level + 1));
    EXPECT_FALSE(messages.Contains("undefined"));
}

// The restart panel of a puzzle lies over the middle of the board's last row: a press there restarts,
// and the piece beneath it stays where it is; a piece clear of the panels takes its press.
TEST_F(SwapSceneTest, TheHudPanelsTakeThePressesOverTheBoardsLastRow) {
    constexpr int kColumn = 8, kRow = 12;
    Start();
    // The story's boards keep clear of that row, so the first puzzle gets two pieces of different colours
    // there, one under the panel and one just above it.
    const int layout = PickLayout(App().Layouts(), GameMode::kPuzzle, LayoutPick::First);
    Stop();
    ASSERT_GE(layout, 0) << "the data has a puzzle";
    gOptions.layout = layout;
    StartOnSwap();
    LayoutRecord& puzzle = *App().Layouts().Record(layout);
    puzzle.Cell(kColumn, kRow) = LayoutCell::Of(BackCode::kClear, MiddleCode::kColour1, FrontCode::kNone);
    puzzle.Cell(kColumn, kRow - 1) = LayoutCell::Of(BackCode::kClear, MiddleCode::kColour2, FrontCode::kNone);
    ASSERT_TRUE(RunToBoard());
    ASSERT_GT(
        RunUntil([&] { return Board().Rules().Stable() && !Board().Rules().Cell(kColumn, kRow).Empty(); }, 2000), 0);
    runner->Step(60);  // the panels have slid in
    const Vec2 under = Board().CellPosition(kColumn, kRow);
    const Vec2 clear = Board().CellPosition(kColumn, kRow - 1);
    EXPECT_TRUE(Swap().ControlAt(under.x, under.y));
    EXPECT_FALSE(Swap().ControlAt(clear.x, clear.y));
    ClickWorld(under.x, under.y);
    runner->Step(2);
    EXPECT_EQ(Board().Rules().SelectionColumn(), -1) << "the piece under the panel is not selected";
    EXPECT_EQ(App().OpenDialog(), DialogNumber::kMessageBox) << "the restart question";
}

// A tap as short as a touchpad's, its press and release between two frames, selects the piece.
TEST_F(SwapSceneTest, AQuickTapSelectsAPiece) {
    StartOnSwap();
    ASSERT_TRUE(RunToBoard());
    ASSERT_GT(RunUntil([&] { return Board().Rules().Stable(); }, 2000), 0);
    runner->Step(60);  // the panels have slid in
    int column = -1, row = -1;
    for (int c = 0; c < LkLayout::kColumns && column < 0; ++c)
        for (int r = 0; r < LkLayout::kRows && column < 0; ++r) {
            const BoardCell& cell = Board().Rules().Cell(c, r);
            const Vec2 at = Board().CellPosition(c, r);
            if (IsColour(cell.piece.kind) && !cell.Covered() && cell.front == FrontCode::kNone &&
                !Swap().ControlAt(at.x, at.y))
                column = c, row = r;
        }
    ASSERT_GE(column, 0);
    const Vec2 at = Board().CellPosition(column, row);
    const int x = static_cast<int>(512.0f + at.x), y = static_cast<int>(384.0f - at.y);
    runner->MouseMove(x, y);
    runner->MouseButton(true, true, x, y);
    runner->MouseButton(true, false, x, y);
    runner->Step(3);
    EXPECT_EQ(Board().Rules().SelectionColumn(), column);
    EXPECT_EQ(Board().Rules().SelectionRow(), row);
}

// The keys alone: the cursor shows with the first arrow, walks over the cells a player can play (never
// under the panels), Enter selects, an arrow swaps, Escape drops the selection and then pauses, H hints;
// the first level is won so.
TEST_F(SwapSceneTest, TheBoardIsPlayedAndWonWithTheKeysAlone) {
    StartOnSwap();
    ASSERT_TRUE(RunToBoard());
    ASSERT_GT(RunUntil([&] { return Board().Rules().Stable(); }, 2000), 0);
    runner->Step(60);  // the panels have slid in
    const BoardCursor& cursor = Swap().Cursor();
    EXPECT_FALSE(cursor.Shown());
    Type(kKeyDown, 0);
    EXPECT_TRUE(cursor.Shown());
    for (int i = 0; i < LkLayout::kRows; ++i) {
        Type(kKeyDown, 0);
        EXPECT_TRUE(BoardCursor::Playable(Board(), cursor.Column(), cursor.Row()));
        const Vec2 at = Board().CellPosition(cursor.Column(), cursor.Row());
        EXPECT_FALSE(Swap().ControlAt(at.x, at.y)) << cursor.Column() << "," << cursor.Row();
    }
    Type(kKeyEnter, L'\r');
    EXPECT_EQ(Board().Rules().SelectionColumn(), cursor.Column());
    EXPECT_EQ(Board().Rules().SelectionRow(), cursor.Row());
    Type(kKeyEscape, 0);
    EXPECT_EQ(Board().Rules().SelectionColumn(), -1);
    EXPECT_EQ(App().dialogMode, kDialogNone) << "the first Escape only drops the selection";
    Type('H', L'h');
    runner->Step(2);
    EXPECT_TRUE(Board().Rules().Hint().shown);
    Type(kKeyEscape, 0);
    EXPECT_EQ(App().OpenDialog(), DialogNumber::kPause);
    runner->Step(60);
    Type(kKeyEscape, 0);
    ASSERT_GT(RunUntil([&] { return App().dialogMode == kDialogNone; }, 300), 0);

    KeyBoardPlayer player(Board(), cursor, [&](int key, bool pressed, wchar_t c) { runner->Key(key, pressed, c); });
    const int frames = RunUntil(
        [&] {
            player.Step();
            return Board().LevelComplete();
        },
        60000);
    EXPECT_GT(frames, 0) << player.MovesMade() << " moves made";
    EXPECT_GT(player.MovesMade(), 0);
    EXPECT_FALSE(player.CursorStrayed());
}

TEST_F(SwapSceneTest, AnAchievementReachedIsShownInTheNoticeWhilePlayGoesOn) {
    StartOnSwap();
    ASSERT_TRUE(RunToBoard());
    Anna().score = 10000;  // the first score rank
    ASSERT_GT(RunUntil([&] { return App().OpenDialog() == DialogNumber::kAchievement; }, 10), 0);
    EXPECT_EQ(App().dialogMode, kDialogNotice);
    EXPECT_NE(Anna().AchievementStep(0, 0), 0);
    ASSERT_GT(AutoPlayUntil([&] { return Swap().stats.matches > 0; }, 3000), 0)
        << "the board plays on under the notice";
}

TEST_F(SwapSceneTest, ButtonsAndMusicFollowTheGameModeAndTheLayout) {
    struct Case {
        int layout;
        GameMode mode;
        bool skip, restart;
        const char* music;
    } cases[] = {
        {0, GameMode::kNormal, false, false, "musicswap"},
        {1, GameMode::kNormal, false, false, "musicswap2"},
        {2, GameMode::kPuzzle, true, true, "musicchallenge"},
        {3, GameMode::kMoveCount, true, false, "musicchallenge"},
        {4, GameMode::kCage, true, false, "musicchallenge"},
    };
    for (const Case& c : cases) {
        gOptions.layout = c.layout;
        gOptions.gameMode = CodeValue(c.mode);
        StartOnSwap();
        runner->Step(5);
        const std::string what = "layout " + std::to_string(c.layout) + " mode " + std::to_string(CodeValue(c.mode));
        EXPECT_EQ(Element("btnskip")->visible, c.skip) << what;
        EXPECT_EQ(Element("guibackright")->visible, c.skip) << what;
        EXPECT_EQ(Element("btnrestart")->visible, c.restart) << what;
        EXPECT_EQ(Element("guibackcenter")->visible, c.restart) << what;
        EXPECT_TRUE(Element("btnmenu")->visible) << what;
        ASSERT_NE(gSoundManager, nullptr);
        EXPECT_EQ(gSoundManager->currentMusic, c.music) << what;
        Stop();
    }
}

TEST_F(SwapSceneTest, TheMenuOpensThePauseButNotWhileTheBoardIsBusy) {
    StartOnSwap();
    ASSERT_TRUE(RunToBoard());
    runner->Step(5);
    Element("btnmenu")->clicked = true;
    runner->Step(2);
    EXPECT_EQ(App().OpenDialog(), DialogNumber::kPause);
    EXPECT_EQ(App().dialogMode, kDialogModal);
    Stop();

    StartOnSwap();
    ASSERT_TRUE(RunToBoard());
    runner->Step(5);
    Board().Rules().SetTimeUp();  // the board ends the level: its own message comes
    Element("btnmenu")->clicked = true;
    runner->Step(2);
    EXPECT_EQ(App().OpenDialog(), DialogNumber::kMessageBox) << "the menu waited; the board's message is up";
}

TEST_F(SwapSceneTest, PlayTimeStopsBehindDialogsAndWhileTheWindowIsAway) {
    StartOnSwap();
    ASSERT_TRUE(RunToBoard());
    EXPECT_EQ(Swap().stats.clockMark, gCalendar) << "the board's start resets the clock";
    gCalendar += 10;
    App().PostEvent(EventCode::kModalOpened);
    gCalendar += 300;  // a dialog stays open five minutes
    App().PostEvent(EventCode::kModalClosed);
    gCalendar += 5;
    App().PostEvent(EventCode::kDeactivated);
    gCalendar += 1000;  // the window is in the background
    App().PostEvent(EventCode::kActivated);
    gCalendar += 2;
    App().PostEvent(EventCode::kDeactivated);
    EXPECT_EQ(Swap().stats.playSeconds, 17);
}

TEST_F(SwapSceneTest, SkippingDefersTheLevelDuringTheStoryAndRotatesAfterIt) {
    StartOnSwap();
    const int level = Anna().storyLevel;
    ASSERT_TRUE(RunToBoard());
    const int layout = Swap().LayoutIndex();
    App().PostEvent(EventCode::kSkipChallengeYes);
    EXPECT_EQ(Swap().GetStep(), SwapScene::kStepLeaving);
    EXPECT_EQ(Swap().exitCode, ExitCode::kContinue);
    EXPECT_EQ(Anna().deferredCount, 1);
    EXPECT_EQ(Anna().deferred[0], layout);
    EXPECT_EQ(Anna().storyLevel, level + 1);
    ASSERT_GT(RunUntil([&] { return App().currentScene == SceneNumber::kMap; }, 300), 0);
    Stop();

    // After the story the skipped levels come back in turn; skipping one puts it behind the others.
    StartOnSwap(kAfterStory, true, [](PlayerRecord& anna) {
        anna.deferredCount = 3;
        anna.deferred[0] = 5, anna.deferred[1] = 6, anna.deferred[2] = 7;
        anna.deferredCursor = 0;
    });
    const int after = Anna().storyLevel;
    EXPECT_EQ(Swap().LayoutIndex(), 5);
    App().PostEvent(EventCode::kSkipChallengeYes);
    EXPECT_EQ(Anna().deferredCount, 3) << "nothing is added";
    EXPECT_EQ(Anna().deferredCursor, 1);
    EXPECT_EQ(Anna().CurrentDeferred(), 6);
    EXPECT_EQ(Anna().storyLevel, after);
}

TEST_F(SwapSceneTest, AfterTheStoryWithNothingLeftTheEndingComesInsteadOfABoard) {
    StartOnSwap(kAfterStory);
    App().MakeScene<ProbeScreen>(SceneNumber::kEnding);
    SwapScene& swap = Swap();
    EXPECT_EQ(swap.LayoutIndex(), -1);
    ASSERT_GT(RunUntil([&] { return App().currentScene == SceneNumber::kEnding; }, 300), 0);
    EXPECT_FALSE(swap.BoardStarted());
    EXPECT_FALSE(messages.Contains("Alert"));
}

TEST_F(SwapSceneTest, ScoreAndMoneyStayWithinTheirLimits) {
    StartOnSwap(kFirstSwap, true, [](PlayerRecord& anna) {
        anna.money = 30;
        // Only 5 below the largest value, so adding 100 further down would overflow a plain 32-bit
        // sum.
        anna.score = INT32_MAX - 5;
    });
    // 30 - 100 would be -70; the balance stops at 0 and the text on the screen shows the same.
    Swap().AddMoney(-100);
    EXPECT_EQ(Anna().money, 0);
    EXPECT_EQ(std::wstring(Swap().MoneyText()->GetText()), L"0");
    // From 0 this lands exactly on the maximum, and the 10 added next must leave it there instead
    // of wrapping to a negative amount.
    Swap().AddMoney(INT32_MAX);
    Swap().AddMoney(10);
    EXPECT_EQ(Anna().money, INT32_MAX);
    Swap().AddScore(100);
    EXPECT_EQ(Anna().score, INT32_MAX);
    EXPECT_EQ(std::wstring(Swap().ScoreText()->GetText()), std::to_wstring(INT32_MAX));
}

TEST_F(SwapSceneTest, TheChallengeBoxExplainsTheGoalAndCountsDown) {
    struct Case {
        GameMode mode;
        const char* first;
    } cases[] = {{GameMode::kNormal, nullptr}, {GameMode::kPuzzle, "chalpuzzle1"}, {GameMode::kDig, "chaldig1"},
        {GameMode::kMoveCount, "chalcount1"}, {GameMode::kCage, "chalcage1"}};
    for (const Case& c : cases) {
        gOptions.gameMode = CodeValue(c.mode);
        StartOnSwap();
        ASSERT_TRUE(RunToBoard());
        SpeechBox* box = Swap().Goals().ChallengeBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->IsActive(), c.first != nullptr) << CodeValue(c.mode);
        if (c.first) {
            ASSERT_NE(box->Line(0), nullptr);
            EXPECT_EQ(std::wstring(box->Line(0)->GetText()), GetText(c.first)) << CodeValue(c.mode);
            EXPECT_EQ(box->Button(), nullptr);
            EXPECT_NEAR(box->Portrait()->GetScale().x, LevelGoals::kChallengeScale, 1e-4f);
        }
        if (c.mode == GameMode::kDig) {
            // The third line counts the statues still hidden, and says so differently for the last one.
            BoardTestAccess::StatuettesLeft(Board().Rules()) = 3;
            Swap().ChallengeChanged();
            EXPECT_EQ(std::string(NarrowText(box->Line(2))), LevelGoals::CountLine("chaldig3", 3));
            EXPECT_NE(LevelGoals::CountLine("chaldig3", 3).find('3'), std::string::npos);
            BoardTestAccess::StatuettesLeft(Board().Rules()) = 1;
            Swap().ChallengeChanged();
            EXPECT_EQ(std::wstring(box->Line(2)->GetText()), GetText("chaldig4"));
        }
        if (c.mode == GameMode::kMoveCount) {
            EXPECT_EQ(std::wstring(box->Line(2)->GetText()),
                std::wstring(GetText("chalcount3"))
                    .replace(std::wstring(GetText("chalcount3")).find(L"%d"), 2, std::to_wstring(Board().MovesLeft())));
            BoardTestAccess::MovesLeft(Board().Rules()) = 1;
            Swap().ChallengeChanged();
            EXPECT_EQ(std::wstring(box->Line(2)->GetText()), GetText("chalcount4"));
        }
        Stop();
    }
}

TEST_F(SwapSceneTest, TheGaugeDrainsWarnsOnceAndRelaxedPlayNeverRunsOut) {
    TimeGauge gauge;
    LevelStats stats;
    // The gauge is tested alone first, without a world to draw in: 1000 ms in all, timed play, and
    // the time left written to stats.
    gauge.SetUp(nullptr, 1000.0f, true, &stats);
    // 799 ms is just under 80 % of 1000, so there is no warning yet; the next millisecond reaches
    // it.
    EXPECT_FALSE(gauge.Advance(799.0f));
    EXPECT_FALSE(gauge.Warning());
    EXPECT_FALSE(gauge.Advance(1.0f));
    EXPECT_TRUE(gauge.Warning()) << "at exactly 80 %";
    EXPECT_NEAR(stats.timeLeftMs, 200.0f, 0.01f);
    // Brings the total to 800 + 199 = 999 ms, one short of the end. The next millisecond returns
    // true, and after that the gauge reports false again, so the caller ends the level a single
    // time.
    EXPECT_FALSE(gauge.Advance(199.0f));
    EXPECT_TRUE(gauge.Advance(1.0f)) << "time is up";
    EXPECT_FALSE(gauge.Advance(1.0f)) << "once";

    // Setting up the same gauge again clears the spent time and the warning. The false makes it
    // relaxed play.
    gauge.SetUp(nullptr, 1000.0f, false, &stats);
    EXPECT_FALSE(gauge.Advance(600.0f));
    EXPECT_NEAR(stats.timeLeftMs, 400.0f, 0.01f) << "relaxed play still reports the time left";
    // Far more than the total is taken off, yet the time left stops at 0 and neither the end nor
    // the warning is reported.
    EXPECT_FALSE(gauge.Advance(100000.0f));
    EXPECT_FALSE(gauge.Warning());
    EXPECT_EQ(stats.timeLeftMs, 0.0f);

    // On the screen: the liquid's picture is cut from the top as the time goes.
    StartOnSwap();
    ASSERT_TRUE(RunToBoard());
    TimeGauge& shown = Swap().Goals().Gauge();
    ASSERT_NE(shown.Liquid(), nullptr);
    EXPECT_TRUE(shown.Liquid()->visible);
    // Draws the gauge at one half by hand, without waiting for the time to pass. The picture then
    // runs from 200 to 318, which is 118 high.
    shown.Draw(0.5f);
    auto* image = dynamic_cast<LkImageElement*>(shown.Liquid()->GetElement());
    ASSERT_TRUE(image && image->GetSprite());
    const SpriteRect& rect = image->GetSprite()->GetRect();
    EXPECT_EQ(rect.left, 403);
    EXPECT_EQ(rect.top, 200);
    EXPECT_EQ(rect.right, 464);
    EXPECT_EQ(rect.bottom, 318);
    EXPECT_NEAR(shown.Liquid()->GetPosition().y, -63.0f, 1e-3f);
    Stop();

    StartOnSwap(kFirstSwap, false);
    ASSERT_TRUE(RunToBoard());
    runner->Step(3);
    ASSERT_NE(Swap().Goals().Gauge().Glass(), nullptr);
    EXPECT_FALSE(Swap().Goals().Gauge().Glass()->visible) << "relaxed play hides the gauge";
    // Even with the gauge hidden the time keeps counting down, so after three frames less than the
    // total is left.
    EXPECT_LT(Swap().stats.timeLeftMs, Board().Rules().TotalTimeMs());
}

// A normal level played by the auto-player to its win: the story advances and the level pays in the
// same frame (points, money, the score panel), the board empties, the recap shows what was paid
// without paying again, and its continue leads back to the map. A player who leaves through the
// pause during "Level complete!" keeps the pay, on the disk too.
TEST_F(SwapSceneTest, AWonLevelPaysAtTheWinAndTheRecapShowsWhatWasPaid) {
    int layout = -1;
    Start();  // only to find a small layout in the table
    layout = SmallestLayoutOfMode(GameMode::kNormal);
    Stop();
    ASSERT_GE(layout, 0);
    for (const bool leaveAtTheBanner : {false, true}) {
        SCOPED_TRACE(leaveAtTheBanner ? "left at the banner" : "through the recap");
        Stop();
        gOptions.layout = layout;
        StartOnSwap(kFirstSwap, false, [](PlayerRecord& anna) { anna.money = 100; });
        const int level = Anna().storyLevel;
        ASSERT_TRUE(RunToBoard());
        const int32_t scoreAtStart = Anna().score;
        int32_t moneyBefore = 0;
        ASSERT_GT(AutoPlayUntil(
                      [&] {
                          if (!Board().LevelComplete()) moneyBefore = Anna().money;
                          return Board().LevelComplete();
                      },
                      120000),
            0)
            << "score " << Anna().score << " matches " << Swap().stats.matches;
        EXPECT_EQ(Anna().storyLevel, level + 1) << "the story advances at the win";
        const LevelPay& pay = Swap().pay;
        ASSERT_TRUE(pay.credited) << "paid at the win";
        EXPECT_EQ(pay.points, Swap().stats.matches * 100 + Swap().stats.tiles * 50);
        EXPECT_EQ(pay.money, LevelPay::MoneyFor(Swap().stats.timeLeftMs));
        EXPECT_GE(pay.money, 100);
        EXPECT_EQ(Anna().score, pay.ScoreAfter());
        EXPECT_GE(Anna().money, moneyBefore + pay.money);
        // The level's own figures: this board's points and gold beside what the win adds.
        EXPECT_EQ(pay.scoreBefore, scoreAtStart + pay.boardPoints);
        EXPECT_EQ(pay.LevelScore(), Anna().score - scoreAtStart);
        EXPECT_EQ(Anna().money, 100 + pay.LevelMoney());
        EXPECT_EQ(NarrowText(Swap().ScoreText()), std::to_string(Anna().score)) << "the panel shows the paid score";
        EXPECT_EQ(NarrowText(Swap().MoneyText()), std::to_string(Anna().money));
        const int32_t scorePaid = Anna().score, moneyPaid = Anna().money;

        // The end-of-level sequence: the banner after half a second, the recap after seven and a half.
        ASSERT_GT(RunUntil([&] { return Swap().Goals().Banner() != nullptr; }, 100), 0);
        EXPECT_EQ(App().dialogMode, kDialogNone);
        if (leaveAtTheBanner) {
            Type(kKeyEscape, 0);
            ASSERT_EQ(App().OpenDialog(), DialogNumber::kPause);
            App().Dialog(DialogNumber::kPause)->Close(EventCode::kToMap);
            ASSERT_GT(RunUntil([&] { return App().currentScene == SceneNumber::kMap; }, 400), 0);
            ProfileStore saved;
            ASSERT_TRUE(saved.LoadFrom(platform::UserFilePath("savegame.sav")));
            for (const PlayerRecord* anna : {&Anna(), &saved.players[0]}) {
                EXPECT_EQ(anna->score, scorePaid);
                EXPECT_EQ(anna->money, moneyPaid);
                EXPECT_EQ(anna->storyLevel, level + 1);
            }
            continue;
        }
        ASSERT_GT(
            RunUntil(
                [&] { return App().OpenDialog() == DialogNumber::kSwapRecap && App().dialogMode == kDialogOverLive; },
                600),
            0);
        EXPECT_GE(Swap().Goals().EndClockMs(), 0.0f);
        auto* recap = static_cast<SwapRecapDialog*>(App().Dialog(DialogNumber::kSwapRecap));
        ASSERT_GT(RunUntil([&] { return recap->GetStep() == RecapDialog::kStepAnswer; }, 2000), 0);
        EXPECT_EQ(recap->Stats().matches, Swap().stats.matches) << "the recap reads this level's statistics";
        EXPECT_EQ(recap->ScoreBefore(), pay.scoreBefore);
        EXPECT_EQ(recap->ScoreAfter(), scorePaid);
        EXPECT_EQ(recap->Money(), pay.LevelMoney());
        EXPECT_EQ(Anna().score, scorePaid) << "paid once";
        EXPECT_EQ(Anna().money, moneyPaid);
        EXPECT_EQ(NarrowText(Swap().ScoreText()), std::to_string(scorePaid)) << "the panel behind the recap agrees";
        ClickDialogElement("btnok");
        ASSERT_GT(RunUntil([&] { return App().currentScene == SceneNumber::kMap; }, 400), 0);
        EXPECT_TRUE(static_cast<MapScene*>(App().Scene(SceneNumber::kMap))->IsReturning());
        EXPECT_EQ(Anna().score, scorePaid);
        EXPECT_EQ(Anna().money, moneyPaid);
        EXPECT_EQ(Anna().storyLevel, level + 1);
        EXPECT_FALSE(messages.Contains("undefined"));
    }
}

// Levels lost on moves and on time: the board's message, and its OK plays the level again.
TEST_F(SwapSceneTest, ALevelLostOnMovesOrTimeIsPlayedAgain) {
    struct Case {
        GameMode mode;
        int32_t moves, seconds;
        bool timed;
        const char* message;
    } cases[] = {
        {GameMode::kMoveCount, 3, 0, false, "counterend"},
        {GameMode::kNormal, 0, 4, true, "timeup"},
    };
    for (const Case& c : cases) {
        Start();
        const int layout = SmallestLayoutOfMode(c.mode);
        Stop();
        ASSERT_GE(layout, 0) << c.message;
        gOptions.layout = layout;
        StartOnSwap(kFirstSwap, c.timed);
        LayoutRecord* record = App().Layouts().Record(layout);
        record->count = c.moves;
        record->totaltime = c.seconds * 1000;
        const int level = Anna().storyLevel;
        const SceneNumber scene = App().currentScene;
        const int32_t score = Anna().score;
        ASSERT_TRUE(RunToBoard());
        ASSERT_GT(
            AutoPlayUntil(
                [&] { return App().OpenDialog() == DialogNumber::kMessageBox && App().dialogMode != kDialogNone; },
                20000),
            0)
            << c.message;
        EXPECT_EQ(App().dialogMode, kDialogModal) << c.message;
        EXPECT_TRUE(c.timed ? Board().TimeUp() : Board().MovesRanOut()) << c.message;
        EXPECT_FALSE(Board().LevelComplete()) << c.message;
        const int32_t scoreAtLoss = Anna().score, moneyAtLoss = Anna().money;
        AnswerMessageBox();
        ASSERT_GT(RunUntil([&] { return Swap().GetStep() == SwapScene::kStepLeaving; }, 100), 0) << c.message;
        EXPECT_EQ(Swap().exitCode, ExitCode::kReplayLevel);
        ASSERT_GT(
            RunUntil([&] { return Swap().elapsedMs < 100.0f && Swap().GetStep() == SwapScene::kStepPlaying; }, 400), 0)
            << c.message;
        EXPECT_EQ(App().currentScene, scene) << "the same level again";
        EXPECT_EQ(Anna().storyLevel, level);
        EXPECT_GE(Anna().score, score);
        EXPECT_EQ(Anna().score, scoreAtLoss) << "what the lost level scored is kept, and credited once";
        EXPECT_EQ(Anna().money, moneyAtLoss);
        EXPECT_FALSE(messages.Contains("undefined"));
        Stop();
    }
}

// The road of a story level: play on the map, the swap screen of the level, the win, the recap, and the
// map again, told that the player comes back from a level.
TEST_F(SwapSceneTest, PlayOnTheMapLeadsToTheSwapScreenAndBack) {
    Start();
    const int layout = SmallestLayoutOfMode(GameMode::kNormal);
    Stop();
    gOptions.layout = layout;
    gOptions.gameMode = CodeValue(GameMode::kNormal);
    Start([](ProfileStore& profiles) {
        PlayerRecord& anna = profiles.players[0];
        std::strcpy(anna.name, "Anna");
        anna.timedMode = 0;
        anna.showTutorials = 0;
        anna.bought[0] = 1;  // the first purchase is made
        profiles.currentPlayer = 0;
    });
    Anna().storyLevel = FirstSwapLevel();
    const int level = Anna().storyLevel;
    App().SetScene(SceneNumber::kMap);
    auto& map = *static_cast<MapScene*>(App().Scene(SceneNumber::kMap));
    map.SetReturning(true);  // straight to the story
    ASSERT_GT(RunUntil([&] { return map.GetStep() == MapScene::kStepStoryTelling; }, 2000), 0);
    for (int page = 0; page < 10 && map.GetStep() == MapScene::kStepStoryTelling; ++page) {
        runner->Step(30);
        ClickWorld(0.0f, 100.0f);
    }
    ASSERT_GT(RunUntil([&] { return map.GetStep() == MapScene::kStepShop; }, 2000), 0);
    runner->Step(60);
    const Vec2 play = Element("btnplay")->GetWorldPosition();
    PointAtWorld(play.x, play.y);
    runner->Step(2);
    ClickWorld(play.x, play.y);
    ASSERT_GT(RunUntil([&] { return App().currentScene == App().SceneForLevel(level); }, 400), 0);
    ASSERT_GE(App().currentScene, SceneNumber::kSwapFirst);
    ASSERT_LE(App().currentScene, SceneNumber::kSwapLast);
    App().Board()->Rules().Random().Seed(11);
    ASSERT_TRUE(RunToBoard());
    ASSERT_GT(AutoPlayUntil([&] { return Board().LevelComplete(); }, 120000), 0);
    auto* recap = static_cast<RecapDialog*>(App().Dialog(DialogNumber::kSwapRecap));
    ASSERT_GT(RunUntil(
                  [&] {
                      return App().OpenDialog() == DialogNumber::kSwapRecap &&
                          recap->GetStep() == RecapDialog::kStepAnswer;
                  },
                  3000),
        0);
    ClickDialogElement("btnok");
    ASSERT_GT(RunUntil([&] { return App().currentScene == SceneNumber::kMap; }, 400), 0);
    EXPECT_TRUE(map.IsReturning());
    EXPECT_EQ(Anna().storyLevel, level + 1);
}

}  // namespace
