// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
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
