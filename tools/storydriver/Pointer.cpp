// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "storydriver/Pointer.h"

void Pointer::ClickAt(WindowPixel pixel) {
    at = pixel;
    injector.MouseMove(at);
    hoverFrames = kHoverFrames;
    releaseDue = false;
}

Pointer::Step Pointer::Next() {
    if (releaseDue) {
        injector.MouseButton(true, false, at);
        releaseDue = false;
        return Step::Released;
    }
    if (hoverFrames == 0) return Step::Free;
    if (--hoverFrames > 0) return Step::Waiting;
    injector.LeftButtonAt(at, true);
    releaseDue = true;
    return Step::Pressed;
}
