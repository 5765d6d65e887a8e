// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A rectangle cut out of an image, in texture pixels.

#include "scene/ManagedObject.h"

#include <string>

class LkImage;

struct SpriteRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

class LkSprite : public CManagedObjectBase {
public:
    explicit LkSprite(const char* name = nullptr) : CManagedObjectBase(name) {}
    const char* GetTypeName() const override { return "LkSprite"; }

    void SetImage(LkImage* source) { image = source; }
    LkImage* GetImage() const { return image; }
    // The image's name, or "" without image.
    const std::string& GetImageName() const;
    void SetRect(const SpriteRect& r) { rect = r; }
    const SpriteRect& GetRect() const { return rect; }

private:
    LkImage* image = nullptr;
    SpriteRect rect;
};
