// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The X window of a message box: caption as title, optional error icon, wrapped text and one OK
// button, centred over the owner window. Internal to the platform layer.

#include <string>

namespace platform {

class MessageFont;

// Pixel size of the message boxes' typeface.
constexpr int kMessageFontPixels = 15;

// Shows the box and waits until the player dismisses it (OK, Enter, Escape, Space or closing the
// window). font null, or not loaded, draws with the X server's "fixed" font. False when no window
// could be made (no X server); the box then was not shown.
bool RunMessageWindow(
    const std::string& text, const std::string& caption, bool errorIcon, unsigned long owner, const MessageFont* font);

}  // namespace platform
