// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A frame animation over a list of sprites.

#include "scene/LkElement.h"

#include <vector>

class LkSprite;

class LkAnimElement : public LkElement {
public:
    explicit LkAnimElement(const char* name = nullptr) : LkElement(name) {}
    int GetKind() const override { return kElementAnim; }

    void AddFrame(LkSprite* sprite) { frames.push_back(sprite); }
    int GetFrameCount() const { return static_cast<int>(frames.size()); }
    // index must be below the frame count.
    LkSprite* GetFrame(int index) const { return frames[static_cast<size_t>(index)]; }
    void SetAnimType(int type) { animType = type; }
    int GetAnimType() const { return animType; }
    void SetAnimSpeed(float framesPerSecond) { animSpeed = framesPerSecond; }
    float GetAnimSpeed() const { return animSpeed; }
    void SetBlitMode(int mode) { blitMode = mode; }
    int GetBlitMode() const { return blitMode; }

private:
    // Frames keep the order in which they were added, and this class does not delete the sprites.
    std::vector<LkSprite*> frames;
    int animType = 0;
    // Frames per second: the default of 10 shows each frame for 100 milliseconds.
    float animSpeed = 10.0f;
    int blitMode = 1;
};
