// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Dialog 2: the new player types a name (Latin-1 letters and digits, with spaces, hyphens and apostrophes
// inside, as typed, at most 15) and picks the timed or
// the relaxed game; the choice makes the current slot that player and posts 6 to the map.

#include "dialogs/GuiDialog.h"

class NewPlayerDialog : public GuiDialog {
public:
    static constexpr int kMaxNameLength = 15;

    explicit NewPlayerDialog(GameApp* game) : GuiDialog(game) {}
    void Enter(intptr_t argument) override;
    void Update(float dtMs) override;

    const char* Name() const { return name; }
    // A character a player name may hold at that place (Latin-1 letters and digits; joiners inside).
    static bool IsNameCharacter(wchar_t character, bool first);

private:
    void TypeKey(int key, wchar_t character);
    void ShowName();
    void Choose(bool timed);

    char name[kMaxNameLength + 1] = {};
    int nameLength = 0;
    int nameTextId = -1;  // looked up by id: the level deletes its elements as they fade out
    int cursorId = -1;
};
