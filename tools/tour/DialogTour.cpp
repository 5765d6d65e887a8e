// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "DialogTour.h"

#include "TourScreen.h"

#include "app/PlatformContext.h"
#include "dialogs/GuiDialog.h"
#include "game/Achievements.h"
#include "game/ProfileStore.h"
#include "loop/InputInjector.h"
#include "scene/LkBehavior.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"
#include "shell/GameApp.h"

#include <irrlicht.h>

#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <set>

namespace {

// The ten dialogs in the modes their openers use.
const DialogTour::Stop kStops[] = {
    {DialogNumber::kPause, "pause menu", kDialogModal, 0.0f},
    {DialogNumber::kOptions, "options", kDialogOverLive, 0.0f},
    {DialogNumber::kNewPlayer, "new player", kDialogOverLive, 0.0f},
    {DialogNumber::kPlayers, "player selection", kDialogOverLive, 0.0f},
    {DialogNumber::kSwapRecap, "level recap", kDialogOverLive, 5500.0f},  // its last line comes at 4 s
    {DialogNumber::kHiddenRecap, "hidden-object recap", kDialogOverLive, 5000.0f},
    {DialogNumber::kAchievement, "achievement notice", kDialogNotice, 0.0f},
    {DialogNumber::kTutorial, "tutorial", kDialogModal, 0.0f},
    {DialogNumber::kTrophies, "trophies", kDialogOverLive, 0.0f},
    {DialogNumber::kMessageBox, "message box", kDialogModal, 0.0f},
};

// Each leastMs in kStops must stay below this limit, or LetItOpen would run out of time without
// ever looking at the elements and report the opening as finished.
constexpr float kOpeningLimitMs = 10000.0f;
constexpr float kClosingLimitMs = 6000.0f;
constexpr int kTutorialMatch3 = 1;  // the first tutorial a player sees

// The kind of the element's behavior that is still opening it (a fade, a zoom or a move), or 0.
int OpeningKind(const LkLevelElement& element) {
    for (const auto& behavior : element.GetBehaviors()) {
        const int kind = behavior->GetKind();
        if (kind == kBehaviorFade || kind == kBehaviorTimedFade || kind == kBehaviorZoomTo || kind == kBehaviorMoveTo)
            return kind;
    }
    return 0;
}

std::string Narrow(const wchar_t* text) {
    std::string out;
    // For the console only: a wide character beyond ASCII becomes one question mark, so an
    // accented letter cannot upset the output.
    for (; *text; ++text) out += *text < 128 ? static_cast<char>(*text) : '?';
    return out;
}

}  // namespace

// The dialog number is the table index, so the rows of kStops must keep the order of the dialog
// codes and the argument must lie from 0 to kStopCount - 1.
const DialogTour::Stop& DialogTour::StopAt(int dialog) { return kStops[dialog]; }

std::string DialogTour::PictureFile(const std::string& folder, int dialog) {
    char name[32];
    // Two digits keep the files in order: dialog 3 gives dialog03.png.
    std::snprintf(name, sizeof name, "dialog%02d.png", dialog);
    return folder + "/" + name;
}

std::string DialogTour::FocusPictureFile(const std::string& folder, int dialog) {
    char name[32];
    std::snprintf(name, sizeof name, "dialog%02d-keys.png", dialog);
    return folder + "/" + name;
}

DialogTour::DialogTour(GameApp& game, TourScreen& screen, const std::string& folder)
    : game(game), screen(screen), folder(folder) {}

void DialogTour::SetUpPlayers(ProfileStore& profiles) {
    profiles.ResetAll();
    profiles.SelectPlayer(1, "Tom");
    profiles.players[1].score = 12800;
    profiles.SelectPlayer(0, "Anna");
    PlayerRecord& anna = profiles.players[0];
    // Two players made in the same second would share a place in the hall of fame.
    anna.creationTime = profiles.players[1].creationTime + 1;
    anna.score = 48210;
    anna.money = 1350;
    anna.storyLevel = 6;
    // Ranks 0, 1 and 2; the last is the one ArgumentFor puts in the achievement notice.
    for (int rank = 0; rank < 3; ++rank) anna.SetAchievementStep(0, rank);
    for (int rank = 0; rank < kAchievementRankCount; ++rank) anna.SetAchievementStep(9, rank);
    anna.SetAchievementStep(5, 0);
    // Comes last, once both players have their scores and distinct creation times.
    profiles.UpdateHallOfFame();
}

bool DialogTour::Visit(const Stop& stop) {
    const std::string shot = PictureFile(folder, SlotOf(stop.dialog));
    std::error_code ignored;
    std::filesystem::remove(shot, ignored);  // no picture of an older build may stand for this one

    if (!game.Dialog(stop.dialog)) {
        std::printf("dialog %d (%s): not built yet\n", SlotOf(stop.dialog), stop.title);
        std::fflush(stdout);
        return true;
    }
    Pass();  // the tour screen is entered and drawn once with nothing over it
    if (!game.ShowDialog(stop.dialog, stop.mode, ArgumentFor(stop.dialog))) {
        std::printf("dialog %d (%s): FAILED, another dialog was still open\n", SlotOf(stop.dialog), stop.title);
        return false;
    }
    const std::string moving = LetItOpen(stop.leastMs);
    Play(stop.dialog);
    const int missing = ReportMissingTexts(stop);

    game.captureNextFrame = shot;
    Pass();
    const bool saved = std::filesystem::exists(shot);
    // A notice takes no keys: it has no focus to show.
    const std::string focusShot = FocusPictureFile(folder, SlotOf(stop.dialog));
    std::filesystem::remove(focusShot, ignored);
    const bool focused = stop.mode == kDialogNotice || PhotographFocus(stop, focusShot);
    const bool closed = CloseIt();

    std::printf("dialog %d (%s): %s", SlotOf(stop.dialog), stop.title, saved ? shot.c_str() : "FAILED, no picture");
    if (!moving.empty()) std::printf(", still opening after %.0f s (%s)", kOpeningLimitMs / 1000.0f, moving.c_str());
    if (missing) std::printf(", %d text(s) \"undefined\"", missing);
    if (stop.mode != kDialogNotice) std::printf(focused ? ", %s" : ", FAILED, no focus shown (%s)", focusShot.c_str());
    if (!closed) std::printf(", did not close");
    std::printf("\n");
    std::fflush(stdout);
    return saved && focused && closed && missing == 0 && moving.empty();
}

DialogArgument DialogTour::ArgumentFor(DialogNumber dialog) {
    switch (dialog) {
    case DialogNumber::kSwapRecap:
        // A normal match-3 level: 12 matches, 30 tiles, 20.4 s left, played in 4 min 12 s.
        screen.gameMode = 0;
        screen.stats = LevelStats{};
        screen.stats.matches = 12;
        screen.stats.tiles = 30;
        screen.stats.timeLeftMs = 20400.0f;
        screen.stats.playSeconds = 252;
        return RecapArgument(&screen);
    case DialogNumber::kHiddenRecap:
        // A picture searched in 2 min 20 s with one hint.
        screen.stats = LevelStats{};
        screen.stats.playSeconds = 140;
        screen.stats.hintsUsed = 1;
        return RecapArgument(&screen);
    case DialogNumber::kAchievement:
        BuildAchievement(AchievementCategory::kScore, 2, achievement);  // the third score rank
        return &achievement;
    case DialogNumber::kTutorial: return kTutorialMatch3;
    case DialogNumber::kMessageBox:
        // The map's quit question.
        request = MessageBoxRequest{};
        request.text = GetTextNarrow("quitconfirm");
        request.buttons = MessageBoxRequest::kOkButton | MessageBoxRequest::kCancelButton;
        return &request;
    default: return 0;
    }
}

bool DialogTour::PhotographFocus(const Stop& stop, const std::string& shot) {
    if (!gPlatformContext) return false;
    // Down: the first key shows the focus where it stands; its button's hover picture fades in.
    InputInjector input;
    input.Key(irr::KEY_DOWN, true);
    Pass();
    input.Key(irr::KEY_DOWN, false);
    Pass(30);
    GuiDialog* dialog = game.Dialog(stop.dialog);
    if (!dialog || !dialog->focus.Shown()) return false;
    game.captureNextFrame = shot;
    Pass();
    return std::filesystem::exists(shot);
}

void DialogTour::Play(DialogNumber dialog) {
    if (dialog != DialogNumber::kNewPlayer || !gPlatformContext) return;
    // One key a frame, as a player types; the dialog takes the last key of each frame.
    const struct {
        irr::EKEY_CODE key;
        wchar_t character;
    } kName[] = {{irr::KEY_KEY_L, L'L'}, {irr::KEY_KEY_I, L'i'}, {irr::KEY_KEY_N, L'n'}, {irr::KEY_KEY_A, L'a'}};
    InputInjector input;
    for (const auto& typed : kName) {
        input.Key(typed.key, true, typed.character);
        Pass();
        input.Key(typed.key, false, typed.character);
        Pass();
    }
    Pass(10);
}

std::string DialogTour::LetItOpen(float leastMs) {
    // Only what the dialog built when it opened counts: sparkles and other short-lived pictures
    // that come and go on their own fade all the time.
    std::set<int> content;
    if (const LkLevel* level = game.dialogWorld->GetCurrentLevel())
        for (const auto& entry : *level)
            content.insert(static_cast<const LkLevelElement*>(entry.second.get())->GetId());
    float elapsedMs = 0.0f;
    std::string moving;
    while (elapsedMs < kOpeningLimitMs) {
        const float stepMs = game.FrameStepMs();
        Pass();
        elapsedMs += stepMs;
        if (elapsedMs < leastMs || game.dialogMode == kDialogNone) continue;
        moving.clear();
        if (const LkLevel* level = game.dialogWorld->GetCurrentLevel())
            for (const auto& entry : *level) {
                const auto* element = static_cast<const LkLevelElement*>(entry.second.get());
                if (!content.count(element->GetId())) continue;
                if (const int kind = OpeningKind(*element)) {
                    moving = "\"" + element->GetName() + "\" with behavior kind " + std::to_string(kind);
                    break;
                }
            }
        if (moving.empty()) return moving;
    }
    return moving;
}

bool DialogTour::CloseIt() {
    GuiDialog* dialog = game.Dialog(game.OpenDialog());
    if (game.dialogMode != kDialogNone && dialog && dialog->GetStep() != GuiDialog::kStepClosing)
        dialog->StartClosing();
    float elapsedMs = 0.0f;
    while (game.dialogMode != kDialogNone && elapsedMs < kClosingLimitMs) {
        elapsedMs += game.FrameStepMs();
        Pass();
    }
    const bool closed = game.dialogMode == kDialogNone;
    if (!closed) {
        game.dialogMode = kDialogNone;
        game.dialogIndex = -1;
        game.dialogWorld->ClearLevels();
    }
    Pass(2);  // the screen hears that the dialog has gone
    return closed;
}

int DialogTour::ReportMissingTexts(const Stop& stop) {
    const LkLevel* level = game.dialogWorld->GetCurrentLevel();
    if (!level) return 0;
    int missing = 0;
    for (const auto& entry : *level) {
        const auto* element = static_cast<const LkLevelElement*>(entry.second.get());
        const wchar_t* text = element->GetText();
        if (!text || !std::wcsstr(text, L"undefined")) continue;
        std::printf("dialog %d (%s): element \"%s\" shows \"%s\"\n", SlotOf(stop.dialog), stop.title,
            element->GetName().c_str(), Narrow(text).c_str());
        ++missing;
    }
    return missing;
}

void DialogTour::Pass(int frames) { RunFrames(game, frames); }
