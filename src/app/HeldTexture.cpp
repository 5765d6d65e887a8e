// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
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
// format: GL_BGRA for 32-bit texels as the engine keeps them (A8R8G8B8), GL_RGB for 24-bit ones
// (R8G8B8, bytes red, green, blue), which the driver widens with an opaque alpha.
video::ITexture* MakeHeld(const io::path& name, const void* texels, core::dimension2du size, GLenum format) {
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
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // rows of 24-bit texels are not padded
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(size.Width), static_cast<GLsizei>(size.Height), 0,
        format, GL_UNSIGNED_BYTE, texels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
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
    video::IImage* texels = decoded;
    const bool rgb = decoded->getColorFormat() == video::ECF_R8G8B8;
    if (!rgb && decoded->getColorFormat() != video::ECF_A8R8G8B8) {
        // The texels the engine's own upload would make: every format widened to 8 bits a channel.
        texels = gDriver->createImage(video::ECF_A8R8G8B8, size);
        if (texels) decoded->copyTo(texels);
        decoded->drop();
        if (!texels) return nullptr;
    }
    video::ITexture* texture = MakeHeld(name, texels->lock(), size, rgb ? GL_RGB : GL_BGRA);
    texels->unlock();
    texels->drop();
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
    video::ITexture* held = MakeHeld(name, texels, size, GL_BGRA);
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
