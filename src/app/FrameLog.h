// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A line per frame for measuring the game from outside (tools/perfprobe): written only when the
// environment variable SERAVIN_FRAME_LOG names a file. Each line:
//   <monotonic ns> <process CPU ns> <drawn 0/1> <fading 0/1> <screen> <dialog mode> <partial 0/1>
// (partial: the frame was redrawn and presented only where it changed).
// taken at the end of the pass, after the wait for the frame period.

#include <cstdint>
#include <cstdio>

class FrameLog {
public:
    FrameLog();
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    bool Enabled() const { return file != nullptr; }
    void Write(bool drawn, bool fading, int screen, int dialogMode, bool partial);

private:
    std::FILE* file = nullptr;
    int64_t lastFlush = 0;
};
