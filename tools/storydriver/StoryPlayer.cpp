// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "storydriver/StoryPlayer.h"

#include "app/DialogMode.h"
#include "app/ImageManager.h"
#include "app/PlatformContext.h"
#include "board/AutoPlayer.h"
#include "board/LkLayout.h"
#include "board/rules/BoardCodes.h"
#include "dialogs/GuiDialog.h"
#include "dialogs/RecapDialog.h"
#include "flow/EventCodes.h"
#include "flow/GameScene.h"
#include "game/LkShopItem.h"
#include "game/LkStory.h"
#include "game/PlayerRecord.h"
#include "scene/LkAnimElement.h"
#include "scene/LkCamera.h"
#include "scene/LkImage.h"
#include "scene/LkImageElement.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"
#include "scene/LkSprite.h"
#include "screens/CutScene.h"
#include "screens/HiddenScene.h"
#include "screens/MapScene.h"
#include "screens/SwapScene.h"
#include "shell/GameApp.h"
#include "storydriver/StoryChoices.h"

#include <cmath>
#include <cwchar>

namespace {

constexpr int kAfterClickFrames = 6;  // the screen answers a click before the next input
constexpr int kStoryPageFrames = 30;  // a page of the magician's story is read
constexpr int kWatchEvery = 60;       // frames between two looks at what the player sees
constexpr uint32_t kPuzzleSeed = 11;

bool IsSwap(SceneNumber n) { return IsSwapScene(n); }
bool IsHidden(SceneNumber n) { return IsHiddenScene(n); }

// The sprite an element draws now, or null when it draws none; `expected` tells whether it should.
const LkSprite* DrawnSprite(const LkLevelElement& element, bool& expected) {
    // An element whose source is neither an image nor an animation, or is an animation without
    // frames, leaves `expected` false, so Watch does not take its null sprite for a missing
    // picture.
    expected = false;
    LkElement* source = element.GetElement();
    if (auto* image = dynamic_cast<LkImageElement*>(source)) {
        expected = true;
        return image->GetSprite();
    }
    if (auto* anim = dynamic_cast<LkAnimElement*>(source)) {
        if (anim->GetFrameCount() == 0) return nullptr;
        expected = true;
        // The frame position is cut to a whole number, and one outside the animation falls back to
        // frame 0: with 8 frames, 7.9 draws frame 7 and 8.0 draws frame 0.
        const int frame = static_cast<int>(element.currentFrame);
        return anim->GetFrame(frame >= 0 && frame < anim->GetFrameCount() ? frame : 0);
    }
    return nullptr;
}

// One cell with a running obstacle timer is enough. PuzzleStep holds back the first press of a
// move while this is true.
bool ObstacleHitPending(const Board& board) {
    for (int c = 0; c < Board::kColumns; ++c)
        for (int r = 0; r < Board::kRows; ++r)
            if (board.Cell(c, r).obstacleTimer > 0) return true;
    return false;
}

}  // namespace

// The screen and dialog already open are taken as the starting point, so the first Frame reports
// no change for them, and a level already on screen is not counted as a visit. The auto-player is
// made here only when the board exists; ScreenChanged later replaces it but does not create a
// first one.
StoryPlayer::StoryPlayer(GameApp& app, std::function<bool()> pass, Settings settings)
    : app(app), pass(std::move(pass)), settings(std::move(settings)) {
    if (app.Board()) autoPlayer = std::make_unique<AutoPlayer>(*app.Board());
    visits.assign(static_cast<size_t>(app.Story().Count()), 0);
    screen = app.currentScene;
    dialog = app.dialogMode != kDialogNone ? app.dialogIndex : -1;
}

StoryPlayer::~StoryPlayer() = default;

// A level outside the story table, such as -1, has zero visits.
int StoryPlayer::Visits(int storyLevel) const {
    return storyLevel >= 0 && storyLevel < static_cast<int>(visits.size()) ? visits[static_cast<size_t>(storyLevel)]
                                                                           : 0;
}

PlayerRecord* StoryPlayer::Player() const { return app.CurrentPlayer(); }

std::string StoryPlayer::LevelName(int storyLevel) const {
    std::string name = "story level " + std::to_string(storyLevel);
    if (const LkStory* entry = app.Story().Entry(storyLevel)) {
        name += " (" + entry->levelType + ", layout " + std::to_string(entry->layout);
        if (entry->afterStory) {
            const PlayerRecord* player = Player();
            name += ", after the story, replaying layout " + std::to_string(player ? player->CurrentDeferred() : -1);
        }
        name += ")";
    }
    return name;
}

// Describes a level for failure messages and is empty for other screens. It reads the live board,
// auto-player and puzzle moves, so ScreenChanged has to call it before it replaces them for the
// next visit.
std::string StoryPlayer::Progress(SceneNumber shown) const {
    std::string text;
    if (IsSwap(shown) && autoPlayer) {
        const LkLayout* board = app.Board();
        const std::string puzzle = puzzleMoves.empty()
            ? std::string()
            : std::to_string(puzzleMove) + " of the proof's " + std::to_string(puzzleMoves.size()) + " moves played, ";
        int floors = 0;
        std::string where;
        for (int c = 0; c < Board::kColumns; ++c)
            for (int r = 0; r < Board::kRows; ++r) {
                const BackCode back = board->Rules().Cell(c, r).back;
                if (back != BackCode::kFill && back != BackCode::kBlocker) continue;
                // Every remaining floor tile is counted but only the first three are located,
                // going down the columns: with five left the text says 5 and names three cells.
                if (++floors <= 3) where += " (" + std::to_string(c) + ", " + std::to_string(r) + ")";
            }
        text = " (" + puzzle + std::to_string(autoPlayer->MovesMade()) + " moves made, " + std::to_string(floors) +
            " floor tiles left" + where + ", " + std::to_string(autoPlayer->FramesWithoutMove()) +
            " frames without a move, board " + (board->Busy() ? "busy" : "quiet") +
            (autoPlayer->BoardReady() ? ", ready" : ", not ready") + ", game mode " +
            std::to_string(CodeValue(board->GameMode())) + ", " +
            std::to_string(static_cast<int>(static_cast<SwapScene*>(app.Scene(shown))->RecapStats().timeLeftMs)) +
            " ms left, dialog mode " + std::to_string(app.dialogMode) + ")";
    } else if (IsHidden(shown)) {
        auto* hidden = static_cast<HiddenScene*>(app.Scene(shown));
        int left = 0;
        for (int slot = 0; slot < hidden->ListedCount(); ++slot) left += !hidden->Object(slot).found;
        text = " (" + std::to_string(left) + " objects left, step " + std::to_string(hidden->GetStep()) + ")";
    }
    return text;
}

// The first reason is kept, since later failures are often only its consequences. Once one is set,
// Frame stops before giving any input.
void StoryPlayer::Fail(const std::string& why) {
    if (failure.empty()) failure = why;
}

// One frame of play: the input is decided first so that the pass sees it, and what the pass
// changed is examined afterwards. Returns false when the pass asks to stop or a failure has been
// noted, in this frame or before it.
bool StoryPlayer::Frame() {
    if (!failure.empty()) return false;
    Decide();
    const bool running = pass();
    ++frames;
    ++visitFrames;
    // A lost level is played again on the same screen, entered anew: its timeline starts again.
    const GameScene* current = app.Scene(app.currentScene);
    const float elapsed = current ? current->elapsedMs : 0.0f;
    // The scene number stays the same when a level is replayed, so the restart shows only in its
    // clock: 90000 ms at the last frame and 16 ms now means that the level was entered anew.
    // ScreenChanged then gets the same number for both screens.
    const bool playedAgain = (IsSwap(screen) || IsHidden(screen)) && elapsed < screenElapsedMs;
    if (app.currentScene != screen || playedAgain) {
        const SceneNumber from = screen;
        screen = app.currentScene;
        screenElapsedMs = elapsed;
        ScreenChanged(from, screen);
    }
    screenElapsedMs = elapsed;
    // With -1 for no dialog, opening, closing and switching dialogs each count as a change and are
    // looked at straight away. A dialog that is gone before the next regular look is still
    // examined this way.
    const int openDialog = app.dialogMode != kDialogNone ? app.dialogIndex : -1;
    if (openDialog != dialog) {
        dialog = openDialog;
        Watch();
    } else if (frames % kWatchEvery == 0) {
        Watch();
    }
    // The limit applies to one visit, as ScreenChanged sets visitFrames back to zero, and only on
    // level screens; time spent on the map or in a cut-scene does not fail the run.
    if (visitFrames > settings.maxFramesPerVisit && (IsSwap(screen) || IsHidden(screen)))
        Fail(LevelName(visitLevel) + " did not end within " + std::to_string(settings.maxFramesPerVisit) + " frames" +
            Progress(screen));
    return running && failure.empty();
}

// The condition is tested before each frame and once more at the end, so a limit of 0 just tests
// it. When Frame returns false the condition still decides, because that last frame may have
// fulfilled it.
bool StoryPlayer::RunUntil(const std::function<bool()>& done, int64_t maxFrames) {
    for (int64_t frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        if (!Frame()) return done();
    }
    return done();
}

void StoryPlayer::ScreenChanged(SceneNumber from, SceneNumber to) {
    // Taken before anything is reset: further down, the auto-player is replaced and the puzzle
    // moves are cleared, and the text reports both. It is kept while the player passes through
    // other screens, so a later failure can tell how the previous attempt ended.
    if (IsSwap(from) || IsHidden(from)) lastProgress = Progress(from);
    lastVisitFrames = visitFrames;
    visitFrames = 0;
    skipAsked = false;
    nameTyped = 0;
    Watch();
    if (IsSwap(to) || IsHidden(to)) {
        const PlayerRecord* player = Player();
        visitLevel = player ? player->storyLevel : 0;
        if (visitLevel >= 0 && visitLevel < static_cast<int>(visits.size())) ++visits[static_cast<size_t>(visitLevel)];
        // After the story one entry plays every skipped level in turn: a level is its entry and the
        // layout it replays.
        const int layout = player && app.Story().Entry(visitLevel) && app.Story().Entry(visitLevel)->afterStory
            ? player->CurrentDeferred()
            : -1;
        // Only level visits update the last level and layout, so losing a level, passing over the
        // map and entering it again still counts as a replay.
        if (visitLevel == lastVisitLevel && layout == lastVisitLayout) {
            ++replays;
            // With maxAttempts at 3, visits one to three are allowed; the fourth raises the count
            // to 4 and fails with "was lost 3 times in a row".
            if (++visitsInARow > settings.maxAttempts)
                Fail(LevelName(visitLevel) + " was lost " + std::to_string(visitsInARow - 1) + " times in a row" +
                    lastProgress);
        } else {
            visitsInARow = 1;
        }
        lastVisitLevel = visitLevel;
        lastVisitLayout = layout;
        // A new auto-player for each visit, so that no half-made move or move count is carried
        // over from the last one.
        if (autoPlayer) autoPlayer = std::make_unique<AutoPlayer>(*app.Board());
        // Has to come after visitsInARow is updated, because the puzzle's seed is derived from it.
        if (IsSwap(to)) PreparePuzzle();
    }
    // Counted on leaving the level screens, however the level ended. A replay goes from a level to
    // a level and does not count.
    if ((IsSwap(from) || IsHidden(from)) && !IsSwap(to) && !IsHidden(to)) ++levelsPlayed;
    // Called last, so the listener finds the counters already brought up to date for the new
    // screen.
    if (onScreenChange) onScreenChange(SlotOf(from), SlotOf(to));
}

// True means that the element was found and the pointer sent to it; the press and release follow
// from pointer.Next() in later frames. Whether the element is visible is not checked.
bool StoryPlayer::ClickElement(LkScene& scene, const std::string& name) {
    LkLevelElement* element = scene.FindLevelElement(name);
    if (!element) return false;
    pointer.ClickAt(InputInjector::WorldToWindow(scene, element->GetWorldPosition()));
    return true;
}

// Gives at most one action a frame. The order matters: a click in progress, then a held key, then
// the pause, and only then a new decision, so that no new input cuts into an unfinished one.
void StoryPlayer::Decide() {
    // A click or a key press in progress goes on first.
    switch (pointer.Next()) {
    case Pointer::Step::Free: break;
    case Pointer::Step::Waiting:
    case Pointer::Step::Pressed: return;
    // The pause starts at the release: the next six calls each use up one frame of it, and the
    // seventh decides again.
    case Pointer::Step::Released: idleFrames = kAfterClickFrames; return;
    }
    // A key is held for one frame, released in the next and followed by one idle frame, so each
    // letter of a name takes three frames.
    if (keyDown >= 0) {
        input.Key(keyDown, false, 0);
        keyDown = -1;
        idleFrames = 1;
        return;
    }
    if (idleFrames > 0) {
        --idleFrames;
        return;
    }
    // A notice over a running screen leaves the screen its input.
    if (app.dialogMode != kDialogNone && app.dialogMode != kDialogNotice && app.dialogIndex >= 0) Dialog();
    else Screen();
}

void StoryPlayer::Dialog() {
    GuiDialog* open = app.Dialog(app.OpenDialog());
    // A null dialog also ends at the return below, since the cast of a null pointer gives null.
    if (!open || open->GetStep() != GuiDialog::kStepOpen) {
        // Recaps count up before they listen; the others listen once open.
        auto* recap = dynamic_cast<RecapDialog*>(open);
        if (!recap || recap->GetStep() != RecapDialog::kStepAnswer) return;
    }
    LkScene& world = *app.dialogWorld;
    switch (app.OpenDialog()) {
    case DialogNumber::kNewPlayer:
        // One letter is typed per call and the position is kept in nameTyped. The game mode button
        // is clicked only after the last letter; an empty name goes straight to it.
        if (nameTyped < settings.name.size()) {
            const char c = settings.name[nameTyped++];
            // A small letter is sent with the key code of its capital, while the character keeps
            // its case: 'n' goes out as key 'N' with the text 'n'. Other characters serve as their
            // own key code.
            const int key = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
            input.Key(key, true, static_cast<wchar_t>(c));
            keyDown = key;
            return;
        }
        ClickElement(world, settings.timed ? "btnTimed" : "btnRelaxe");
        return;
    case DialogNumber::kPause:
        ClickElement(world, quitRequested ? "btnquit" : "btnresume");
        // Stops Swap and Hidden from opening the menu again. Until this is set they go on clicking
        // the menu button, so a click that did not open the pause menu is repeated.
        if (quitRequested) quitAsked = true;
        return;
    case DialogNumber::kPlayers: ClickElement(world, "btncancel"); return;
    default:
        // Message boxes (the answer the game asks for: OK, or yes to a skip), tutorials, recaps,
        // options and trophies all go on through their OK.
        ClickElement(world, "btnok");
        return;
    }
}

// Screens not named here get no input and have to move on by themselves.
void StoryPlayer::Screen() {
    const SceneNumber n = app.currentScene;
    if (n == SceneNumber::kMap) Map();
    else if (IsSwap(n)) Swap();
    else if (IsHidden(n)) Hidden();
    else if (n == SceneNumber::kIntro || n == SceneNumber::kEnding) Cut();
}

void StoryPlayer::Cut() {
    auto* scene = static_cast<::CutScene*>(app.Scene(app.currentScene));
    const int step = scene->GetStep();
    // The skip button is clicked only while one of the picture steps runs; in the other steps the
    // scene is left alone.
    if (step == ::CutScene::kStepPictures || step == ::CutScene::kStepPictures2 || step == ::CutScene::kStepPictures3)
        ClickElement(*app.screenWorld, "skip");
}

void StoryPlayer::Map() {
    auto* map = static_cast<MapScene*>(app.Scene(SceneNumber::kMap));
    LkScene& world = *app.screenWorld;
    PlayerRecord* player = Player();
    switch (map->GetStep()) {
    case MapScene::kStepWelcomeButtons:
        ClickElement(world, "btnplay");
        idleFrames = kStoryPageFrames;
        return;
    case MapScene::kStepStoryTelling:
        pointer.ClickAt(InputInjector::WorldToWindow(world, kStoryPageClick));
        idleFrames = kStoryPageFrames;
        return;
    case MapScene::kStepShop: break;
    default: return;
    }
    if (!player) return;
    // The shop: an open tooltip buys when the money allows; otherwise the first item of the page the
    // money allows is opened; with nothing to buy, on to the next level.
    const int first = player->shopPage * MapScene::kShopSlotsPerPage;
    if (const int slot = map->TooltipSlot(); slot > 0) {
        // Slots count from 1, pages and items from 0: with four slots a page, slot 3 of page 2 is
        // item 2 * 4 + 3 - 1 = 10.
        const LkShopItem* item = app.Shop().Item(first + slot - 1);
        if (item && player->money >= item->price) {
            ClickElement(world, "btnbuy");
            // Counts the click on the buy button; the sale itself is not checked here.
            ++purchases;
        } else {
            // The tooltip has to be closed when the money falls short: while it is open this
            // branch returns every time, and neither another item nor "play" would be reached.
            ClickElement(world, "guibuyclose");
        }
        return;
    }
    // Only the page now shown is searched, and the lowest slot that can be bought wins.
    for (int slot = 1; slot <= MapScene::kShopSlotsPerPage; ++slot) {
        if (AffordableShopItem(app.Shop(), *player, slot)) {
            ClickElement(world, "shopitem" + std::to_string(slot));
            return;
        }
    }
    ClickElement(world, "btnplay");
    idleFrames = kStoryPageFrames;
}

void StoryPlayer::Swap() {
    auto* swap = static_cast<SwapScene*>(app.Scene(app.currentScene));
    // Until the board is set up its random source is the proof's: the board is the one solved.
    if (!swap->BoardStarted() && puzzleRecord) app.Board()->Rules().Random().Seed(puzzleSeed);
    if (swap->GetStep() != SwapScene::kStepPlaying || !swap->BoardStarted() || app.dialogMode == kDialogModal ||
        app.dialogMode == kDialogOverLive)
        return;
    LkLayout* board = app.Board();
    const bool ended = board->LevelComplete() || board->TimeUp() || board->PuzzleFailed();
    // The result is settled, so the board gets no more input; the game's own dialog or change of
    // screen comes next.
    if (ended) return;
    // The menu is opened only between moves. While a move or its cascade is still running, the
    // code falls through and play continues until the board is quiet.
    if (quitRequested && !quitAsked && autoPlayer && !autoPlayer->Moving() && !board->Busy()) {
        ClickElement(*app.screenWorld, "btnmenu");
        return;
    }
    const PlayerRecord* player = Player();
    // ScreenChanged has already counted this visit, so 1 means the first one. A level met again
    // under the same story number is played and not skipped.
    const bool skipThis = player && settings.skipLevels.count(player->storyLevel) && Visits(player->storyLevel) == 1;
    if (skipThis && !skipAsked && swap->GameMode() != 0 && autoPlayer && !autoPlayer->Moving() && !board->Busy()) {
        skipAsked = true;
        ++skips;
        ClickElement(*app.screenWorld, "btnskip");
        return;
    }
    // The order of these steps matters: the solver needs the starting board, so nothing moves
    // while puzzleRecord is set. Then the solver's moves are played, and the auto-player takes
    // over when they run out or when there were none.
    SolvePuzzle();
    if (puzzleRecord) return;  // no move before the proof
    if (PuzzleStep()) return;
    if (autoPlayer && !board->Busy()) autoPlayer->Step();
}

// Clears the last visit's puzzle first, so that each early return leaves no record and no moves,
// and the auto-player plays the level.
void StoryPlayer::PreparePuzzle() {
    puzzleRecord = nullptr;
    puzzleMoves.clear();
    puzzleMove = 0;
    puzzlePhase = 0;
    const PlayerRecord* player = Player();
    const LkStory* entry = player ? app.Story().Entry(player->storyLevel) : nullptr;
    if (!settings.solvePuzzle || !entry || !app.Board()) return;
    // An after-story entry stands for whichever skipped level is due, so its layout comes from the
    // player's record. A negative number means there is none, and no record is looked up.
    const int layout = entry->afterStory ? player->CurrentDeferred() : entry->layout;
    const LayoutRecord* record = layout >= 0 ? app.Layouts().Record(layout) : nullptr;
    if (!record || record->Mode() != GameMode::kPuzzle) return;
    // A new seed at each visit: a lost visit is not played the same way again.
    puzzleSeed = kPuzzleSeed + static_cast<uint32_t>(visitsInARow);
    puzzleRecord = record;
    puzzleLayout = layout;
}

void StoryPlayer::SolvePuzzle() {
    LkLayout& board = *app.Board();
    if (!puzzleRecord || !board.IsSetUp() || !board.Host() || !app.screenWorld) return;
    // The bottom panels' buttons come to lie over the lowest cells of a challenge board, whose pieces
    // then take no press: the cells are looked at once the panels have slid into place.
    static constexpr const char* kPanels[kBottomPanels] = {"guibackleft", "guibackright", "guibackcenter"};
    // The panels rest when each is within 0.1 of its place at the previous call on both axes. One
    // that went from 412.0 to 405.5 is still sliding; one that went from 405.50 to 405.46 is not.
    bool still = true;
    for (int i = 0; i < kBottomPanels; ++i) {
        const LkLevelElement* panel = app.screenWorld->FindLevelElement(kPanels[i]);
        const Vec2 at = panel ? panel->GetPosition() : Vec2{};
        still = still && std::abs(at.x - panelsAt[i].x) < 0.1f && std::abs(at.y - panelsAt[i].y) < 0.1f;
        // Stored even when an earlier panel has already failed the test, so that the next call
        // compares all the panels with the same moment.
        panelsAt[i] = at;
    }
    if (!still) return;
    bool pressable[BoardGeometry::kColumns][BoardGeometry::kRows];
    for (int c = 0; c < BoardGeometry::kColumns; ++c) {
        for (int r = 0; r < BoardGeometry::kRows; ++r) {
            const Vec2 point = board.CellPosition(c, r);
            // A cell counts as pressable when no control lies over its position. The solver is
            // told, so that it can leave out moves the mouse could not make.
            pressable[c][r] = !board.Host()->ControlAt(point.x, point.y);
        }
    }
    // The solver gets the seed that Swap gave the board and the game's frame step, because its
    // moves fit only a board that develops in the same way.
    puzzleMoves = settings.solvePuzzle(*puzzleRecord, puzzleLayout, puzzleSeed, app.FrameStepMs(), pressable);
    // Cleared even when no moves came back: the solver is asked once a visit, and Swap stops
    // waiting for it.
    puzzleRecord = nullptr;
}

// Plays one solved move as press, release, press, release, one phase a call, and then waits for
// the board. True means that the puzzle has the frame, even when nothing was pressed; returning
// false while waiting would let the auto-player make a move of its own and spoil the sequence.
bool StoryPlayer::PuzzleStep() {
    if (puzzleMove >= puzzleMoves.size() || !autoPlayer) return false;
    LkLayout& board = *app.Board();
    const BoardMove& move = puzzleMoves[puzzleMove];
    auto mouse = [&](bool pressed, int column, int row) {
        input.LeftButtonAt(InputInjector::WorldToWindow(*board.Scene(), board.CellPosition(column, row)), pressed);
    };
    // The second press is on the neighbour, or on the same special piece for a double-click.
    const int secondColumn = move.doubleClick ? move.column : move.toColumn;
    const int secondRow = move.doubleClick ? move.row : move.toRow;
    switch (puzzlePhase) {
    case 0:
        // As the proof was found: a pending hit on a plank or earth still changes the board.
        if (!autoPlayer->BoardReady() || ObstacleHitPending(board.Rules())) return true;
        mouse(true, move.column, move.row);
        break;
    case 1: mouse(false, move.column, move.row); break;
    case 2: mouse(true, secondColumn, secondRow); break;
    case 3: mouse(false, secondColumn, secondRow); break;
    default:
        // The board leaves its quiet state with the move before the next one is pressed.
        if (++puzzleSettle > 2 && autoPlayer->BoardReady()) {
            puzzlePhase = 0;
            ++puzzleMove;
        }
        return true;
    }
    if (++puzzlePhase == 4) puzzleSettle = 0;
    return true;
}

void StoryPlayer::Hidden() {
    auto* hidden = static_cast<HiddenScene*>(app.Scene(app.currentScene));
    if (!PictureTakesClicks(*hidden)) return;
    // Checked before the search for objects: once quitting is requested, no more objects are
    // clicked, and the menu button is tried until the pause menu has opened.
    if (quitRequested && !quitAsked) {
        ClickElement(*app.screenWorld, "btnmenu");
        return;
    }
    if (Vec2 at; NextObjectPoint(*hidden, at)) pointer.ClickAt(InputInjector::WorldToWindow(*app.screenWorld, at));
}

// Collects what a player would see as broken: "undefined" in a text, or a picture that is missing.
// It covers the screen and the dialog over it, and does not ask whether an element is visible.
void StoryPlayer::Watch() {
    for (LkScene* world : {app.screenWorld, app.dialogWorld}) {
        if (!world) continue;
        LkLevel* level = world->GetCurrentLevel();
        if (!level) continue;
        // The place is part of the message, so the same missing picture is reported once for each
        // screen or dialog it turns up on.
        const std::string where = "screen " + std::to_string(SlotOf(app.currentScene)) +
            (world == app.dialogWorld ? ", dialog " + std::to_string(app.dialogIndex) : std::string());
        for (const auto& [id, object] : *level) {
            auto* element = dynamic_cast<LkLevelElement*>(object.get());
            if (!element) continue;
            std::string problem;
            if (const wchar_t* text = element->GetText(); text && std::wcsstr(text, L"undefined"))
                problem = "the text \"undefined\" on " + element->GetName();
            bool expected = false;
            const LkSprite* sprite = DrawnSprite(*element, expected);
            // A sprite can be missing altogether, or be there with an image whose name the image
            // manager does not know; the two are worded differently.
            if (expected && !sprite) problem = "no picture for " + element->GetName();
            else if (sprite && sprite->GetImage() && !gImageManager->IsRegistered(sprite->GetImageName()))
                problem = "the missing picture " + sprite->GetImageName() + " of " + element->GetName();
            if (problem.empty()) continue;
            problem += " (" + where + ")";
            // The same elements are looked at again and again, so the set lets each message into
            // the list once, and the list keeps the order in which they were found.
            if (problemsSeen.insert(problem).second) problems.push_back(problem);
        }
    }
}
