#include "scene/LkScene.h"

LkScene::LkScene(bool) {}
LkScene::~LkScene() = default;
bool LkScene::LoadScene(const char*) { return false; }
bool LkScene::LoadLevel(int, const char*, bool) { return false; }
void LkScene::UpdateAndDraw(float, bool, bool) {}
void LkScene::ReloadImages() {}
void LkScene::ReloadFonts() {}
