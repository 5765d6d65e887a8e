#include "game/HallOfFameEntry.h"

#include <cstring>

void HallOfFameEntry::SetName(const char* text) {
    // Copied first: text may be this very field.
    char copy[kNameSize] = {};
    if (text) std::strncpy(copy, text, kNameSize - 1);
    std::memcpy(name, copy, sizeof name);
}
