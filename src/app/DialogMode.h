// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// How a dialog sits over the screen.

enum DialogMode {
    kDialogNone = 0,
    kDialogModal = 1,     // the screen is frozen
    kDialogOverLive = 2,  // the screen runs on but ignores its own buttons
    kDialogNotice = 3,    // the screen runs on with its input
};
