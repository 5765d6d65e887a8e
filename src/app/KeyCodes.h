// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The key numbers the game reads from the key state and the last key (the engine's key codes).

enum KeyCode {
    kKeyBackspace = 8,
    kKeyTab = 9,
    kKeyEnter = 13,
    kKeyShift = 16,
    kKeyAlt = 18,    // what the game calls Alt, whichever Alt key is held
    kKeyPause = 19,  // also the pad's Start button
    kKeyEscape = 27,
    kKeySpace = 32,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyH = 'H',
    kKeyM = 'M',
    kKeyP = 'P',
    kKeyApps = 0x5D,
    kKeyF4 = 115,
    kKeyF11 = 122,  // full screen or a window, as Alt+Enter
    kKeyLeftShift = 0xA0,
    kKeyRightShift = 0xA1,
    kKeyLeftAlt = 0xA4,
    kKeyRightAlt = 0xA5,
};
