// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/GlScissor.h"

#include <GL/gl.h>

using namespace irr;

namespace {

bool IsOpenGl(video::IVideoDriver* driver) { return driver && driver->getDriverType() == video::EDT_OPENGL; }

}  // namespace

void BeginScissor(video::IVideoDriver* driver, const core::recti& rect) {
    if (!IsOpenGl(driver)) return;
    // GL counts rows from the bottom of the window.
    const s32 height = static_cast<s32>(driver->getScreenSize().Height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.UpperLeftCorner.X, height - rect.LowerRightCorner.Y, rect.getWidth(), rect.getHeight());
}

void ClearScissor(video::IVideoDriver* driver, video::SColor colour) {
    if (!IsOpenGl(driver)) return;
    const f32 inv = 1.0f / 255.0f;
    glClearColor(colour.getRed() * inv, colour.getGreen() * inv, colour.getBlue() * inv, colour.getAlpha() * inv);
    glClear(GL_COLOR_BUFFER_BIT);
}

void EndScissor(video::IVideoDriver* driver) {
    if (!IsOpenGl(driver)) return;
    glDisable(GL_SCISSOR_TEST);
}
