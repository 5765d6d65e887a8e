// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/XmlReaderGuard.h"

#include <cstdint>
#include <vector>

namespace {

// The game's files are 8-bit text (an optional UTF-8 mark in front). The engine's 8-bit reader would cut
// a UTF-16 or UTF-32 file down to one byte a character, garbling every text and hiding its structure,
// so such files are refused; `wide` tells the caller.
std::vector<unsigned char> EightBitText(const unsigned char* b, size_t size, bool& wide) {
    wide = (size >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) ||
        (size >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF);
    size_t start = (size >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) ? 3 : 0;
    return std::vector<unsigned char>(b + start, b + size);
}

bool IsWhiteSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

class Walk {
public:
    explicit Walk(const std::vector<unsigned char>& text) : t(text), n(text.size()) {}

    // Steps through the file node by node as the reader does; false where the reader would run off
    // the end of its text.
    bool Run() {
        for (;;) {
            while (p < n && t[p] != '<') ++p;
            if (p >= n) return true;
            ++p;
            if (p >= n) return false;  // a lone '<' at the end is read as an element with no name
            bool ok;
            switch (t[p]) {
            case '/': ok = SkipPast('>'); break;
            case '?': ok = SkipPast('>'); break;
            case '!': ok = (p + 1 < n && t[p + 1] == '[') ? SkipCData() : SkipComment(); break;
            default: ok = SkipOpeningTag(); break;
            }
            if (!ok) return false;
            if (finished) return true;
        }
    }

private:
    bool SkipPast(unsigned char c) {
        while (p < n && t[p] != c) ++p;
        if (p >= n) return false;
        ++p;
        return true;
    }

    // The reader skips "![CDATA[" by count and cuts up to the first "]]>" it meets from there: one that
    // starts inside the skipped part gives it a negative length.
    bool SkipCData() {
        for (int i = 0; i < 8 && p < n; ++i) ++p;
        if (p >= n) {
            finished = true;
            return true;
        }
        const size_t begin = p;
        while (p < n) {
            if (t[p] == '>' && p >= 2 && t[p - 1] == ']' && t[p - 2] == ']') {
                if (p - 2 < begin) return false;
                ++p;
                return true;
            }
            ++p;
        }
        finished = true;
        return true;
    }

    // The reader balances '<' and '>' to find the end, then cuts the text between "<!--" and "-->":
    // too short a body gives it a negative length.
    bool SkipComment() {
        ++p;
        size_t begin = p;
        int depth = 1;
        while (depth) {
            if (p >= n) return false;
            if (t[p] == '>') --depth;
            else if (t[p] == '<') ++depth;
            ++p;
        }
        return p >= begin + 5;
    }

    bool SkipOpeningTag() {
        while (p < n && t[p] != '>' && !IsWhiteSpace(t[p])) ++p;
        if (p >= n) return false;
        while (t[p] != '>') {
            if (IsWhiteSpace(t[p])) {
                ++p;
            } else if (t[p] != '/') {
                while (p < n && !IsWhiteSpace(t[p]) && t[p] != '=') ++p;
                if (p >= n) return false;
                ++p;
                while (p < n && t[p] != '"' && t[p] != '\'') ++p;
                if (p >= n) {
                    finished = true;
                    return true;
                }  // the reader stops: file ends, safely
                unsigned char quote = t[p++];
                while (p < n && t[p] != quote) ++p;
                if (p >= n) {
                    finished = true;
                    return true;
                }
                ++p;
            } else {
                // "/>" or a stray '/': the tag ends here, and the reader steps over the next character
                // too (it keeps zeros after its text, so stepping onto the end is safe).
                p += 2;
                if (p >= n) finished = true;
                return true;
            }
            if (p >= n) return false;
        }
        ++p;
        return true;
    }

    const std::vector<unsigned char>& t;
    size_t n;
    size_t p = 0;
    bool finished = false;
};

}  // namespace

bool XmlReaderCanRead(const char* bytes, size_t size) {
    if (!bytes) return false;
    bool wide = false;
    std::vector<unsigned char> units = EightBitText(reinterpret_cast<const unsigned char*>(bytes), size, wide);
    if (wide) return false;
    // A zero inside the text ends some of the reader's loops and not others: no data file has one.
    for (unsigned char c : units)
        if (c == 0) return false;
    return Walk(units).Run();
}
