#include "scene/LkFontElement.h"

#include "app/EngineGlobals.h"
#include "app/ImageManager.h"
#include "scene/LkImage.h"

#include <irrlicht.h>

void LkFontElement::SetSourceImage(LkImage* image) {
    sourceImage = image;
    font = nullptr;
    if (!image) return;
    if (gImageManager) gImageManager->RemoveImage(image->GetName());
    if (!gDevice || !gDevice->getGUIEnvironment()) return;
    font = gDevice->getGUIEnvironment()->getFont(image->GetFileName().c_str());
    if (font) font->setKerningWidth(spacing);
}

void LkFontElement::SetSpacing(int pixels) {
    spacing = pixels;
    if (font) font->setKerningWidth(spacing);
}
