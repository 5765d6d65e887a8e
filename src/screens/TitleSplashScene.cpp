// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "screens/TitleSplashScene.h"

#include "app/SoundManager.h"
#include "flow/GameContext.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"
#include "scene/LocalisedElement.h"

bool TitleSplashScene::Load() {
    GameScene::Load();
    return LoadSceneFile("splash.xml", 0);
}

void TitleSplashScene::Enter(const DialogArgument& /*argument*/) {
    BeginScreenFade(kOpaqueWhite, kFadeSpeed);  // the logo stands on white
    if (LkLevelElement* logo = ScreenWorld()->FindLevelElement("logo")) {
        logo->SetPosition({0.0f, 50.0f});
        logo->SetElementByName(LocalisedElementName(ScreenWorld(), "logo"));
    }
    // Played whatever the effects setting says: it is the title music.
    if (gSoundManager) gSoundManager->Play("intro", false, 0.4f);
}

void TitleSplashScene::Update(float dtMs) {
    GameScene::Update(dtMs);
    if (CrossedTime(kShowMs)) game->Loop().StartFade(0, kFadeSpeed);
    if (elapsedMs <= kShowMs) {
        StepFadeIn(dtMs);
    } else if (!StepFadeOut(dtMs)) {
        game->Loop().clearColor = kOpaqueBlack;
        Finish();
    }
}
