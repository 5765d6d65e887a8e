#include "TourScreen.h"

#include "game/GameApp.h"
#include "scene/LkScene.h"

bool TourScreen::Load() {
    GameScene::Load();
    if (LkScene* world = ScreenWorld()) world->ClearScene();
    return true;
}

void TourScreen::Enter(intptr_t /*argument*/) {
    // No fade is started, so no overlay is drawn over the dialogs.
    if (game) game->clearColor = kBackground;
}

void RunFrames(GameApp& game, int frames) {
    for (int i = 0; i < frames && game.PassAllowed(); ++i) game.RunPass();
}
