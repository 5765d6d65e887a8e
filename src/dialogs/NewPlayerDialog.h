// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Dialog 2: the new player types a name (Latin-1 letters and digits, with spaces, hyphens and apostrophes
// inside, as typed, at most 15) and picks the timed or the relaxed game; the choice makes the current
// slot that player and posts 6 to the map. Enter with a name chooses the timed game. Unless this is the
// first player of the save game, "cancel" (or Escape) gives up the new player: the player from before
// is current again and the map starts over for them (10).

#include "dialogs/GuiDialog.h"

class LkLevelElement;
class ProfileStore;

class NewPlayerDialog : public GuiDialog {
public:
    static constexpr int kMaxNameLength = 15;  // letters
    // Bytes of UTF-8 the profile's name field holds (game/PlayerRecord.h), its end zero aside.
    static constexpr size_t kMaxNameBytes = 24;

    explicit NewPlayerDialog(GameContext* game) : GuiDialog(game) {}
    void Enter(const DialogArgument& argument) override;
    void Update(float dtMs) override;

    const char* Name() const { return name; }
    // A character a player name may hold at that place (Latin-1 letters and digits; joiners inside).
    static bool IsNameCharacter(wchar_t character, bool first);
    // Another player could be current instead of the one being named.
    bool CanCancel() const;
    // Gives up the new player (when CanCancel): the slot stays free.
    void Cancel();
    // The cancel button on the panel; null when there is none.
    LkLevelElement* CancelButton() const;

private:
    void TypeKey(int key, wchar_t character);
    void ShowName();
    void AppendToName(wchar_t character);
    void Choose(bool timed);
    // The player from before the new one (named), or -1 when there is none to return to.
    int PlayerToReturnTo(const ProfileStore& profiles) const;

    char name[kMaxNameBytes + 1] = {};
    int nameLength = 0;      // bytes
    int nameCharacters = 0;  // letters
    int nameTextId = -1;     // looked up by id: the level deletes its elements as they fade out
    int cursorId = -1;
    int cancelId = -1;
};
