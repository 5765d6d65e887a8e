// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/RememberedWindow.h"

#include <algorithm>
#include <limits>

namespace {

// Saturates instead of wrapping: an x of 40000 is stored as 32767, where a plain cast would give
// -25536.
int16_t ToField(int value) {
    return static_cast<int16_t>(
        std::clamp<int>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

}  // namespace

bool RememberedWindow(const ConfigRecord& config, platform::WindowRect& rect) {
    // Only the size decides; a negative x or y passes. On false, rect keeps what it held.
    if (config.reserved3 < kMinWindowWidth || config.reserved4 < kMinWindowHeight) return false;
    rect = platform::WindowRect{config.reserved1, config.reserved2, config.reserved3, config.reserved4};
    return true;
}

void RememberWindow(ConfigRecord& config, const platform::WindowRect& rect) {
    // Returning early leaves the place remembered before in the record.
    if (rect.width < kMinWindowWidth || rect.height < kMinWindowHeight) return;
    config.reserved1 = ToField(rect.x);
    config.reserved2 = ToField(rect.y);
    config.reserved3 = ToField(rect.width);
    config.reserved4 = ToField(rect.height);
}

bool FitOnDesktop(const platform::WindowRect& rect, int desktopWidth, int desktopHeight, platform::WindowRect& fitted) {
    // Must come before the clamps: std::clamp needs an upper bound that is not below 0.
    if (rect.width > desktopWidth || rect.height > desktopHeight) return false;
    fitted = rect;
    // On a desktop 1920 wide, an 800 wide window at x 1500 moves to 1120.
    fitted.x = std::clamp(rect.x, 0, desktopWidth - rect.width);
    fitted.y = std::clamp(rect.y, 0, desktopHeight - rect.height);
    return true;
}
