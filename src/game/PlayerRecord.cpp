// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "game/PlayerRecord.h"

#include "scene/LkLang.h"

#include "game/LayoutTable.h"
#include "game/StoryTable.h"

#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>

void PlayerRecord::Reset() {
    // Clearing raw bytes works only while the struct stays plain data, without virtual methods or
    // members such as std::string.
    std::memset(this, 0, sizeof *this);
    showTutorials = 1;
    timedMode = 1;
    for (int32_t& layout : deferred) layout = -1;
}

void PlayerRecord::SetName(const char* text) {
    // Copied first: text may be this very field.
    // The name is UTF-8: cut where a whole letter ends.
    char copy[kNameSize] = {};
    if (text) std::memcpy(copy, text, Utf8PrefixLength(text, std::strlen(text), kNameSize - 1));
    std::memcpy(name, copy, sizeof name);
}

void PlayerRecord::NewGame() {
    if (gamesCompleted < std::numeric_limits<int32_t>::max()) gamesCompleted += 1;
    storyLevel = 0;
    storyTold = 0;
    world = 0;
    score = 0;
    for (int32_t& layout : deferred) layout = -1;
    deferredCount = 0;
    deferredCursor = 0;
    creationTime = static_cast<uint32_t>(std::time(nullptr));
}

void PlayerRecord::AdvanceStoryLevel(const StoryTable& story) {
    if (!story.IsAfterStory(storyLevel) && storyLevel < std::numeric_limits<int32_t>::max()) storyLevel += 1;
}

void PlayerRecord::AddDeferred(const StoryTable& story, int32_t layout) {
    if (story.IsAfterStory(storyLevel)) {
        // layout is not used here. With three levels and the cursor on 2, (2 + 1) % 3 goes back to
        // 0.
        if (deferredCount > 0) deferredCursor = (deferredCursor + 1) % deferredCount;
        return;
    }
    // Once 50 levels are recorded, a further one is not added.
    if (deferredCount < kMaxDeferred) {
        deferred[deferredCount] = layout;
        deferredCount += 1;
    }
}

void PlayerRecord::RemoveDeferred(const StoryTable& story) {
    if (!story.IsAfterStory(storyLevel) || deferredCount <= 0) return;
    // Closes the gap: {12, 30, 41} with cursor 1 becomes {12, 41, -1}, and the cursor now names
    // 41.
    for (int i = deferredCursor; i + 1 < deferredCount; ++i) deferred[i] = deferred[i + 1];
    deferredCount -= 1;
    deferred[deferredCount] = -1;
    // Removing the last entry wraps the cursor to 0; the test avoids a modulo by zero.
    if (deferredCount > 0) deferredCursor = deferredCursor % deferredCount;
}

int32_t PlayerRecord::CurrentDeferred() const {
    if (deferredCount <= 0) return -1;
    return deferred[deferredCursor];
}

uint8_t PlayerRecord::AchievementStep(int kind, int step) const {
    if (kind < 0 || kind >= kAchievementKinds || step < 0 || step >= kAchievementSteps) return 0;
    // Kinds lie one after another, seven steps each: kind 2, step 3 is index 17.
    return achievements[kind * kAchievementSteps + step];
}

void PlayerRecord::SetAchievementStep(int kind, int step) {
    // An index past the 70 flags would write into name, which follows them.
    if (kind < 0 || kind >= kAchievementKinds || step < 0 || step >= kAchievementSteps) return;
    achievements[kind * kAchievementSteps + step] = 1;
}

void PlayerRecord::Sanitize() {
    // A name that fills its field is cut to its 24 characters.
    name[kNameSize - 1] = '\0';

    if (storyLevel < 0) storyLevel = 0;
    if (money < 0) money = 0;
    // NaN fails every comparison, so it needs the isfinite test; infinity becomes 0 too, not 100.
    if (!std::isfinite(satisfaction) || satisfaction < 0.0f) satisfaction = 0.0f;
    if (satisfaction > 100.0f) satisfaction = 100.0f;
    if (shopPage < 0 || shopPage >= kShopPages) shopPage = 0;

    // The deferred levels name board layouts; a layout the game does not have cannot be replayed.
    if (deferredCount < 0) deferredCount = 0;
    // Must precede the loop, which would otherwise read past the array.
    if (deferredCount > kMaxDeferred) deferredCount = kMaxDeferred;
    int kept = 0;
    // The loop lowers deferredCursor, so positions are compared with the value as read. With {5,
    // -3, 8} and cursor 2, dropping -3 moves the cursor to 1, still on 8.
    const int cursorAsRead = deferredCursor;
    for (int i = 0; i < deferredCount; ++i) {
        if (deferred[i] < 0 || deferred[i] >= LayoutTable::kRecordCount) {
            if (i < cursorAsRead) deferredCursor -= 1;  // keep pointing at the same level
            continue;
        }
        deferred[kept++] = deferred[i];
    }
    for (int i = kept; i < deferredCount; ++i) deferred[i] = -1;
    deferredCount = kept;
    if (deferredCursor < 0 || deferredCursor >= deferredCount) deferredCursor = 0;
}

void PlayerRecord::FitToStory(const StoryTable& story) {
    if (story.Count() > 0 && storyLevel >= story.Count()) storyLevel = story.Count() - 1;
}
