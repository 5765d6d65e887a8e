#pragma once
// The game's logo on white for 5 seconds, with the title music, between a fade from black and a fade
// to black.

#include "screens/GameScene.h"

class TitleSplashScene : public GameScene {
public:
    static constexpr float kShowMs = 5000.0f;

    explicit TitleSplashScene(GameApp* game) : GameScene(game) {}
    bool Load() override;
    void Enter(intptr_t argument) override;
    void Update(float dtMs) override;
};
