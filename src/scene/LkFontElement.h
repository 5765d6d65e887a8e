// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A bitmap font made from an image file; level elements showing it draw their text with it.

#include "scene/LkElement.h"

namespace irr::gui {
class IGUIFont;
}
class LkImage;

class LkFontElement : public LkElement {
public:
    explicit LkFontElement(const char* name = nullptr) : LkElement(name) {}
    int GetKind() const override { return kElementFont; }

    // Attaches the font stored in the image's file (the engine owns it). The image's texture is released
    // from the image manager: the font keeps its own. The file is read when the font is first asked
    // for, so fonts nothing shows yet cost neither time nor memory at start.
    void SetSourceImage(LkImage* image);
    LkImage* GetSourceImage() const { return sourceImage; }
    irr::gui::IGUIFont* GetFont() const;
    // Extra pixels between glyphs; applied to the font when one is attached.
    void SetSpacing(int pixels);
    int GetSpacing() const { return spacing; }

private:
    void LoadFont() const;

    LkImage* sourceImage = nullptr;
    mutable irr::gui::IGUIFont* font = nullptr;
    mutable bool fontPending = false;
    int spacing = 0;
};
