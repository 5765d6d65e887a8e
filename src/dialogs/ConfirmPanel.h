// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A small question panel shown inside an open dialog's level: a background picture with a line of text
// and an OK button, or OK and Cancel. The dialog keeps still while the panel is up; once the panel has
// been answered and has faded away, the dialog reads the answer and what the question was about.

class LkLevelElement;
class LkScene;

class ConfirmPanel {
public:
    static constexpr int kNoAnswer = 0;
    static constexpr int kAnswerOk = 1;
    static constexpr int kAnswerCancel = 2;

    // Forgets any question of an earlier opening (the dialog's level has been reloaded since).
    void Reset();
    // Puts the panel up in the world's current level and fades it in; context says what it asks about.
    void Show(LkScene* world, const wchar_t* text, bool withCancel, int context);
    // Its buttons: a click answers, fades the panel out and deletes it.
    void Update(LkScene* world);
    // Escape: Cancel where the panel has it, else OK.
    void Cancel(LkScene* world);
    // The panel element's id (-1 while none is shown), for the keys' focus.
    int PanelId() const { return panelId; }
    // The panel's picture is still in the level (also while it fades out after the answer).
    bool IsShown(LkScene* world) const;
    // Once answered and gone: the answer and its context, given once; false otherwise.
    bool TakeAnswer(LkScene* world, int& answer, int& context);

    bool answered = false;
    int answer = kNoAnswer;
    int context = 0;

private:
    void Answer(LkScene* world, int value);
    // picture: the name before 01 (normal), 02 (hover) and 03 (pressed).
    LkLevelElement* MakeButton(
        LkScene* world, LkLevelElement* panel, const char* picture, float x, float y, const char* labelCode);

    // Looked up by id: the level deletes its elements as they fade out.
    int panelId = -1;
    int okId = -1;
    int cancelId = -1;
};
