// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Dialog 1, the options: the music and sound volumes, full-screen mode and reduced flashes of the
// configuration, two options of the current player, tutorials shown and the timed game, and the
// language the texts are shown in (kept in the configuration). Changes take effect at once;
// OK, Enter or Escape close it with 8.

#include "dialogs/DialogCheckBox.h"
#include "dialogs/GuiDialog.h"
#include "dialogs/VolumeSlider.h"

class OptionsDialog : public GuiDialog {
public:
    explicit OptionsDialog(GameContext* game) : GuiDialog(game) {}
    void Enter(const DialogArgument& argument) override;
    void Update(float dtMs) override;

private:
    void DragSliders();
    void ToggleOptions();
    void ShowMarks();
    void Answer();
    // The language row: the button names the language in use; a click turns to the next one.
    void BuildLanguageRow(LkScene* world);
    void ShowLanguageName();
    void NextLanguage();

    VolumeSlider music, sound;
    DialogCheckBox fullScreenBox, tutorialBox, timedBox, reduceFlashesBox;
    int languageNameId = -1;  // looked up by id: the level deletes its elements as they fade out
};
