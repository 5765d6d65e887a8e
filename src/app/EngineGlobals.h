// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Process-wide engine objects: the device with its video driver (owned by the PlatformContext, replaced
// at every display creation) and the debug-draw flag set by "-debuginfo".

namespace irr {
class IrrlichtDevice;
namespace video {
class IVideoDriver;
}
}  // namespace irr

extern irr::IrrlichtDevice* gDevice;       // null while no display exists
extern irr::video::IVideoDriver* gDriver;  // null while no display exists
extern bool gDebugDraw;                    // every scene world draws its physics shapes
