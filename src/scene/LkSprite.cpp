/*
 * Gives the image's name by reference, with a static string as fallback.
 */
#include "scene/LkSprite.h"

#include "scene/LkImage.h"

const std::string& LkSprite::GetImageName() const {
    static const std::string none;
    return image ? image->GetName() : none;
}
