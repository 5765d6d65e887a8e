// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// One stop of the picture tour over the tour screen: a dialog opened with what its opener would pass,
// left to finish its opening, photographed (dialogNN.png) and closed again. A dialog whose slot is
// still empty is reported as not built yet and skipped.

#include "flow/DialogArgument.h"
#include "flow/MessageBoxRequest.h"
#include "game/AchievementRecord.h"

#include <string>

class GameApp;
class ProfileStore;
class TourScreen;

class DialogTour {
public:
    struct Stop {
        DialogNumber dialog;
        const char* title;
        int mode;       // as the dialog's opener shows it
        float leastMs;  // the picture is taken no earlier: some dialogs write their lines over time
    };
    // Dialogs 0 to 9, in order.
    static const Stop& StopAt(int dialog);
    static constexpr int kStopCount = 10;
    // The picture of a dialog in the folder, and the one with the keys' focus shown (dialogNN-keys.png).
    static std::string PictureFile(const std::string& folder, int dialog);
    static std::string FocusPictureFile(const std::string& folder, int dialog);

    DialogTour(GameApp& game, TourScreen& screen, const std::string& folder);

    // The players the dialogs show: two named players, a hall of fame, a few achievements.
    static void SetUpPlayers(ProfileStore& profiles);

    // Visits one dialog and prints its line. False when it could not be photographed, never finished
    // opening, did not close, or shows a missing text ("undefined").
    bool Visit(const Stop& stop);

private:
    DialogArgument ArgumentFor(DialogNumber dialog);
    // What a player does before the picture (types a name into the name entry).
    void Play(DialogNumber dialog);
    // Frames until the opening's fades and zooms are over and leastMs has passed. Empty then; at the
    // time limit, which element is still moving.
    std::string LetItOpen(float leastMs);
    // Closes the dialog as its own answer would; false when it had to be taken down by hand.
    bool CloseIt();
    // A key shows the focus, and the dialog is photographed again; false when no focus showed.
    bool PhotographFocus(const Stop& stop, const std::string& shot);
    // The dialog's texts that show "undefined": a language code the data lacks.
    int ReportMissingTexts(const Stop& stop);
    void Pass(int frames = 1);

    GameApp& game;
    TourScreen& screen;
    std::string folder;
    MessageBoxRequest request;
    AchievementRecord achievement{};
};
