// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "screens/DistributorSplashScene.h"

#include "flow/EventCodes.h"
#include "flow/GameContext.h"

bool DistributorSplashScene::Load() {
    GameScene::Load();
    return LoadSceneFile(sceneFile.c_str(), 0);
}

void DistributorSplashScene::Enter(const DialogArgument& /*argument*/) { BeginScreenFade(kOpaqueBlack, kFadeSpeed); }

void DistributorSplashScene::Update(float dtMs) {
    GameScene::Update(dtMs);
    if (elapsedMs <= kShowMs) {
        StepFadeIn(dtMs);
    } else if (!StepFadeOut(dtMs)) {
        game->Loop().clearColor = kOpaqueBlack;
        Finish();
    }
}

void DistributorSplashScene::OnEvent(EventCode code) {
    switch (code) {
    case EventCode::kQuit:
        exitCode = ExitCode::kQuit;
        Finish();
        break;
    case EventCode::kToMap:
        // The main menu of the start-up screens is the title: the other distributors are skipped.
        game->SkipDistributorSplashes();
        exitCode = ExitCode::kContinue;
        Finish();
        break;
    case EventCode::kOpenOptions: game->ShowDialog(DialogNumber::kOptions, kDialogModal, 0); break;
    default: break;
    }
}
