// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "platform/MessageFont.h"
#include "platform/MessageWindow.h"
#include "platform/Platform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

MessageRecorder recorder = nullptr;
void* recorderUser = nullptr;
unsigned long ownerWindow = 0;

// Automated runs of the game set this so that a box never waits for a player.
bool StderrOnly() {
    const char* mode = std::getenv("SERAVIN_MESSAGES");
    return mode && std::strcmp(mode, "stderr") == 0;
}

}  // namespace

void SetMessageRecorder(MessageRecorder newRecorder, void* user) {
    recorder = newRecorder;
    recorderUser = newRecorder ? user : nullptr;
}

void SetMessageOwner(unsigned long xWindow) { ownerWindow = xWindow; }

void ShowMessage(const std::string& text, const std::string& caption, bool errorIcon) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
    if (recorder) {
        recorder(MessageRecord{text, caption, errorIcon}, recorderUser);
        return;
    }
    if (StderrOnly() || !std::getenv("DISPLAY")) return;
    MessageFont font;
    // The result may be ignored: without a typeface the box uses the X server's font.
    font.LoadDefault(kMessageFontPixels);
    RunMessageWindow(text, caption, errorIcon, ownerWindow, &font);
}

}  // namespace platform
