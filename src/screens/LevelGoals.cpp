// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "screens/LevelGoals.h"

#include "app/SoundManager.h"
#include "app/SoundOps.h"
#include "board/LkLayout.h"
#include "flow/EventCodes.h"
#include "flow/GameContext.h"
#include "flow/GameScene.h"
#include "game/LevelStats.h"
#include "game/PlayerRecord.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkFadeBehaviors.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevelElement.h"
#include "scene/LkMotionBehaviors.h"
#include "scene/LkScene.h"
#include "scene/LocalisedElement.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const Vec2 kChallengePosition{-210.0f, 320.0f};
// In the portrait's units: the frame's centre and its stretch of the 400 x 200 panel.
const Vec2 kBustFrameOffset{0.0f, -35.0f};
// Stretching the 400 x 200 panel by 0.7 and 1.45 gives 280 x 290. Centred at -35 it spans from
// -180 to 110, which are the two reaches below, so a change here has to be carried over to them.
const Vec2 kBustFrameSize{0.7f, 1.45f};
// The framed bust reaches this far below and above the box's position, in the portrait's units.
constexpr float kBustBelow = 180.0f, kBustAbove = 110.0f;
// Heights run upwards from the screen's centre, so the bottom edge is -kScreenTop.
constexpr float kScreenTop = 384.0f;
constexpr float kFrameBarHeight = 14.0f;  // the board frame's bar above its top cells
// Counted from 0: the third line, where SetUp puts the count and ChallengeChanged rewrites it.
constexpr int kCounterLine = 2;

// Takes null, so callers can pass a cell's four elements without checking which of them exist.
void FadeAway(LkLevelElement* element, float speed, float delayMs) {
    if (element) element->Add<LkFadeOutBehavior>(speed, delayMs, true, false);
}

}  // namespace

// The number is spliced in rather than formatted, so a translated text without "%d" comes back
// unchanged and the count is left out. "Left: %d" with 3 gives "Left: 3".
std::string LevelGoals::CountLine(const char* code, int32_t count) {
    // The text comes from the data: only its first "%d" is filled in, any other '%' stays as it is.
    std::string text = GetTextNarrow(code);
    const size_t at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(count));
    return text;
}

// Needs the board already set up, as it reads the game mode, the counters and the floor cells. A
// null board counts as a normal level: the gauge is prepared, but no challenge is shown.
void LevelGoals::SetUp(LkScene* world, LkLayout* playedBoard, float totalTimeMs, LevelStats* levelStats, int64_t now) {
    board = playedBoard;
    stats = levelStats;
    endStage = 0;
    endClockMs = 0.0f;
    banner = nullptr;
    if (stats) stats->Reset(now);
    if (!challenge) challenge = std::make_unique<SpeechBox>(game, world);
    // The box object is kept from level to level, but its elements belonged to the earlier one, so
    // it must let go of them before Show builds new ones.
    challenge->Forget();
    const PlayerRecord* player = game ? game->CurrentPlayer() : nullptr;
    // Without a current player the gauge is timed.
    gauge.SetUp(world, totalTimeMs, !player || player->timedMode != 0, stats);
    // The rules now point at a member of this object. Forget takes the pointer back, and must do
    // so while the board still exists.
    if (board) board->Rules().SetClock(&gauge);

    std::vector<std::string> lines;
    switch (board ? board->GameMode() : GameMode::kNormal) {
    case GameMode::kPuzzle:
        lines = {GetTextNarrow("chalpuzzle1"), GetTextNarrow("chalpuzzle2"), GetTextNarrow("chalpuzzle3")};
        break;
    case GameMode::kDig:
        lines = {GetTextNarrow("chaldig1"), GetTextNarrow("chaldig2"), CountLine("chaldig3", board->StatuettesLeft())};
        break;
    case GameMode::kMoveCount:
        lines = {GetTextNarrow("chalcount1"), GetTextNarrow("chalcount2"), CountLine("chalcount3", board->MovesLeft())};
        break;
    case GameMode::kCage:
        lines = {GetTextNarrow("chalcage1"), GetTextNarrow("chalcage2"), GetTextNarrow("chalcage3")};
        break;
    case GameMode::kNormal: break;  // a normal level needs no explanation
    }
    if (!lines.empty()) {
        // Over a board that reaches high the box is smaller and higher, so the bust clears its frame.
        float scale = kChallengeScale;
        Vec2 at = kChallengePosition;
        const float frameTop = BoardFrameTop();
        // At full scale the bust reaches 180 * 0.6 = 108 below 320, so a frame top above 212 calls
        // for a smaller box. With the frame at 250 the scale is 134 / 290, about 0.46, and the
        // position about 333: the bust then just fills the space from the frame to the screen's
        // top.
        if (at.y - kBustBelow * scale < frameTop) {
            scale = std::min(kChallengeScale, (kScreenTop - frameTop) / (kBustBelow + kBustAbove));
            at.y = frameTop + kBustBelow * scale;
        }
        challenge->Show(lines, at, scale, false);
        // The bust stands in a wooden frame of its own, above the board's.
        challenge->FramePortrait("interfacesmall", kBustFrameOffset, kBustFrameSize);
    }
}

// Scans from row 0 and stops at the first row holding a floor cell, so it relies on row 0 being
// the highest. The cell's position is its centre, hence the half cell before the bar. A board
// without floor gives the same answer as no board.
float LevelGoals::BoardFrameTop() const {
    if (!board) return -kScreenTop;
    for (int r = 0; r < LkLayout::kRows; ++r)
        for (int c = 0; c < LkLayout::kColumns; ++c)
            if (IsFloor(board->Rules().Cell(c, r).back))
                return board->CellPosition(c, r).y + BoardGeometry::kCellSize / 2.0f + kFrameBarHeight;
    return -kScreenTop;
}

// The board is used once more here to detach the clock, so its pointer is cleared last.
void LevelGoals::Forget() {
    if (challenge) challenge->Forget();
    gauge.Forget();
    banner = nullptr;
    if (board) board->Rules().SetClock(nullptr);
    board = nullptr;
}

void LevelGoals::Update(float dtMs) {
    if (challenge) challenge->Update(dtMs);
    // The timed setting is read again each frame, so changing it during a level takes effect at
    // once. Without a player the gauge keeps its last setting.
    if (const PlayerRecord* player = game ? game->CurrentPlayer() : nullptr) gauge.SetTimed(player->timedMode != 0);
    gauge.ShowForPlay();
}

// Only digging and move-count levels have a counter to refresh. With 0 or 1 left, a separate text
// without a number replaces the counted one. The string made by CountLine lives only until
// SetLineText returns.
void LevelGoals::ChallengeChanged() {
    if (!challenge || !board) return;
    switch (board->GameMode()) {
    case GameMode::kDig: {
        const int32_t left = board->StatuettesLeft();
        challenge->SetLineText(
            kCounterLine, left < 2 ? GetTextNarrow("chaldig4") : CountLine("chaldig3", left).c_str());
        break;
    }
    case GameMode::kMoveCount: {
        const int32_t left = board->MovesLeft();
        challenge->SetLineText(
            kCounterLine, left < 2 ? GetTextNarrow("chalcount4") : CountLine("chalcount3", left).c_str());
        break;
    }
    default: break;
    }
}

void LevelGoals::ShowMessage(const char* code, int mode) {
    if (!game) return;
    // The request is a member because the dialog is given its address and reads it on opening.
    // Starting from a fresh one keeps buttons and codes of an earlier message out of this one.
    request = MessageBoxRequest{};
    request.text = GetTextNarrow(code);
    // The board's own message is never refused: whatever notice is up gives way.
    game->ReleaseScreen();
    game->ShowDialog(DialogNumber::kMessageBox, mode, &request);
}

void LevelGoals::EndFlagSet(BoardEndFlag flag, int64_t now) {
    switch (flag) {
    case BoardEndFlag::kLevelComplete: {
        StopSound("warning");
        if (stats) {
            // Adds the time since the last mark and moves the mark, so no span is counted twice: a
            // mark of 100 and a now of 160 add 60, and the next span starts at 160.
            stats->playSeconds += static_cast<int32_t>(now - stats->clockMark);
            stats->clockMark = now;
        }
        if (PlayerRecord* player = game ? game->CurrentPlayer() : nullptr) {
            player->RemoveDeferred(game->Story());
            player->AdvanceStoryLevel(game->Story());
        }
        // Stage 0 makes the next UpdateEndOfLevel start the closing sequence from the emptying of
        // the board.
        endStage = 0;
        endClockMs = 0.0f;
        break;
    }
    case BoardEndFlag::kTimeUp:
        StopSound("warning");
        StopSound("warning");
        PlaySound("timesup", false, 0.5f);
        ShowMessage("timeup", kDialogModal);
        break;
    case BoardEndFlag::kMovesRanOut: ShowMessage("counterend", kDialogModal); break;
    case BoardEndFlag::kPuzzleFailed: ShowMessage("puzzlefailed", kDialogOverLive); break;
    default: break;
    }
}

// Both instants are measured on one clock from the first call, so the recap comes 7000 ms after
// the banner is due. The stages are separate tests, so one very long frame can pass through
// several. After stage 3 only the box and the clock go on.
void LevelGoals::UpdateEndOfLevel(float dtMs) {
    if (challenge) challenge->Update(dtMs);
    if (endStage == 0) {
        EmptyTheBoard();
        endStage = 1;
    }
    endClockMs += dtMs;
    if (endStage == 1 && endClockMs > kBannerAtMs) {
        ShowBanner();
        endStage = 2;
    }
    if (endStage == 2 && endClockMs > kRecapAtMs) {
        // Gives back the volume ShowBanner saved; stage 2 is reached only through that call.
        if (gSoundManager) gSoundManager->SetMusicVolume(musicVolume);
        if (challenge) challenge->Close();
        endStage = 3;
        endClockMs = 0.0f;
        if (scene) scene->SetStep(1);
    }
}

// The board empties from its centre outwards; its frame fades at once.
void LevelGoals::EmptyTheBoard() {
    if (!board) return;
    for (int c = 0; c < LkLayout::kColumns; ++c) {
        for (int r = 0; r < LkLayout::kRows; ++r) {
            const float dr = static_cast<float>(6 - r), dc = static_cast<float>(8 - c);
            // The delay grows with the square of the distance from column 8, row 6: that cell
            // starts at once, its neighbour after 30 ms, one three cells away after 270 ms, and
            // cell 0, 0 after (36 + 64) * 30 = 3000 ms.
            const float delay = (dr * dr + dc * dc) * kPieceFadeDelayMs;
            LkPiece& piece = board->Piece(c, r);
            for (LkLevelElement* element : {piece.picture, piece.backElement, piece.frontElement, piece.frontElement2})
                FadeAway(element, 10.0f, delay);
        }
    }
    for (LkLevelElement* element : board->FrameElements()) FadeAway(element, 20.0f, 0.0f);
    for (int i = 0; i < LkLayout::kMarkerCount; ++i)
        if (LkLevelElement* marker = board->Marker(i)) marker->visible = false;
    for (int i = 0; i < 2; ++i)
        if (LkLevelElement* arrow = board->HintArrow(i)) arrow->visible = false;
}

void LevelGoals::ShowBanner() {
    if (gSoundManager) {
        // Must run once per level: a second call would save the lowered volume as the one to
        // restore.
        musicVolume = gSoundManager->GetMusicVolume();
        gSoundManager->SetMusicVolume(musicVolume / 3.0f);
    }
    PlaySound("endgame");
    LkScene* world = board ? board->Scene() : nullptr;
    banner =
        CreateSpriteElement(world, {0.0f, 0.0f}, LocalisedElementName(world, "levelcomplete").c_str(), -1.0f, false);
    // The board's own scene is tried first, then the global one.
    if (!banner)
        banner = CreateSpriteElement(
            world, {0.0f, 0.0f}, LocalisedElementName(GlobalScene(world), "levelcomplete").c_str(), -1.0f, true);
    // The sequence goes on without a banner, since its stages follow the clock and not this
    // element.
    if (!banner) return;
    banner->layer = 6;
    // Starts at a twentieth of its size, grows to full size, and after a pause swells to five
    // times that as it fades out.
    banner->SetScale({0.05f, 0.05f});
    banner->Add<LkFadeInBehavior>(10.0f, 0.0f);
    banner->Add<LkZoomToBehavior>(1.0f, 10.0f, 2);
    banner->Add<LkDelayBehavior>(500.0f);
    banner->Add<LkZoomToBehavior>(5.0f, 20.0f, 0);
    banner->Add<LkFadeOutBehavior>(8.0f, 0.0f, true, false);
}
