// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/EngineGlobals.h"

#include "app/CommandLine.h"
#include "app/RunEnd.h"

PlatformContext* gPlatformContext = nullptr;
irr::IrrlichtDevice* gDevice = nullptr;
irr::video::IVideoDriver* gDriver = nullptr;
ImageManager* gImageManager = nullptr;
SoundManager* gSoundManager = nullptr;
CommandLineOptions gOptions;

bool gQuit = false;
int gExitStatus = 0;
