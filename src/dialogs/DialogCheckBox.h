// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A check box of a dialog: a clickable box element of the dialog's level, its label written beside it
// and the "checked" mark laid on it, shown while the option it stands for is on.

class LkScene;

class DialogCheckBox {
public:
    // Writes the label (language code, "hobo14", left aligned) at labelX, labelY on the box and lays the
    // mark on it. Nothing when the box is missing.
    void Build(LkScene* world, const char* boxName, const char* labelCode, float labelX, float labelY);
    void ShowMark(bool on);
    const char* BoxName() const { return boxName; }

private:
    LkScene* world = nullptr;
    const char* boxName = "";
    int markId = -1;  // looked up by id: the level deletes its elements as they fade out
};
