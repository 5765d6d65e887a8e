// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The numbers screens, dialogs and the game application pass to each other: event codes (one number
// space shared by everybody), exit codes of a screen, dialog modes, screen and dialog numbers.

#include "app/DialogMode.h"

// Event codes, delivered through GameContext::PostEvent to the current screen (and the open dialog).
enum EventCode {
    kEventNoticeClosed = 0,  // the achievement notice has closed
    kEventQuit = 1,          // pause: quit the game
    kEventResume = 2,        // pause: resume; also the answer of the tutorial popup and the trophies
    kEventToMap = 3,         // pause: back to the map
    kEventOpenOptions = 4,   // pause: open the options
    kEventDialogOpened = 5,  // pause, tutorial, trophies: the dialog has opened
    kEventStartGame = 6,     // game mode chosen
    kEventOptionsClosed = 8,
    kEventPlayerChanged = 10,
    kEventPlayersClosed = 11,
    kEventPlayerCreated = 12,
    kEventSwapRecapDone = 15,    // continue after the match-3 recap
    kEventHiddenRecapDone = 16,  // continue after the hidden-object recap
    kEventModalOpened = 18,      // a dialog of mode 1 or 2 has opened
    kEventModalClosed = 19,      // that dialog has closed
    kEventMessageOk = 22,        // OK of a message box with the default codes
    kEventMessageCancel = 23,    // Cancel of such a message box
    kEventDeactivated = 24,      // the game window lost the focus
    kEventActivated = 25,        // the game window got the focus back
    kEventSkipChallengeYes = 1000,
    kEventSkipChallengeNo = 1001,
    kEventRestartLevelYes = 1002,
    kEventRestartLevelNo = 1003,
};

// Where a finished screen wants to go.
enum ExitCode {
    kExitContinue = 0,  // the normal successor
    kExitQuit = 1,
    kExitToMap = 2,
    kExitToIntro = 3,
    kExitReplayLevel = 4,  // the screen matching the current level's type
};

enum SceneNumber {
    kSceneTitleSplash = 1,
    kSceneIntro = 2,
    kSceneSwapFirst = 3,  // swap screens 3 to 7
    kSceneSwapLast = 7,
    kSceneHiddenFirst = 8,  // hidden-object screens 8 to 11
    kSceneHiddenLast = 11,
    kSceneMap = 12,
    kSceneDistributorFirst = 13,  // distributor splashes 13 to 16
    kSceneDistributorLast = 16,
    kSceneEnding = 17,
    kSceneSlotCount = 19,  // slots 0 and 18 stay empty
};

enum DialogNumber {
    kDialogPause = 0,
    kDialogOptions = 1,
    kDialogNewPlayer = 2,
    kDialogPlayers = 3,
    kDialogSwapRecap = 4,
    kDialogHiddenRecap = 5,
    kDialogAchievement = 6,
    kDialogTutorial = 7,
    kDialogTrophies = 8,
    kDialogMessageBox = 9,
    kDialogSlotCount = 10,
};
