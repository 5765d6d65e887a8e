// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Dialog 3: the four player slots of the save game. The player picks the current player, creates a new
// one in the first free slot or deletes one; creating and deleting are confirmed in a small panel
// inside the dialog. Answers: 10 current player chosen, 11 cancelled, 12 new player created.

#include "dialogs/ConfirmPanel.h"
#include "dialogs/GuiDialog.h"

class PlayersDialog : public GuiDialog {
public:
    static constexpr int kSlotCount = 4;
    static constexpr uint32_t kSelectedColour = 0xFFFF8000u;

    explicit PlayersDialog(GameContext* game) : GuiDialog(game) {}
    void Enter(const DialogArgument& argument) override;
    void Update(float dtMs) override;

    int SelectedSlot() const { return selectedSlot; }
    // The player who was current when a new one was created here (-1: none yet); the new-player dialog
    // returns to them when the new player is given up.
    int PlayerBeforeNew() const { return playerBeforeNew; }

private:
    // What the confirmation panel was asked about.
    enum Question { kAskNewPlayer = 1, kAskDelete = 2, kInformation = 3 };

    void HandleInput();
    void OnAnswer(int answer, int question);
    void ClickSlot(int slot);
    void ClickDelete();
    void DeleteSelected();
    // Names, "newplayer" for the first free slot, "freeslot" for the others; the selection highlighted.
    void ShowLabels();
    void ClearClicks();

    int slotTextIds[kSlotCount] = {-1, -1, -1, -1};  // by id: the level deletes its elements as they fade
    ConfirmPanel confirm;
    int pendingSlot = 0;
    int selectedSlot = 0;
    int playerBeforeNew = -1;
};
