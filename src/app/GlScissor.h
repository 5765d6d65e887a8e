// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Limits OpenGL drawing and clearing to one window rectangle (window pixels, y down). Other drivers
// ignore it: only the OpenGL frame loop redraws parts of the window.

#include <irrlicht.h>

void BeginScissor(irr::video::IVideoDriver* driver, const irr::core::recti& rect);
// Inside the scissor: fills the rectangle with the colour (what the frame's clear would have left there).
void ClearScissor(irr::video::IVideoDriver* driver, irr::video::SColor colour);
void EndScissor(irr::video::IVideoDriver* driver);
