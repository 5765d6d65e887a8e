// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What a screen or a dialog may ask of the game around it: the frame loop (keys, mouse, fades, the
// back buffer's clear colour and the two scene worlds), the players, the game-wide tables, the one
// board, the dialog slot and the event line. The game application implements it; screens and dialogs
// see nothing else of the application.

#include "flow/DialogArgument.h"
#include "flow/EventCodes.h"
#include "loop/AppBase.h"

#include <cstdint>

class GameScene;
class LayoutTable;
class LkLayout;
class ProfileStore;
class ShopTable;
class StoryTable;
class LkStory;
struct PlayerRecord;

class GameContext {
public:
    virtual ~GameContext() = default;

    // The frame loop the screens run in.
    virtual AppBase& Loop() = 0;

    // The players, or null without a host.
    virtual ProfileStore* Profiles() const = 0;
    virtual PlayerRecord* CurrentPlayer() const = 0;
    // The story entry of the current player's story level (entry 0 without a current player).
    virtual const LkStory* CurrentStoryEntry() const = 0;
    // Writes the players' save data (the hall of fame is brought up to date first).
    virtual bool SaveGame() = 0;

    virtual StoryTable& Story() = 0;
    virtual ShopTable& Shop() = 0;
    virtual LayoutTable& Layouts() = 0;
    // The board shared by the swap screens, for the whole run.
    virtual LkLayout* Board() const = 0;

    // Opens dialog n (level n of "global.xml") in the given mode. False, and nothing happens, while a
    // dialog is open.
    virtual bool ShowDialog(DialogNumber n, int mode, const DialogArgument& argument) = 0;
    // The open dialog's mode, kDialogNone when none is open.
    virtual int OpenDialogMode() const = 0;
    // The screen is handed back: no dialog holds it any more.
    virtual void ReleaseScreen() = 0;
    // The current screen's OnEvent, then the open dialog's.
    virtual void PostEvent(EventCode code) = 0;

    // The number of the current screen.
    virtual SceneNumber CurrentSceneNumber() const = 0;
    // The screen or dialog in slot n, or null.
    virtual GameScene* Scene(SceneNumber n) const = 0;
    virtual GameScene* Dialog(DialogNumber n) const = 0;
    // The distributor pictures still to come are not shown this run.
    virtual void SkipDistributorSplashes() = 0;
};
