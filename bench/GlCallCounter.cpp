// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "GlCallCounter.h"

#include <GL/gl.h>
#include <dlfcn.h>

namespace {

// What two successive draws must share to count as one run. The defaults equal a new context's
// state: no texture bound, blending off, factors GL_ONE and GL_ZERO.
struct DrawState {
    GLuint texture = 0;
    bool blend = false;
    GLenum source = GL_ONE, destination = GL_ZERO;
    bool operator==(const DrawState& other) const {
        return texture == other.texture && blend == other.blend && source == other.source &&
            destination == other.destination;
    }
};

DrawState gCurrent, gLastDrawn;
// While false, the next draw opens a run whatever its state, so a stale gLastDrawn does no harm.
bool gDrawnSinceReset = false;
GlDrawCounts gCounts;

template <typename Function>
Function Next(const char* name) {
    // RTLD_NEXT searches the libraries loaded after this program; a default lookup could find the
    // wrapper itself and recurse without end.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void CountDraw() {
    ++gCounts.drawCalls;
    // State is compared only at draws, so a change undone before the next draw starts no run.
    // Textures 1, 1, 2, 1 under equal blending give 4 calls and 3 runs.
    if (!gDrawnSinceReset || !(gCurrent == gLastDrawn)) ++gCounts.runs;
    gLastDrawn = gCurrent;
    gDrawnSinceReset = true;
}

}  // namespace

GlDrawCounts GlDrawCountsNow() { return gCounts; }

// gCurrent stays, since the context keeps its bindings across a reset and the engine may not set
// them again.
void ResetGlDrawCounts() {
    gCounts = GlDrawCounts{};
    gDrawnSinceReset = false;
}

// The engine's calls land here first (the program's symbols come before libGL's).
extern "C" {

void glBindTexture(GLenum target, GLuint texture) {
    static auto next = Next<void (*)(GLenum, GLuint)>("glBindTexture");
    // Binds to other targets are forwarded without affecting runs.
    if (target == GL_TEXTURE_2D) gCurrent.texture = texture;
    next(target, texture);
}

void glEnable(GLenum capability) {
    static auto next = Next<void (*)(GLenum)>("glEnable");
    if (capability == GL_BLEND) gCurrent.blend = true;
    next(capability);
}

void glDisable(GLenum capability) {
    static auto next = Next<void (*)(GLenum)>("glDisable");
    if (capability == GL_BLEND) gCurrent.blend = false;
    next(capability);
}

void glBlendFunc(GLenum source, GLenum destination) {
    static auto next = Next<void (*)(GLenum, GLenum)>("glBlendFunc");
    gCurrent.source = source;
    gCurrent.destination = destination;
    next(source, destination);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static auto next = Next<void (*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    CountDraw();
    next(mode, count, type, indices);
}

void glDrawRangeElements(GLenum mode, GLuint start, GLuint end, GLsizei count, GLenum type, const void* indices) {
    static auto next = Next<void (*)(GLenum, GLuint, GLuint, GLsizei, GLenum, const void*)>("glDrawRangeElements");
    CountDraw();
    next(mode, start, end, count, type, indices);
}

}  // extern "C"
