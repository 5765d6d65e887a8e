// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The numbers screens, dialogs and the game application pass to each other: event codes (one number
// space shared by everybody), exit codes of a screen, dialog modes, screen and dialog numbers.

#include "app/DialogMode.h"

#include <cstdint>

// Event codes, delivered through GameContext::PostEvent to the current screen (and the open dialog).
enum class EventCode : int32_t {
    kNoticeClosed = 0,  // the achievement notice has closed
    kQuit = 1,          // pause: quit the game
    kResume = 2,        // pause: resume; also the answer of the tutorial popup and the trophies
    kToMap = 3,         // pause: back to the map
    kOpenOptions = 4,   // pause: open the options
    kDialogOpened = 5,  // pause, tutorial, trophies: the dialog has opened
    kStartGame = 6,     // game mode chosen
    kOptionsClosed = 8,
    kPlayerChanged = 10,
    kPlayersClosed = 11,
    kPlayerCreated = 12,
    kSwapRecapDone = 15,    // continue after the match-3 recap
    kHiddenRecapDone = 16,  // continue after the hidden-object recap
    kModalOpened = 18,      // a dialog of mode 1 or 2 has opened
    kModalClosed = 19,      // that dialog has closed
    kMessageOk = 22,        // OK of a message box with the default codes
    kMessageCancel = 23,    // Cancel of such a message box
    kDeactivated = 24,      // the game window lost the focus
    kActivated = 25,        // the game window got the focus back
    kSkipChallengeYes = 1000,
    kSkipChallengeNo = 1001,
    kRestartLevelYes = 1002,
    kRestartLevelNo = 1003,
};

// Where a finished screen wants to go.
enum class ExitCode : int32_t {
    kContinue = 0,  // the normal successor
    kQuit = 1,
    kToMap = 2,
    kToIntro = 3,
    kReplayLevel = 4,  // the screen matching the current level's type
};

enum class SceneNumber : int32_t {
    kNone = 0,  // before the first screen
    kTitleSplash = 1,
    kIntro = 2,
    kSwapFirst = 3,  // swap screens 3 to 7
    kSwapLast = 7,
    kHiddenFirst = 8,  // hidden-object screens 8 to 11
    kHiddenLast = 11,
    kMap = 12,
    kDistributorFirst = 13,  // distributor splashes 13 to 16
    kDistributorLast = 16,
    kEnding = 17,
};

enum class DialogNumber : int32_t {
    kPause = 0,
    kOptions = 1,
    kNewPlayer = 2,
    kPlayers = 3,
    kSwapRecap = 4,
    kHiddenRecap = 5,
    kAchievement = 6,
    kTutorial = 7,
    kTrophies = 8,
    kMessageBox = 9,
    kNone = -1,  // no dialog open
};

// Slots 0 and 18 stay empty.
inline constexpr int kSceneSlotCount = 19;
inline constexpr int kDialogSlotCount = 10;

// The slot of a screen or dialog.
constexpr int SlotOf(SceneNumber scene) { return static_cast<int>(scene); }
constexpr int SlotOf(DialogNumber dialog) { return static_cast<int>(dialog); }
// The screen `steps` slots after `first`, as in the runs of swap, hidden-object and distributor screens.
constexpr SceneNumber SceneAfter(SceneNumber first, int steps) {
    return static_cast<SceneNumber>(static_cast<int>(first) + steps);
}
constexpr bool IsSwapScene(SceneNumber scene) {
    return scene >= SceneNumber::kSwapFirst && scene <= SceneNumber::kSwapLast;
}
constexpr bool IsHiddenScene(SceneNumber scene) {
    return scene >= SceneNumber::kHiddenFirst && scene <= SceneNumber::kHiddenLast;
}
constexpr bool IsDistributorScene(SceneNumber scene) {
    return scene >= SceneNumber::kDistributorFirst && scene <= SceneNumber::kDistributorLast;
}
