// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// How a drawn frame reaches the window. Where presenting keeps the back buffer's picture, the frame
// loop may redraw only the rectangles that changed since the last frame and hand those to the
// presenter; everywhere else every frame is drawn whole.

#include <irrlicht.h>

class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    // True when rectangles can be presented alone and presenting leaves the back buffer as drawn, so
    // the next frame may redraw only part of it.
    virtual bool PresentsRectangles(irr::video::IVideoDriver* driver) = 0;
    // Ends the scene and shows the whole frame.
    virtual void PresentWhole(irr::video::IVideoDriver* driver) = 0;
    // Ends the scene and shows a frame redrawn only in these rectangles (window pixels, y down); only
    // when PresentsRectangles. A presenter may show more than the rectangles: the rest is unchanged.
    virtual void PresentRectangles(irr::video::IVideoDriver* driver, const irr::core::recti* rects, int count) = 0;
};

// The window's own: the driver's swap; partial frames on OpenGL where the swap keeps the back buffer.
FramePresenter& WindowPresenter();
