// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "screens/EndingScene.h"

namespace {

// Supplies the ending's script and its two picture steps on top of the shared cut-scene. The first
// pair, started by the base, gives way to the second, and the leave step follows at the end time.
CutScene::Script EndingScript() {
    CutScene::Script s;
    s.sceneFile = "ending.xml";
    s.music = "musicend";
    s.sounds = {
        {"musicend", "data/sounds/musicend.ogg", 2},
        {"speakending0", "data/sounds/speak-ending0.ogg", 3},
        {"speakending1", "data/sounds/speak-ending1.ogg", 3},
        {"speakending2", "data/sounds/speak-ending2.ogg", 3},
    };
    s.textFormat = "endingtxt%d_%d";
    s.voiceFormat = "speakending%d";
    // Three show and fade pairs: the second subtitle runs from 9000 to 14000, when the picture
    // changes, and the last fades at 28000, when the scene leaves.
    s.instants = {2000, 7000, 9000, 14000, 16000, 28000};
    s.pairCount = 2;
    return s;
}

}  // namespace

EndingScene::EndingScene(GameContext* game) : CutScene(game, EndingScript()) {}

void EndingScene::PlayPictures() {
    switch (step) {
    case kStepPictures:
        if (CrossedTime(kSecondPictureMs)) {
            // Both pairs share one position, so this is a cross-fade.
            FadeOutPair(1);
            ShowPair(2, kFirstPictureAt);
            AnimatePair(2, 1.5f, {-10.0f, 1.0f});
            step = kStepPictures2;
        }
        break;
    case kStepPictures2:
        if (CrossedTime(kEndMs)) step = kStepLeave;
        break;
    default: break;
    }
}
