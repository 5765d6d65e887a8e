/*
 * Writes diagnostic text to stderr, flushed at once, while SERAVIN_DEBUG is set, even to nothing.
 */
#include "platform/Platform.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

bool DebugOutputEnabled() {
    return std::getenv("SERAVIN_DEBUG") != nullptr;
}

void DebugOutput(const char* text) {
    if (!text || !DebugOutputEnabled()) return;
    std::fputs(text, stderr);
    std::fflush(stderr);
}

}  // namespace platform
