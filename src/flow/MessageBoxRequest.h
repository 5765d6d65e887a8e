// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What an opener gives the message box (dialog 9). Read when the box opens only.

#include "flow/EventCodes.h"

#include <string>

struct MessageBoxRequest {
    static constexpr int kOkButton = 1;
    static constexpr int kCancelButton = 2;

    std::string text;            // the message, already taken from the language table
    int buttons = kOkButton;     // bit set of kOkButton and kCancelButton
    std::string okLabel = "ok";  // language codes of the button labels
    std::string cancelLabel = "cancel";
    EventCode okCode = EventCode::kMessageOk;          // event posted for OK
    EventCode cancelCode = EventCode::kMessageCancel;  // event posted for Cancel
};
