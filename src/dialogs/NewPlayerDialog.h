// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Dialog 2: the new player types a name (letters, digits and spaces, at most 15) and picks the timed or
// the relaxed game; the choice makes the current slot that player and posts 6 to the map.

#include "dialogs/GuiDialog.h"

class NewPlayerDialog : public GuiDialog {
public:
    static constexpr int kMaxNameLength = 15;  // letters
    // Bytes of UTF-8 the profile's name field holds (game/PlayerRecord.h), its end zero aside.
    static constexpr size_t kMaxNameBytes = 24;

    explicit NewPlayerDialog(GameApp* game) : GuiDialog(game) {}
    void Enter(intptr_t argument) override;
    void Update(float dtMs) override;

    const char* Name() const { return name; }

private:
    void TypeKey(int key, wchar_t character);
    void ShowName();
    void AppendToName(wchar_t character);
    void Choose(bool timed);

    char name[kMaxNameBytes + 1] = {};
    int nameLength = 0;      // bytes
    int nameCharacters = 0;  // letters
    int nameTextId = -1;  // looked up by id: the level deletes its elements as they fade out
    int cursorId = -1;
};
