// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A still picture made of one sprite.

#include "scene/LkElement.h"

class LkSprite;

class LkImageElement : public LkElement {
public:
    explicit LkImageElement(const char* name = nullptr) : LkElement(name) {}
    int GetKind() const override { return kElementImage; }

    void SetSprite(LkSprite* s) { sprite = s; }
    LkSprite* GetSprite() const { return sprite; }
    void SetBlitMode(int mode) { blitMode = mode; }
    int GetBlitMode() const { return blitMode; }

private:
    LkSprite* sprite = nullptr;
    int blitMode = 1;  // 2 additive, otherwise alpha blending
};
