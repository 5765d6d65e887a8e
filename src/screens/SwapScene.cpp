// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "screens/SwapScene.h"

#include "app/CommandLine.h"
#include "app/SoundManager.h"
#include "app/SoundOps.h"
#include "board/LkLayout.h"
#include "board/rules/LayoutRecord.h"
#include "flow/EventCodes.h"
#include "flow/GameContext.h"
#include "game/LayoutTable.h"
#include "game/LkStory.h"
#include "game/PlayerRecord.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkCamera.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevelElement.h"
#include "scene/LkMotionBehaviors.h"
#include "scene/LkScene.h"
#include "screens/PanelText.h"

#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <limits>
#include <string>

namespace {

// Runs one visit to a board level, from the panels sliding in to the exit code handed on. Enter
// picks the layout and mode and builds the panels; Update starts the board after a second, then
// steps keyboard, board, achievements and goals. The board reports back through the host methods,
// which change the player's record and the level's statistics together. The step variable directs
// the visit: playing, level over, recap, leaving. OnEvent turns the dialogs' answers into an exit
// code, and Update fades out before finishing.
constexpr int kTextLayer = 7;
constexpr const char* kHudFont = "hobo14";

int64_t SystemCalendar() { return static_cast<int64_t>(std::time(nullptr)); }
// Shared by all scenes of this class; SetCalendarClock with null goes back to the system's clock.
SwapScene::CalendarClock gCalendar = &SystemCalendar;

// A player's total grows or shrinks but stays within what its field holds.
int32_t Clamped(int64_t value, int64_t lowest) {
    // The sum arrives in 64 bits, so it cannot wrap before the test: 2147483000 + 1000 is cut to
    // 2147483647. The lowest value must itself fit 32 bits.
    if (value < lowest) return static_cast<int32_t>(lowest);
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

}  // namespace

void SwapScene::SetCalendarClock(CalendarClock clock) { gCalendar = clock ? clock : &SystemCalendar; }

int64_t SwapScene::Now() { return gCalendar(); }

SwapScene::SwapScene(GameContext* owner, const char* file) : GameScene(owner), sceneFile(file), goals(owner, this) {
    stats.Reset(Now());
}

LkLayout* SwapScene::Board() const { return game ? game->Board() : nullptr; }

PlayerRecord* SwapScene::Player() { return game ? game->CurrentPlayer() : nullptr; }

bool SwapScene::Load() {
    GameScene::Load();
    return LoadSceneFile(sceneFile, 0);
}

int32_t SwapScene::CurrentLayoutIndex() const {
    const LkStory* entry = game ? game->CurrentStoryEntry() : nullptr;
    // Tested before the command line's layout, so that option has no effect once the story is
    // over. A missing player gives -1, like an empty list of deferred levels.
    if (entry && entry->afterStory) {
        const PlayerRecord* player = game->CurrentPlayer();
        return player ? player->CurrentDeferred() : -1;
    }
    if (gOptions.layout >= 0) return gOptions.layout;
    return entry ? entry->layout : 0;
}

bool SwapScene::BoardBusy() const {
    const LkLayout* board = Board();
    return boardStarted && board && board->Busy();
}

void SwapScene::Enter(const DialogArgument& /*argument*/) {
    BeginScreenFade(kOpaqueBlack, kFadeSpeed);
    LkScene* world = ScreenWorld();
    if (world && world->GetCamera()) world->GetCamera()->Reset();
    // Has to come before the new panels and goals are set up, as the old pointers lead to elements
    // that no longer exist.
    goals.Forget();  // the previous visit's elements went with their level
    boardStarted = false;
    rightWasDown = false;
    layoutSounds = 0;
    scoreText = levelText = moneyText = nullptr;
    for (LkLevelElement*& control : controls) control = nullptr;
    step = kStepPlaying;

    // The layout table is only read for an index it holds; after the story with no skipped level left
    // there is nothing to play and the screen hands over at once (the game goes on to the ending).
    layoutIndex = CurrentLayoutIndex();
    const LayoutRecord* record = game && layoutIndex >= 0 ? game->Layouts().Record(layoutIndex) : nullptr;
    if (!record) {
        if (layoutIndex >= 0) std::fprintf(stderr, "swap screen: no layout %d\n", layoutIndex);
        layoutIndex = -1;
    }
    // The command line's mode wins, then the layout's own, then 0. The panels, the music and the
    // pay depend on this value.
    gameMode = gOptions.gameMode >= 0 ? gOptions.gameMode : record ? record->gamemode : 0;

    // Takes back the credited mark of an earlier win; until the next one RecapPay gives null.
    pay = LevelPay{};
    BuildPanels();
    // Adding 0 writes the player's current totals into the texts BuildPanels has just made empty.
    AddScore(0);
    AddMoney(0);
    StartMusic();
    if (layoutIndex < 0) {
        // With step at leaving, Update does not reach the board start and goes straight to the
        // fade-out.
        exitCode = ExitCode::kContinue;
        step = kStepLeaving;
    }
}

void SwapScene::BuildPanels() {
    LkScene* world = ScreenWorld();
    if (!world) return;
    // Finds a panel, hangs its buttons and decorations on it and slides it to its target. Hidden
    // panels stay where they are. The children are attached before the move is added, so they
    // travel along.
    auto panel = [&](const char* name, std::initializer_list<const char*> attached, Vec2 target, bool shown) {
        LkLevelElement* element = world->FindLevelElement(name);
        // Returns the null element rather than nullptr, because the lambda's return type is
        // deduced and must be the same at each return. A null panel is harmless further on:
        // CreatePanelText answers it with a null text.
        if (!element) return element;
        for (const char* childName : attached)
            if (LkLevelElement* child = world->FindLevelElement(childName)) {
                child->SetParent(element, true);  // it keeps its place on screen
                child->visible = shown;
            }
        element->visible = shown;
        if (shown) element->Add<LkMoveToBehavior>(target, kPanelSpeed);
        return element;
    };
    auto text = [&](LkLevelElement* on, Vec2 at, const wchar_t* content, int align, float scale) {
        return CreatePanelText(world, on, at, content, kHudFont, align, scale, kTextLayer);
    };
    static constexpr const char* kControls[kControlCount] = {
        "guibackleft", "btnmenu", "guibackright", "btnskip", "guibackcenter", "btnrestart"};
    // Hidden ones are stored too; ControlAt leaves them out by their visible flag.
    for (int i = 0; i < kControlCount; ++i) controls[i] = world->FindLevelElement(kControls[i]);
    panel("guibackleft", {"btnmenu", "plantmenu"}, {-446.0f, -350.0f}, true);
    // Skip is offered in every mode except 0, restart only in mode 1.
    panel("guibackright", {"btnskip"}, {459.0f, -350.0f}, gameMode != 0);
    panel("guibackcenter", {"btnrestart"}, {0.0f, -355.0f}, gameMode == 1);
    LkLevelElement* topLeft = panel("guibacktopleft", {}, {-378.0f, 359.0f}, true);
    moneyText = text(topLeft, {50.0f, 10.0f}, L"", 2, 1.0f);
    LkLevelElement* topRight = panel("guibacktopright", {"plantscore"}, {347.0f, 357.0f}, true);
    text(topRight, {60.0f, 17.0f}, GetText("score"), 0, 0.8f);
    text(topRight, {-55.0f, 17.0f}, GetText("level"), 0, 0.8f);
    scoreText = text(topRight, {95.0f, -4.0f}, L"", 2, 1.0f);
    levelText = text(topRight, {-38.0f, -4.0f}, L"", 2, 1.0f);
    if (levelText) {
        const PlayerRecord* player = game->CurrentPlayer();
        // The stored level counts from 0 and the panel from 1. The sum is made in 64 bits so that
        // the largest stored value does not overflow.
        levelText->SetText(std::to_wstring(static_cast<int64_t>(player ? player->storyLevel : 0) + 1).c_str());
    }
}

bool SwapScene::ControlAt(float x, float y) const {
    for (LkLevelElement* control : controls) {
        // In mode 0 the right and centre panels are hidden, so they cover nothing of the board.
        if (control && control->visible && control->ContainsPoint({x, y})) return true;
    }
    return false;
}

void SwapScene::StartMusic() {
    // In mode 0 even layouts get one tune and odd ones the other. Without a layout the index is
    // -1, and -1 % 2 is -1, which picks the second.
    const char* music = gameMode != 0 ? "musicchallenge" : layoutIndex % 2 == 0 ? "musicswap" : "musicswap2";
    // A tune already running is left alone, so replaying a level does not start it over.
    if (gSoundManager && gSoundManager->IsPlaying(music)) return;
    StopMusic();
    PlayMusic(music, kMusicVolume, true);
}

void SwapScene::AddScore(int32_t points) {
    PlayerRecord* player = Player();
    if (!player) return;
    player->score = Clamped(static_cast<int64_t>(player->score) + points, std::numeric_limits<int32_t>::min());
    // The level's own points are kept apart from the player's total, which runs on across levels.
    stats.boardPoints = Clamped(static_cast<int64_t>(stats.boardPoints) + points, std::numeric_limits<int32_t>::min());
    if (scoreText) scoreText->SetText(std::to_wstring(player->score).c_str());
}

void SwapScene::AddMoney(int32_t amount) {
    PlayerRecord* player = Player();
    if (!player) return;
    const int32_t before = player->money;
    player->money = Clamped(static_cast<int64_t>(player->money) + amount, 0);
    // Counts the change that took effect, not the amount asked for: with 30 in hand, -50 leaves 0
    // and adds -30 here.
    stats.moneyFound += player->money - before;
    if (moneyText) moneyText->SetText(std::to_wstring(player->money).c_str());
}

void SwapScene::ShowScoreAndMoney() {
    const PlayerRecord* player = Player();
    if (!player) return;
    if (scoreText) scoreText->SetText(std::to_wstring(player->score).c_str());
    if (moneyText) moneyText->SetText(std::to_wstring(player->money).c_str());
}

void SwapScene::EndFlagSet(BoardEndFlag flag) {
    // The goals see each flag first; flags other than a completed level end here.
    goals.EndFlagSet(flag, Now());
    if (flag != BoardEndFlag::kLevelComplete) return;
    // The board is settled: its statistics and the clock's time left are final.
    pay = LevelPay::ForSwap(stats, gameMode);
    // The pay goes straight to the player and not through AddScore and AddMoney, so the board's
    // points and money found stay without it. The panels therefore need the refresh below.
    if (PlayerRecord* player = Player()) pay.CreditTo(*player);
    ShowScoreAndMoney();
}

void SwapScene::StartBoard() {
    LkLayout* board = Board();
    if (!board || !game || layoutIndex < 0) return;
    board->SetHost(this);
    // The board applies the layout's defaults (moves, time) and keeps the record's game mode unless
    // the command line gave one.
    if (!board->SetUpLayout(ScreenWorld(), game->Layouts(), layoutIndex, gOptions.gameMode)) return;
    // Comes after the layout's set-up, which decides the total time read here. If that set-up
    // fails, boardStarted stays false and neither board nor goals are stepped.
    goals.SetUp(ScreenWorld(), board, board->Rules().TotalTimeMs(), &stats, Now());
    cursor.Reset();
    boardStarted = true;
}

void SwapScene::Ask(const char* code, EventCode okCode, EventCode cancelCode) {
    // A fresh request, so nothing remains of the previous question. It is a member because the
    // dialog gets its address and may read it after this method has returned.
    request = MessageBoxRequest{};
    request.text = GetTextNarrow(code);
    request.buttons = MessageBoxRequest::kOkButton | MessageBoxRequest::kCancelButton;
    request.okLabel = "yes";
    request.okCode = okCode;
    request.cancelCode = cancelCode;
    game->ReleaseScreen();
    game->ShowDialog(DialogNumber::kMessageBox, kDialogOverLive, &request);
}

void SwapScene::Buttons() {
    // A notice does not block the buttons; a modal dialog, one over the live screen or a busy
    // board does.
    if (!game || game->OpenDialogMode() == kDialogModal || game->OpenDialogMode() == kDialogOverLive || BoardBusy())
        return;
    if (ConsumeClick("btnmenu", true)) {
        game->ReleaseScreen();
        game->ShowDialog(DialogNumber::kPause, kDialogModal, 0);
        return;
    }
    // Hidden buttons can still be hit: only the ones this game mode shows answer.
    if (ConsumeClick("btnskip", true) && gameMode != 0) {
        Ask("skipchallenge", EventCode::kSkipChallengeYes, EventCode::kSkipChallengeNo);
        return;
    }
    // As with skip, the click is taken before the mode is tested. The other way round, a click on
    // the hidden button would not be consumed.
    if (ConsumeClick("btnrestart", true) && gameMode == 1)
        Ask("restartlevel", EventCode::kRestartLevelYes, EventCode::kRestartLevelNo);
}

void SwapScene::Update(float dtMs) {
    GameScene::Update(dtMs);
    Buttons();
    LkLayout* board = Board();
    const bool rightDown = game && game->Loop().RightButtonDown();
    // Acts on the release, the frame where the button was down before and is up now. The state is
    // recorded before the board starts too, so a press begun earlier is still noticed.
    if (rightWasDown && !rightDown && boardStarted && board) board->CancelSelection();
    rightWasDown = rightDown;
    StepFadeIn(dtMs);

    switch (step) {
    case kStepPlaying:
        if (CrossedTime(kBoardStartMs) && !boardStarted) {
            PlaySound("layout", false, -1.0f);
            ++layoutSounds;
            StartBoard();
        }
        if (boardStarted && board && elapsedMs > kBoardStartMs) {
            // Once the level is won the board's pictures belong to the end-of-level sequence alone.
            if (board->LevelComplete()) {
                goals.UpdateEndOfLevel(dtMs);
            } else {
                KeyboardPlay(*board);
                board->Update(dtMs);
                if (game) achievements.Update(*game);
                // Asked again because the board's update may just have won the level. The goals
                // must not step a level that is already paid; the next frame goes to
                // UpdateEndOfLevel.
                if (!board->LevelComplete()) goals.Update(dtMs);
            }
        }
        break;
    case kStepLevelOver:
        game->ReleaseScreen();
        game->ShowDialog(DialogNumber::kSwapRecap, kDialogOverLive, RecapArgument(this));
        // Moves on at once, so the recap is opened a single time.
        step = kStepRecap;
        break;
    case kStepRecap: break;  // the recap answers with its continue event
    case kStepLeaving:
        if (gSoundManager && gSoundManager->IsPlaying("warning")) StopSound("warning");
        // StepFadeOut is true while the fade runs; the screen finishes in the frame it returns
        // false.
        if (!StepFadeOut(dtMs)) Finish();
        break;
    default: break;
    }
}

void SwapScene::KeyboardPlay(LkLayout& board) {
    // A notice leaves the keys working; any other open dialog hides the cursor.
    const bool dialogOver = game && game->OpenDialogMode() != kDialogNone && game->OpenDialogMode() != kDialogNotice;
    if (!game || dialogOver || BoardBusy() || board.InputBlocked()) cursor.Hide(board);
    else cursor.Update(game->Loop(), board);
}

bool SwapScene::TakesEscape() const {
    const LkLayout* board = Board();
    return boardStarted && board && step == kStepPlaying && BoardCursor::HasSelection(*board);
}

void SwapScene::Finish() {
    // The goals let go of the board and elements before the base class ends the screen.
    goals.Forget();
    GameScene::Finish();
}

void SwapScene::PausePlayClock() {
    if (BoardBusy()) return;
    const int64_t now = Now();
    stats.playSeconds += static_cast<int32_t>(now - stats.clockMark);
    // Moving the mark keeps a span from being added twice: with the mark at 40 and now at 100, 60
    // seconds are added and the next span starts at 100.
    stats.clockMark = now;
}

void SwapScene::SkipLevel() {
    PlayerRecord* player = Player();
    if (!player || !game) return;
    // Puts the layout on the player's deferred list, from which CurrentLayoutIndex picks after the
    // story. The story then moves on as if the level were done.
    player->AddDeferred(game->Story(), layoutIndex);
    player->AdvanceStoryLevel(game->Story());
}

void SwapScene::OnEvent(EventCode code) {
    // Only records the exit and the step; the fade and Finish follow in Update.
    auto leave = [this](ExitCode exit) {
        exitCode = exit;
        step = kStepLeaving;
    };
    switch (code) {
    case EventCode::kQuit: leave(ExitCode::kQuit); break;
    case EventCode::kToMap: leave(ExitCode::kToMap); break;
    case EventCode::kOpenOptions: game->ShowDialog(DialogNumber::kOptions, kDialogModal, 0); break;
    case EventCode::kSwapRecapDone: leave(ExitCode::kContinue); break;
    case EventCode::kModalOpened:
    case EventCode::kDeactivated: PausePlayClock(); break;
    case EventCode::kModalClosed:
    // Restarts the span from now, so the time spent in the dialog or away from the game is not
    // counted as play.
    case EventCode::kActivated: stats.clockMark = Now(); break;
    case EventCode::kMessageOk:
    case EventCode::kRestartLevelYes: leave(ExitCode::kReplayLevel); break;
    case EventCode::kSkipChallengeYes:
        SkipLevel();
        leave(ExitCode::kContinue);
        break;
    // The two "no" answers end up here: the question closes and the level goes on.
    default: break;
    }
}
