#include "game/HallOfFameEntry.h"

#include <cstring>

void HallOfFameEntry::SetName(const char* text) {
    std::memset(name, 0, sizeof name);
    if (text) std::strncpy(name, text, kNameSize - 1);
}
