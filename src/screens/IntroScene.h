// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The story's opening: the valley in its glory, the night the storm takes its magic (thunder, flashes),
// the rain and the old magician's call, told by the storyteller with subtitles. The player may skip it;
// afterwards the game goes to the map. Escape does not pause it.

#include "screens/CutScene.h"

class IntroScene : public CutScene {
public:
    // The picture instants, ms.
    static constexpr float kSecondPictureMs = 17000.0f;
    static constexpr float kFirstGoneMs = 32000.0f;
    static constexpr float kSecondStillMs = 41000.0f;
    static constexpr float kStormMs = 45000.0f;
    static constexpr float kStormEndsMs = 48000.0f;
    static constexpr float kThirdPictureMs = 52000.0f;
    static constexpr float kSecondGoneMs = 55000.0f;
    static constexpr float kEndMs = 75000.0f;
    static constexpr int kStormLayer = 5;
    static constexpr int kFlashLayer = 6;

    explicit IntroScene(GameContext* game);

protected:
    void PlayPictures() override;

private:
    void StartStorm();
    void Flash(float delayMs);
    void StartRain();
};
