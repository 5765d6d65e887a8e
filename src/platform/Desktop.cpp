/*
 * Reports the size and refresh rate from QueryMonitor; without an X display it returns false and
 * leaves info untouched.
 */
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
