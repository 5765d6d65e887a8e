#pragma once
// A bitmap font made from an image file; level elements showing it draw their text with it.

#include "scene/LkElement.h"

namespace irr::gui { class IGUIFont; }
class LkImage;

class LkFontElement : public LkElement {
public:
    explicit LkFontElement(const char* name = nullptr) : LkElement(name) {}
    int GetKind() const override { return kElementFont; }

    // Attaches the font stored in the image's file (the engine owns it). The image's texture is released
    // from the image manager: the font keeps its own.
    void SetSourceImage(LkImage* image);
    LkImage* GetSourceImage() const { return sourceImage; }
    irr::gui::IGUIFont* GetFont() const { return font; }
    // Extra pixels between glyphs; applied to the font when one is attached.
    void SetSpacing(int pixels);
    int GetSpacing() const { return spacing; }

private:
    LkImage* sourceImage = nullptr;
    irr::gui::IGUIFont* font = nullptr;
    int spacing = 0;
};
