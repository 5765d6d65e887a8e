// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkFontElement.h"

#include "app/EngineGlobals.h"
#include "app/HeldTexture.h"
#include "app/ImageManager.h"
#include "scene/LkImage.h"

#include <irrlicht.h>

void LkFontElement::SetSourceImage(LkImage* image) {
    sourceImage = image;
    font = nullptr;
    fontPending = false;
    if (!image) return;
    if (gImageManager) gImageManager->RemoveImage(image->GetName());
    fontPending = true;
}

irr::gui::IGUIFont* LkFontElement::GetFont() const {
    if (fontPending) LoadFont();
    return font;
}

void LkFontElement::LoadFont() const {
    fontPending = false;
    if (!sourceImage || !gDevice || !gDevice->getGUIEnvironment()) return;
    font = gDevice->getGUIEnvironment()->getFont(sourceImage->GetFileName().c_str());
    if (!font) return;
    font->setKerningWidth(spacing);
    // The glyphs are drawn by the drawing layer only: their texels need not be kept twice.
    if (font->getType() != irr::gui::EGFT_BITMAP || !gDriver) return;
    irr::gui::IGUISpriteBank* bank = static_cast<irr::gui::IGUIFontBitmap*>(font)->getSpriteBank();
    for (irr::u32 i = 0; bank && i < bank->getTextureCount(); ++i) {
        irr::video::ITexture* texture = bank->getTexture(i);
        if (!texture) continue;
        if (irr::video::ITexture* held = HoldTexture(texture, texture->getName().getPath() + "|held")) {
            // The bank has to point at the held texture before the driver drops the old one, or it
            // would keep a pointer to a removed texture.
            bank->setTexture(i, held);
            gDriver->removeTexture(texture);
        }
    }
}

void LkFontElement::SetSpacing(int pixels) {
    spacing = pixels;
    if (font) font->setKerningWidth(spacing);
}
