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

// Turns a player's running totals into achievement ranks and the texts that announce them. Each
// row gives a category its key, which is also the stem of its language codes, and one threshold
// per rank. CheckAchievements compares AchievementCounter with these thresholds, lets
// BuildAchievement fill the record for a rank newly reached, and marks that rank on the player.
constexpr AchievementCategoryRow kAchievementCategories[kAchievementCategoryCount] = {
    {AchievementCategory::kScore, "achievescore", {10000, 100000, 250000, 700000, 850000, 1000000, 1500000}},
    {AchievementCategory::kChains, "achievechain", {10, 50, 100, 150, 200, 250, 300}},
    {AchievementCategory::kSpellsUsed, "achievespellused", {100, 250, 400, 600, 800, 1000, 1200}},
    {AchievementCategory::kChallenges, "achievechallenge", {5, 10, 15, 20, 25, 30, 40}},
    {AchievementCategory::kStatues, "achievestatue", {5, 10, 15, 22, 30, 35, 44}},
    {AchievementCategory::kMoney, "achievemoney", {1000, 5000, 10000, 25000, 30000, 40000, 50000}},
    {AchievementCategory::kRockets, "achieverocket", {4, 8, 12, 26, 34, 42, 50}},
    {AchievementCategory::kCompletion, "achievecompletion", {10, 20, 30, 50, 70, 90, 100}},
    {AchievementCategory::kCages, "achievecage", {2, 4, 7, 9, 12, 15, 18}},
    {AchievementCategory::kCombos, "achievecombo", {50, 150, 300, 400, 500, 600, 700}},
};

namespace {

// Each row stands at its category's index.
constexpr bool RowsInOrder() {
    for (int i = 0; i < kAchievementCategoryCount; ++i)
        if (static_cast<int>(kAchievementCategories[i].category) != i) return false;
    return true;
}
// BuildAchievement finds a row by the category's number and CheckAchievements stores ranks under
// the row's index. A row out of place would mix up categories, so it stops the build instead.
static_assert(RowsInOrder());

}  // namespace

int64_t AchievementCounter(const PlayerRecord& player, AchievementCategory category) {
    switch (category) {
    case AchievementCategory::kScore: return player.score;
    case AchievementCategory::kChains: return player.chains;
    case AchievementCategory::kSpellsUsed: return player.spellsUsed;
    case AchievementCategory::kChallenges: return player.challenges;
    case AchievementCategory::kStatues: return player.statues;
    case AchievementCategory::kMoney:
        // With 700 left and 300 spent the counter is 1000, which reaches the first money rank. The
        // cast makes the addition 64-bit.
        return static_cast<int64_t>(player.money) + player.moneySpent;  // spending keeps what was earned
    case AchievementCategory::kRockets: return player.rockets;
    case AchievementCategory::kCompletion: {
        // Percent rounded up; a gauge that is not a number counts as empty.
        const double percent = std::ceil(static_cast<double>(player.satisfaction));
        // Written as a negated test because every comparison with NaN is false; zero and negative
        // values also end here. A gauge of 9.2 has become 10 and reaches the first rank.
        if (!(percent > 0.0)) return 0;
        // Converting a double too large for the integer type is undefined, so huge values and
        // infinity are capped first.
        return percent > 1e9 ? 1000000000 : static_cast<int64_t>(percent);
    }
    case AchievementCategory::kCages: return player.cages;
    case AchievementCategory::kCombos: return player.combos;
    }
    // Reached only by a value outside the listed categories.
    return 0;
}

// Each integer conversion in the format receives the same value, so a text may name the threshold
// more than once. A null format gives an empty string; a null or zero-sized buffer is left alone.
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
        // The conversion is rebuilt for snprintf with the length that fits long long: "%5ld"
        // becomes "%5lld", and 250 prints with two leading blanks.
        std::string spec = "%";
        while (*q && std::wcschr(L"-+ 0#", *q)) spec += static_cast<char>(*q++);
        int widthDigits = 0;
        // A fourth digit ends the match, and the whole sequence is then copied as plain text.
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
            // Copies just the percent sign; the characters after it pass through the loop as
            // usual. This also covers a percent sign at the very end.
            text += *p++;
        }
    }
    // Leaves room for the terminator, so a long text is cut to outSize - 1 characters.
    const size_t length = std::min(text.size(), static_cast<size_t>(outSize - 1));
    std::wmemcpy(out, text.data(), length);
    out[length] = L'\0';
}

namespace {

// Needs outSize of at least 1: with 0 the subtraction would turn into a huge length.
void CopyCut(wchar_t* out, int outSize, const wchar_t* text) {
    const size_t length = std::min(std::wcslen(text), static_cast<size_t>(outSize - 1));
    std::wmemcpy(out, text, length);
    out[length] = L'\0';
}

}  // namespace

// A category or rank out of range leaves the record untouched. For kCages and rank 2 the texts
// come from "achievecagetitle", "achievecagedesc" and "achievecagetodo", the last two with 7
// filled in.
void BuildAchievement(AchievementCategory category, int rank, AchievementRecord& record) {
    const int index = static_cast<int>(category);
    if (index < 0 || index >= kAchievementCategoryCount || rank < 0 || rank >= kAchievementRankCount) return;
    const AchievementCategoryRow& entry = kAchievementCategories[index];
    const long long threshold = entry.thresholds[rank];
    const std::string stem = entry.key;

    std::memset(record.key, 0, sizeof record.key);
    // Copies at most 19 characters over the zeros, so the key stays terminated and padded.
    std::strncpy(record.key, entry.key, sizeof record.key - 1);
    CopyCut(record.title, std::size(record.title), GetText((stem + "title").c_str()));
    FormatWithInteger(record.description, std::size(record.description), GetText((stem + "desc").c_str()), threshold);
    FormatWithInteger(record.todo, std::size(record.todo), GetText((stem + "todo").c_str()), threshold);
}

// Reports one new rank per call, so a caller repeats it until it returns false. A score of 120000
// with no ranks yet gives rank 0, then rank 1, and after that the search moves on to the next
// category.
bool CheckAchievements(PlayerRecord& player, AchievementRecord& record) {
    for (int index = 0; index < kAchievementCategoryCount; ++index) {
        const AchievementCategoryRow& row = kAchievementCategories[index];
        const int64_t counter = AchievementCounter(player, row.category);
        for (int rank = 0; rank < kAchievementRankCount; ++rank) {
            if (player.AchievementStep(index, rank)) continue;
            if (counter < row.thresholds[rank]) continue;
            BuildAchievement(row.category, rank, record);
            // Without this mark the next call would find the same rank again and never get past
            // it.
            player.SetAchievementStep(index, rank);
            return true;
        }
    }
    return false;
}
