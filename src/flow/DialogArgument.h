// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What an opener hands a dialog as it opens: nothing, a number (the tutorial's bit), a message box's
// request, the achievement to announce or the screen a recap reads. Each dialog asks for the kind it
// takes and gets null (or 0) for any other, so a wrong argument is never read as the wrong type.
// Screens are entered with an empty one.

struct AchievementRecord;
struct MessageBoxRequest;
class RecapSource;

class DialogArgument {
public:
    DialogArgument() = default;
    DialogArgument(int number) : number(number) {}
    DialogArgument(const MessageBoxRequest* request) : message(request) {}
    DialogArgument(const AchievementRecord* record) : achievement(record) {}
    DialogArgument(const RecapSource* source) : recap(source) {}

    int Number() const { return number; }
    const MessageBoxRequest* Message() const { return message; }
    const AchievementRecord* Achievement() const { return achievement; }
    const RecapSource* Recap() const { return recap; }

private:
    int number = 0;
    const MessageBoxRequest* message = nullptr;
    const AchievementRecord* achievement = nullptr;
    const RecapSource* recap = nullptr;
};
