// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The story's close after the last level: the valley restored, told by the storyteller with subtitles.
// The player may skip it; afterwards the game goes back to the map, where the player starts a new
// game. Escape pauses it like any level.

#include "screens/CutScene.h"

class EndingScene : public CutScene {
public:
    static constexpr float kSecondPictureMs = 14000.0f;
    static constexpr float kEndMs = 28000.0f;

    explicit EndingScene(GameContext* game);

protected:
    void PlayPictures() override;
};
