// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/StillLayer.h"

#include "app/PlatformContext.h"

#include <GL/gl.h>

using namespace irr;

namespace {

// The engine keeps its own record of the texture bound: whatever is bound here is put back.
class BoundTexture {
public:
    explicit BoundTexture(GLuint texture) {
        glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    ~BoundTexture() {
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
        glActiveTexture(static_cast<GLenum>(unit));
    }
    BoundTexture(const BoundTexture&) = delete;
    BoundTexture& operator=(const BoundTexture&) = delete;

private:
    GLint unit = GL_TEXTURE0;
    GLint previous = 0;
};

}  // namespace

bool StillLayer::Ready(video::IVideoDriver* now) {
    if (!now || now->getDriverType() != video::EDT_OPENGL) return false;
    // A new display may reuse the old driver's address: its number tells them apart. The old display
    // took its textures with it.
    const uint64_t generation = gPlatformContext ? gPlatformContext->displayGeneration : 0;
    if (now != driver || generation != display) {
        texture = 0;
        driver = now;
        display = generation;
        Forget();
    }
    const core::dimension2du screen = now->getScreenSize();
    if (texture && !glIsTexture(texture)) {
        // Not of this context after all (a display made without a platform context to number it).
        texture = 0;
        Forget();
    }
    if (texture && size == screen) return true;
    Release();
    if (screen.Width == 0 || screen.Height == 0) return false;
    GLuint name = 0;
    glGenTextures(1, &name);
    if (!name) return false;
    {
        BoundTexture bound(name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(screen.Width),
            static_cast<GLsizei>(screen.Height), 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    }
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &name);
        return false;
    }
    texture = name;
    size = screen;
    return true;
}

void StillLayer::Release() {
    if (texture) {
        const GLuint name = texture;
        glDeleteTextures(1, &name);
    }
    texture = 0;
    Forget();
}

void StillLayer::CopyFromWindow(const core::recti& rect) {
    if (!texture) return;
    core::recti r = rect;
    r.clipAgainst(core::recti(0, 0, static_cast<s32>(size.Width), static_cast<s32>(size.Height)));
    if (r.getWidth() <= 0 || r.getHeight() <= 0) return;
    BoundTexture bound(texture);
    glReadBuffer(GL_BACK);
    // The texture's rows are the window's, counted from the bottom as GL does.
    const GLint y = static_cast<GLint>(size.Height) - r.LowerRightCorner.Y;
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, r.UpperLeftCorner.X, y, r.UpperLeftCorner.X, y, r.getWidth(), r.getHeight());
}

void StillLayer::Draw(u32 keep, const core::recti& area) {
    if (!texture) return;
    core::recti r = area;
    r.clipAgainst(core::recti(0, 0, static_cast<s32>(size.Width), static_cast<s32>(size.Height)));
    if (r.getWidth() <= 0 || r.getHeight() <= 0) return;
    // Drawn past the engine, which keeps its render states: they are saved and put back.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
    BoundTexture bound(texture);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    const GLubyte k = static_cast<GLubyte>(keep > 255 ? 255 : keep);
    glColor4ub(k, k, k, 255);
    // The frame's projection maps window pixels, y down; the texture's row 0 is the window's bottom.
    const GLfloat w = static_cast<GLfloat>(size.Width), h = static_cast<GLfloat>(size.Height);
    const GLfloat left = static_cast<GLfloat>(r.UpperLeftCorner.X), right = static_cast<GLfloat>(r.LowerRightCorner.X);
    const GLfloat top = static_cast<GLfloat>(r.UpperLeftCorner.Y), bottom = static_cast<GLfloat>(r.LowerRightCorner.Y);
    glBegin(GL_QUADS);
    glTexCoord2f(left / w, 1.0f - top / h);
    glVertex2f(left, top);
    glTexCoord2f(right / w, 1.0f - top / h);
    glVertex2f(right, top);
    glTexCoord2f(right / w, 1.0f - bottom / h);
    glVertex2f(right, bottom);
    glTexCoord2f(left / w, 1.0f - bottom / h);
    glVertex2f(left, bottom);
    glEnd();
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}
