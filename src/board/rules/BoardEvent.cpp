// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "board/rules/BoardEvent.h"

BoardEvent* BoardEventList::Add(BoardEventType type, int column, int row) {
    BoardEvent* event = &spare;
    if (count < kCapacity) {
        event = &events[count++];
    } else {
        ++dropped;
    }
    *event = BoardEvent{};
    event->type = type;
    event->column = static_cast<int8_t>(column);
    event->row = static_cast<int8_t>(row);
    event->column2 = -1;
    event->row2 = -1;
    return event;
}
