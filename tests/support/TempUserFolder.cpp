#include "TempUserFolder.h"

#include <cstdlib>
#include <filesystem>

TempUserFolder::TempUserFolder(Mode mode) {
    for (Saved& s : saved) {
        if (const char* v = getenv(s.name)) { s.had = true; s.value = v; }
    }
    if (mode == kNoFolder) {
        for (Saved& s : saved) unsetenv(s.name);
        return;
    }
    char pattern[] = "/tmp/seravin-user-XXXXXX";
    if (const char* made = mkdtemp(pattern)) root = made;
    setenv("APPDATA", root.c_str(), 1);
}

TempUserFolder::~TempUserFolder() {
    for (Saved& s : saved) {
        if (s.had) setenv(s.name, s.value.c_str(), 1);
        else unsetenv(s.name);
    }
    std::error_code ec;
    if (!root.empty()) {
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(root, ec);
    }
}
