// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Screenshots of the frame being drawn, for graphical tests and debugging.
//
// On OpenGL the engine's own screenshot reads the front buffer, which comes back black on some
// drivers, so the back buffer is read here instead: call CaptureBackBuffer after drawing and before
// endScene. On Burning's Video the engine's screenshot copies the software back buffer and is used as is.
// The quads DrawLayer still holds are drawn first, so the picture shows everything drawn so far.

#include <irrlicht.h>

// A new opaque A8R8G8B8 image of the whole screen (the caller drops it), or null when the driver has
// nothing to read (no driver, the null driver).
irr::video::IImage* CaptureBackBuffer(irr::video::IVideoDriver* driver);

// Captures and writes the picture; the file type follows the name's extension (".png").
bool SaveBackBuffer(irr::video::IVideoDriver* driver, const irr::io::path& fileName);
