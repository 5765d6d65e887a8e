#include "screens/DistributorSplashScene.h"

#include "game/GameApp.h"

bool DistributorSplashScene::Load() {
    GameScene::Load();
    return LoadSceneFile(sceneFile.c_str(), 0);
}

void DistributorSplashScene::Enter(intptr_t /*argument*/) {
    BeginScreenFade(kOpaqueBlack, kFadeSpeed);
}

void DistributorSplashScene::Update(float dtMs) {
    GameScene::Update(dtMs);
    if (elapsedMs <= kShowMs) {
        StepFadeIn(dtMs);
    } else if (!StepFadeOut(dtMs)) {
        game->clearColor = kOpaqueBlack;
        Finish();
    }
}
