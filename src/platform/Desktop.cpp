// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "platform/Platform.h"
#include "platform/XConnection.h"

namespace platform {

bool QueryDesktop(DesktopInfo& info) {
    Display* display = x11::SharedDisplay();
    if (!display) return false;
    x11::MonitorGeometry monitor = x11::QueryMonitor(display);
    info.width = monitor.width;
    info.height = monitor.height;
    info.refreshHz = monitor.refreshHz;
    return true;
}

}  // namespace platform
