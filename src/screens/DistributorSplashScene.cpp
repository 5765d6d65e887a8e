#include "screens/DistributorSplashScene.h"

#include "game/GameApp.h"

bool DistributorSplashScene::Load() {
    GameScene::Load();
    return LoadSceneFile(sceneFile.c_str(), 0);
}

void DistributorSplashScene::Enter(intptr_t /*argument*/) {
    game->clearColor = 0xFF000000u;
    game->StartFade(0, 300.0f);
}

void DistributorSplashScene::Update(float dtMs) {
    GameScene::Update(dtMs);
    if (elapsedMs <= kShowMs) {
        game->FadeFromColor(dtMs);
    } else if (!game->FadeToColor(dtMs)) {
        game->clearColor = 0xFF000000u;
        Finish();
    }
}
