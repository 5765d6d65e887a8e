// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "game/Achievements.h"

#include "game/PlayerRecord.h"
#include "scene/LkLanguage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <string>

const AchievementCategory kAchievementCategories[kAchievementCategoryCount] = {
    {"achievescore", {10000, 100000, 250000, 700000, 850000, 1000000, 1500000}},
    {"achievechain", {10, 50, 100, 150, 200, 250, 300}},
    {"achievespellused", {100, 250, 400, 600, 800, 1000, 1200}},
    {"achievechallenge", {5, 10, 15, 20, 25, 30, 40}},
    {"achievestatue", {5, 10, 15, 22, 30, 35, 44}},
    {"achievemoney", {1000, 5000, 10000, 25000, 30000, 40000, 50000}},
    {"achieverocket", {4, 8, 12, 26, 34, 42, 50}},
    {"achievecompletion", {10, 20, 30, 50, 70, 90, 100}},
    {"achievecage", {2, 4, 7, 9, 12, 15, 18}},
    {"achievecombo", {50, 150, 300, 400, 500, 600, 700}},
};

int64_t AchievementCounter(const PlayerRecord& player, int category) {
    switch (category) {
    case 0: return player.score;
    case 1: return player.chains;
    case 2: return player.spellsUsed;
    case 3: return player.challenges;
    case 4: return player.statues;
    case 5: return static_cast<int64_t>(player.money) + player.moneySpent;  // spending keeps what was earned
    case 6: return player.rockets;
    case 7: {
        // Percent rounded up; a gauge that is not a number counts as empty.
        const double percent = std::ceil(static_cast<double>(player.satisfaction));
        if (!(percent > 0.0)) return 0;
        return percent > 1e9 ? 1000000000 : static_cast<int64_t>(percent);
    }
    case 8: return player.cages;
    case 9: return player.combos;
    default: return 0;
    }
}

void FormatWithInteger(wchar_t* out, int outSize, const wchar_t* format, long long value) {
    if (!out || outSize <= 0) return;
    std::wstring text;
    for (const wchar_t* p = format ? format : L""; *p;) {
        if (*p != L'%') {
            text += *p++;
            continue;
        }
        if (p[1] == L'%') {
            text += L'%';
            p += 2;
            continue;
        }
        // %[flags][width][length]d, i or u; anything else stays as written.
        const wchar_t* q = p + 1;
        std::string spec = "%";
        while (*q && std::wcschr(L"-+ 0#", *q)) spec += static_cast<char>(*q++);
        int widthDigits = 0;
        while (*q >= L'0' && *q <= L'9' && widthDigits < 3) {
            spec += static_cast<char>(*q++);
            ++widthDigits;
        }
        while (*q == L'l' || *q == L'h') ++q;  // any length: the value is printed whole
        if (*q == L'd' || *q == L'i' || *q == L'u') {
            spec += "lld";
            char number[160];
            std::snprintf(number, sizeof number, spec.c_str(), value);
            for (const char* c = number; *c; ++c) text += static_cast<wchar_t>(*c);
            p = q + 1;
        } else {
            text += *p++;
        }
    }
    const size_t length = std::min(text.size(), static_cast<size_t>(outSize - 1));
    std::wmemcpy(out, text.data(), length);
    out[length] = L'\0';
}

namespace {

void CopyCut(wchar_t* out, int outSize, const wchar_t* text) {
    const size_t length = std::min(std::wcslen(text), static_cast<size_t>(outSize - 1));
    std::wmemcpy(out, text, length);
    out[length] = L'\0';
}

}  // namespace

void BuildAchievement(int category, int rank, AchievementRecord& record) {
    if (category < 0 || category >= kAchievementCategoryCount || rank < 0 || rank >= kAchievementRankCount) return;
    const AchievementCategory& entry = kAchievementCategories[category];
    const long long threshold = entry.thresholds[rank];
    const std::string stem = entry.key;

    std::memset(record.key, 0, sizeof record.key);
    std::strncpy(record.key, entry.key, sizeof record.key - 1);
    CopyCut(record.title, std::size(record.title), GetText((stem + "title").c_str()));
    FormatWithInteger(record.description, std::size(record.description), GetText((stem + "desc").c_str()), threshold);
    FormatWithInteger(record.todo, std::size(record.todo), GetText((stem + "todo").c_str()), threshold);
}

bool CheckAchievements(PlayerRecord& player, AchievementRecord& record) {
    for (int category = 0; category < kAchievementCategoryCount; ++category) {
        const int64_t counter = AchievementCounter(player, category);
        for (int rank = 0; rank < kAchievementRankCount; ++rank) {
            if (player.AchievementStep(category, rank)) continue;
            if (counter < kAchievementCategories[category].thresholds[rank]) continue;
            BuildAchievement(category, rank, record);
            player.SetAchievementStep(category, rank);
            return true;
        }
    }
    return false;
}
