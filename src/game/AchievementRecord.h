// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What the achievement notice and the trophies dialog show of one achievement rank.

struct AchievementRecord {
    char key[20];             // category key, also the icon's image name; zero-padded
    wchar_t title[40];        // zero-terminated
    wchar_t description[80];  // zero-terminated, with the rank's threshold filled in
    wchar_t todo[80];         // zero-terminated, with the rank's threshold filled in
};
