// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The key numbers the game reads from the key state and the last key (the engine's key codes).

enum KeyCode {
    kKeyBackspace = 8,
    kKeyEnter = 13,
    kKeyAlt = 18,  // what the game calls Alt, whichever Alt key is held
    kKeyEscape = 27,
    kKeyApps = 0x5D,
    kKeyF4 = 115,
    kKeyF11 = 122,  // full screen or a window, as Alt+Enter
    kKeyLeftAlt = 0xA4,
    kKeyRightAlt = 0xA5,
};
