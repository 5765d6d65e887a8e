// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Records every message box while it lives (nothing is shown in a window).

#include <string>
#include <vector>
#include "platform/Platform.h"

class MessageLog {
public:
    // The recorder holds this object's address, which is why copying is deleted below.
    MessageLog() { platform::SetMessageRecorder(&MessageLog::Record, this); }
    ~MessageLog() { platform::SetMessageRecorder(nullptr, nullptr); }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    const std::vector<platform::MessageRecord>& Messages() const { return messages; }
    bool Contains(const std::string& text, const std::string& caption = "Alert") const {
        for (const auto& m : messages)
            if (m.text == text && m.caption == caption) return true;
        return false;
    }
    // A message holding this text anywhere.
    bool ContainsPart(const std::string& part, const std::string& caption = "Alert") const {
        for (const auto& m : messages)
            if (m.text.find(part) != std::string::npos && m.caption == caption) return true;
        return false;
    }
    // Every message, one a line, for a failure's report.
    std::string Text() const {
        std::string all;
        for (const auto& m : messages) all += m.caption + ": " + m.text + "\n";
        return all;
    }
    void Clear() { messages.clear(); }

private:
    // Static because the recorder is a plain function pointer; self is the pointer passed in the
    // constructor.
    static void Record(const platform::MessageRecord& m, void* self) {
        static_cast<MessageLog*>(self)->messages.push_back(m);
    }
    std::vector<platform::MessageRecord> messages;
};
