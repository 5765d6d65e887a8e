// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The engine's process-wide objects, gathered here so they are known by name. Each is owned elsewhere and
// only published here: nearly every layer above reaches them, and handing them down through every
// constructor would touch most of the game for no change in behaviour. None may be kept past its owner.

namespace irr {
class IrrlichtDevice;
namespace video {
class IVideoDriver;
}
}  // namespace irr
class PlatformContext;
class ImageManager;
class SoundManager;
struct CommandLineOptions;

// Set by the PlatformContext while it exists (its constructor and destructor): the window, the input
// state and the settings.
extern PlatformContext* gPlatformContext;
// The device with its video driver: owned by the PlatformContext, replaced at every display creation,
// null while no display exists.
extern irr::IrrlichtDevice* gDevice;
extern irr::video::IVideoDriver* gDriver;
// The picture and sound caches: owned by the PlatformContext, published while it exists.
extern ImageManager* gImageManager;
extern SoundManager* gSoundManager;
// The command line of this run: set once by main before anything else starts; tests and tools set
// the options they need.
extern CommandLineOptions gOptions;
