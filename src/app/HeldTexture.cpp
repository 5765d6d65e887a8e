#include "app/HeldTexture.h"

#include "app/EngineGlobals.h"

#include <GL/gl.h>

#include <unordered_map>

using namespace irr;

namespace {

// Real sizes of the held-once textures. An entry left by a texture the engine has since deleted
// cannot mislead: only held-once textures are 1 x 1 to the engine, and each new one replaces its entry.
std::unordered_map<const video::ITexture*, core::dimension2du>& Sizes() {
    static std::unordered_map<const video::ITexture*, core::dimension2du> sizes;
    return sizes;
}

bool OnOpenGl() { return gDriver && gDriver->getDriverType() == video::EDT_OPENGL; }

// A texture of the engine's made from one transparent texel, with the picture uploaded into it.
video::ITexture* MakeHeld(const io::path& name, const void* argb, core::dimension2du size) {
    video::IImage* standIn = gDriver->createImage(video::ECF_A8R8G8B8, core::dimension2du(1, 1));
    if (!standIn) return nullptr;
    standIn->fill(video::SColor(0));
    video::ITexture* texture = gDriver->addTexture(name, standIn);
    standIn->drop();
    if (!texture) return nullptr;
    // Binding it through the engine keeps the engine's idea of the bound texture right; the engine
    // binds a material's textures when the material is set.
    video::SMaterial material;
    material.setTexture(0, texture);
    gDriver->setMaterial(material);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    if (bound == 0) {
        gDriver->removeTexture(texture);
        return nullptr;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(size.Width), static_cast<GLsizei>(size.Height), 0,
                 GL_BGRA, GL_UNSIGNED_BYTE, argb);
    if (glGetError() != GL_NO_ERROR) {
        gDriver->removeTexture(texture);
        return nullptr;
    }
    Sizes()[texture] = size;
    return texture;
}

}  // namespace

video::ITexture* LoadHeldTexture(io::IReadFile& file) {
    if (!OnOpenGl()) return nullptr;
    const io::path& name = file.getFileName();
    if (video::ITexture* existing = gDriver->findTexture(name)) return IsHeldTexture(existing) ? existing : nullptr;
    video::IImage* decoded = gDriver->createImageFromFile(&file);
    file.seek(0);
    if (!decoded) return nullptr;
    const core::dimension2du size = decoded->getDimension();
    video::IImage* argb = decoded;
    if (decoded->getColorFormat() != video::ECF_A8R8G8B8) {
        // The texels the engine's own upload would make: every format widened to 8 bits a channel.
        argb = gDriver->createImage(video::ECF_A8R8G8B8, size);
        if (argb) decoded->copyTo(argb);
        decoded->drop();
        if (!argb) return nullptr;
    }
    video::ITexture* texture = MakeHeld(name, argb->lock(), size);
    argb->unlock();
    argb->drop();
    return texture;
}

video::ITexture* HoldTexture(video::ITexture* texture, const io::path& name) {
    if (!OnOpenGl() || !texture || IsHeldTexture(texture)) return nullptr;
    if (texture->getColorFormat() != video::ECF_A8R8G8B8 || texture->getSize() != texture->getOriginalSize())
        return nullptr;
    const core::dimension2du size = texture->getSize();
    if (texture->getPitch() != size.Width * 4) return nullptr;
    const void* texels = texture->lock(video::ETLM_READ_ONLY);
    if (!texels) return nullptr;
    video::ITexture* held = MakeHeld(name, texels, size);
    texture->unlock();
    return held;
}

core::dimension2du TextureSize(const video::ITexture* texture) {
    if (!texture) return {};
    if (IsHeldTexture(texture)) return Sizes().find(texture)->second;
    return texture->getOriginalSize();
}

bool IsHeldTexture(const video::ITexture* texture) {
    if (!texture || texture->getOriginalSize() != core::dimension2du(1, 1)) return false;
    return Sizes().count(texture) != 0;
}
