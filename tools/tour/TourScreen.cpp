// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "TourScreen.h"

#include "scene/LkScene.h"
#include "shell/GameApp.h"

bool TourScreen::Load() {
    GameScene::Load();
    if (LkScene* world = ScreenWorld()) world->ClearScene();
    return true;
}

void TourScreen::Enter(const DialogArgument& /*argument*/) {
    // No fade is started, so no overlay is drawn over the dialogs.
    if (game) game->Loop().clearColor = kBackground;
}

void RunFrames(GameApp& game, int frames) {
    for (int i = 0; i < frames && game.PassAllowed(); ++i) game.RunPass();
}
