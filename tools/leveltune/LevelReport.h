// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Writes the whole report into a folder: the tables, the difficulty and economy plots, the contact sheet.

#include "ReportTables.h"

class LevelData;

bool WriteReport(const std::string& folder, const LevelData& data, const StoryEconomy& story,
    const std::vector<LayoutSummary>& layouts, const ReportFacts& facts);
