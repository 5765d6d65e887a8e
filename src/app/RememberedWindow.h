// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The windowed place of the game window, kept across runs in config.dat's last four int16 fields
// (x, y, width, height of the window itself, screen pixels). Older versions wrote them as 2, 1, 2, 0
// and never read them: a size below the smallest window means that no place is remembered.

#include "app/ConfigRecord.h"
#include "platform/Platform.h"

// The smallest window the player may drag the game to.
constexpr int kMinWindowWidth = 320;
constexpr int kMinWindowHeight = 240;

// False when the record remembers no place.
bool RememberedWindow(const ConfigRecord& config, platform::WindowRect& rect);
// Keeps the place in the record; a window smaller than the smallest one is not kept.
void RememberWindow(ConfigRecord& config, const platform::WindowRect& rect);
// The remembered place on a desktop of this size: false when the window no longer fits on it (the
// screen shrank); otherwise moved as little as needed to lie wholly on it.
bool FitOnDesktop(const platform::WindowRect& rect, int desktopWidth, int desktopHeight, platform::WindowRect& fitted);
