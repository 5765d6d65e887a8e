#pragma once
// Plays a sound once at half volume (after its start delay) and ends.

#include "scene/LkBehavior.h"

#include <string>

class LkSoundBehavior : public LkBehavior {
public:
    explicit LkSoundBehavior(std::string soundName) : soundName(std::move(soundName)) {}
    int GetKind() const override { return kBehaviorSound; }
    void DoUpdate(float dt) override;

private:
    std::string soundName;
};
