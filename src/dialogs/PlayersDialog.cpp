// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "dialogs/PlayersDialog.h"

#include "app/KeyCodes.h"
#include "dialogs/PanelDecorations.h"

#include "flow/EventCodes.h"
#include "flow/GameContext.h"
#include "game/ProfileStore.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkMotionBehaviors.h"
#include "scene/LkScene.h"

#include <cstring>
#include <string>

namespace {

// Runs the dialog of player slots: Enter builds the labels and starts the selection from the
// current player, and Update polls for input each frame while the dialog is open. Clicking a named
// slot moves selectedSlot only; the profile store changes when btnok is taken or when a
// confirmation comes back through OnAnswer. pendingSlot carries the clicked free slot over the
// frames in which the panel is shown. Each way out sets resultCode before it calls StartClosing.
const char* const kSlotNames[PlayersDialog::kSlotCount] = {"item1", "item2", "item3", "item4"};

// Gives null for a negative id, a missing world or a world without a level, so callers can pass a
// slot id that was never filled in.
LkLevelElement* FindById(LkScene* world, int id) {
    LkLevel* level = world && id >= 0 ? world->GetCurrentLevel() : nullptr;
    return level ? static_cast<LkLevelElement*>(level->FindById(id)) : nullptr;
}

}  // namespace

void PlayersDialog::Enter(const DialogArgument& argument) {
    confirm.Reset();
    pendingSlot = 0;
    // A slot whose item or label is missing keeps -1, so ShowLabels passes over it and never looks
    // up an id left from an earlier opening.
    for (int& id : slotTextIds) id = -1;

    LkScene* world = DialogWorld();
    if (LkLevelElement* title = CreateTextElement(world, {0.0f, 188.0f}, GetText("players"), "guifont", true)) {
        title->layer = 1;
        AttachToPanel(title);
    }
    AttachToPanelKeepingPlace(world, {"frame"});
    for (int slot = 0; slot < kSlotCount; ++slot) {
        LkLevelElement* item = world->FindLevelElement(kSlotNames[slot]);
        if (!item) continue;
        AttachToPanelKeepingPlace(world, {kSlotNames[slot]});
        if (LkLevelElement* label = CreateTextElement(world, {0.0f, -3.0f}, L"", "hobo14", true)) {
            label->textAlign = 0;
            label->layer = 2;
            label->SetParent(item, false);
            // Set again after SetParent, so the label ends at this offset whatever the change of
            // parent did to its position.
            label->SetPosition({0.0f, -3.0f});
            slotTextIds[slot] = label->GetId();
        }
    }
    AttachToPanelKeepingPlace(
        world, {"btnok", "btncancel", "btndelete", "lenterne", "clou", "feuil1", "feuil2", "feuil3", "feuil4"});
    HangLantern(world);

    const ProfileStore* profiles = game->Profiles();
    // Must come before ShowLabels, which colours the label of selectedSlot. Without a valid
    // current player the first slot is selected.
    selectedSlot = profiles && profiles->IsCurrentValid() ? profiles->currentPlayer : 0;
    ShowLabels();

    focus.SetDefault("btnok");
    GuiDialog::Enter(argument);
    step = kStepOpen;
}

// Input counts only in kStepOpen, while CloseWhenGone runs in each frame because closing goes on
// after that step has ended.
void PlayersDialog::Update(float dtMs) {
    GuiDialog::Update(dtMs);
    if (step == kStepOpen) HandleInput();
    CloseWhenGone();
}

// The order decides who gets the input: a shown panel takes it all, then its answer is handled,
// then Escape, then the slots, then the buttons. Of the three buttons at most one acts in a frame.
void PlayersDialog::HandleInput() {
    LkScene* world = DialogWorld();
    if (confirm.IsShown(world)) {
        focus.SetScope(confirm.PanelId());
        if (game->Loop().TakeKeyPress(kKeyEscape)) confirm.Cancel(world);
        confirm.Update(world);
        // A key typed while the panel asks must not close the dialog once the panel has gone.
        game->Loop().TakeLastKey();
        // The panel's answer is therefore picked up only in a frame that finds the panel no longer
        // shown.
        return;
    }
    focus.SetScope(-1);
    int answer = ConfirmPanel::kNoAnswer, question = 0;
    if (confirm.TakeAnswer(world, answer, question)) {
        // Clicks made on the panel also fell on the dialog's buttons below it.
        ClearClicks();
        OnAnswer(answer, question);
        // OnAnswer may have started the closing with kPlayerCreated. Going on would let an Escape
        // or a button in the same frame replace that result.
        if (step != kStepOpen || confirm.IsShown(world)) return;
    }
    if (game->Loop().TakeLastKey() == kKeyEscape) {
        resultCode = EventCode::kPlayersClosed;
        StartClosing();
        return;
    }
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (ConsumeClick(kSlotNames[slot], true)) {
            ClickSlot(slot);
            // ClickSlot may just have raised the panel. Stopping here keeps a button clicked in
            // the same frame from acting underneath the question.
            if (confirm.IsShown(world)) return;
        }
    ProfileStore* profiles = game->Profiles();
    if (ConsumeClick("btnok", true)) {
        // The store is touched only when the selection differs from the current player, but
        // kPlayerChanged is answered either way.
        if (profiles && profiles->currentPlayer != selectedSlot) profiles->SelectPlayer(selectedSlot);
        resultCode = EventCode::kPlayerChanged;
        StartClosing();
    } else if (ConsumeClick("btncancel", true)) {
        resultCode = EventCode::kPlayersClosed;
        StartClosing();
    } else if (ConsumeClick("btndelete", true)) {
        ClickDelete();
    }
}

// An answer other than OK changes nothing, and neither does an OK to kInformation, which has no
// branch here.
void PlayersDialog::OnAnswer(int answer, int question) {
    if (answer != ConfirmPanel::kAnswerOk) return;
    ProfileStore* profiles = game->Profiles();
    if (!profiles) return;
    if (question == kAskDelete) {
        DeleteSelected();
    } else if (question == kAskNewPlayer) {
        selectedSlot = pendingSlot;
        ShowLabels();
        if (profiles->currentPlayer == selectedSlot) return;
        // Has to be read before SelectPlayer makes the new slot the current one.
        playerBeforeNew = profiles->currentPlayer;
        profiles->ResetPlayer(selectedSlot);
        profiles->SelectPlayer(selectedSlot);
        resultCode = EventCode::kPlayerCreated;
        StartClosing();
    }
}

// A named slot is selected at once. An empty one is offered for a new player only if it is the
// first slot or the one before it is named, so the slots fill without gaps. With players in slots
// 0 and 1, slot 2 asks for a new player and slot 3 does nothing.
void PlayersDialog::ClickSlot(int slot) {
    const ProfileStore* profiles = game->Profiles();
    if (!profiles) return;
    if (!profiles->players[slot].HasEmptyName()) {
        selectedSlot = slot;
        ShowLabels();
    } else if (slot == 0 || !profiles->players[slot - 1].HasEmptyName()) {
        pendingSlot = slot;
        confirm.Show(DialogWorld(), GetText("newplayermsg"), true, kAskNewPlayer);
    }
}

// The current player is never deleted: choosing them brings up a message only. DeleteSelected is
// thus reached for another, named slot, and only after an OK.
void PlayersDialog::ClickDelete() {
    const ProfileStore* profiles = game->Profiles();
    if (!profiles) return;
    if (selectedSlot == profiles->currentPlayer)
        confirm.Show(DialogWorld(), GetText("currentplayermsg"), false, kInformation);
    else if (!profiles->players[selectedSlot].HasEmptyName())
        confirm.Show(DialogWorld(), GetText("deleteplayermsg"), true, kAskDelete);
}

void PlayersDialog::DeleteSelected() {
    ProfileStore* profiles = game->Profiles();
    // The players after the deleted one move up a slot; the current player stays current.
    profiles->DeletePlayer(selectedSlot);
    // Read afresh from the store, because the deletion can change the current player's index.
    selectedSlot = profiles->IsCurrentValid() ? profiles->currentPlayer : 0;
    ShowLabels();
}

// Called after each change of the selection or the slots. With players in slots 0 and 1, slot 2
// reads "newplayer" and slot 3 "freeslot". Without a profile store all slots count as free.
void PlayersDialog::ShowLabels() {
    const ProfileStore* profiles = game->Profiles();
    LkScene* world = DialogWorld();
    bool freeSlotNamed = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        LkLevelElement* label = FindById(world, slotTextIds[slot]);
        if (!label) continue;
        const PlayerRecord* player = profiles ? &profiles->players[slot] : nullptr;
        if (player && !player->HasEmptyName()) {
            // The length is bounded by kNameSize, so a name that fills its whole array without a
            // terminating zero is still read correctly.
            const std::string name(player->name, strnlen(player->name, PlayerRecord::kNameSize));
            label->SetTextNarrow(name.c_str());
        } else {
            label->SetText(GetText(freeSlotNamed ? "freeslot" : "newplayer"));
            freeSlotNamed = true;
        }
        label->color = slot == selectedSlot ? kSelectedColour : kOpaqueWhite;
    }
}

// The list must cover each element HandleInput reads; a click left out here would take effect once
// the panel has gone.
void PlayersDialog::ClearClicks() {
    LkScene* world = DialogWorld();
    for (const char* name : kSlotNames) world->ConsumeClick(name);
    for (const char* name : {"btnok", "btncancel", "btndelete"}) world->ConsumeClick(name);
}
