// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "platform/MessageText.h"

namespace platform {

namespace {

// Length of the UTF-8 sequence starting at i and its code point; 0 when it is not valid UTF-8.
size_t Utf8Sequence(const std::string& bytes, size_t i, char32_t& codePoint) {
    unsigned char lead = static_cast<unsigned char>(bytes[i]);
    // The high bits of the lead byte give the length: 0xC3 starts with 110, so 2. A continuation
    // byte such as 0x80 cannot lead and gives 0.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the string is invalid, and this test keeps the loop below
    // inside the string.
    if (length == 0 || i + length > bytes.size()) return 0;
    if (length == 1) {
        codePoint = lead;
        return 1;
    }
    // The shift leaves the lead byte's payload bits: for C3 A9 that is 0x03, and the next byte
    // makes it (0x03 << 6) | 0x29 = 0xE9.
    char32_t value = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        unsigned char next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        value = (value << 6) | (next & 0x3F);
    }
    // Indexed by length: a smaller value was encoded with more bytes than it needs, so C0 80 is
    // refused. Surrogates are refused too.
    static const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    codePoint = value;
    return length;
}

}  // namespace

std::u32string DecodeMessageText(const std::string& bytes) {
    std::u32string decoded;
    for (size_t i = 0; i < bytes.size();) {
        char32_t codePoint = 0;
        size_t length = Utf8Sequence(bytes, i, codePoint);
        // One bad sequence turns the whole string into Latin-1, so what was decoded so far is
        // dropped and every byte becomes one character.
        if (length == 0) {
            decoded.clear();
            for (unsigned char c : bytes) decoded.push_back(c);
            return decoded;
        }
        decoded.push_back(codePoint);
        i += length;
    }
    return decoded;
}

std::vector<std::u32string> WrapMessageText(
    const std::u32string& text, int maxWidth, int maxLines, const std::function<int(const std::u32string&)>& measure) {
    std::vector<std::u32string> lines;
    if (maxLines < 1) maxLines = 1;
    bool truncated = false;
    std::u32string line;

    // Only a line beyond the limit sets truncated; that line is not stored, and the loops below
    // then stop.
    auto finishLine = [&]() {
        if (static_cast<int>(lines.size()) >= maxLines) {
            truncated = true;
            return;
        }
        lines.push_back(line);
        line.clear();
    };
    auto addWord = [&](const std::u32string& word) {
        // Words are joined by one space, so runs of spaces and tabs shrink to one.
        std::u32string candidate = line.empty() ? word : line + U" " + word;
        if (line.empty() || measure(candidate) <= maxWidth) {
            line = candidate;
        } else {
            finishLine();
            line = word;
        }
        // Cut what does not fit on a line of its own.
        while (!truncated && line.size() > 1 && measure(line) > maxWidth) {
            // At least one character is taken each time, so the cutting ends even when a single
            // glyph is wider than maxWidth.
            size_t fits = 1;
            while (fits + 1 < line.size() && measure(line.substr(0, fits + 1)) <= maxWidth) ++fits;
            std::u32string rest = line.substr(fits);
            line.resize(fits);
            finishLine();
            line = rest;
        }
    };

    size_t start = 0;
    // With <= an empty text still passes once and gives one empty line.
    while (start <= text.size() && !truncated) {
        size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.size();
        std::u32string paragraph = text.substr(start, end - start);
        std::u32string word;
        for (char32_t c : paragraph) {
            if (c == U'\r') continue;
            if (c == U' ' || c == U'\t') {
                if (!word.empty()) addWord(word);
                word.clear();
                if (truncated) break;
            } else {
                // Other control characters become a space inside the word, where the line is not
                // broken.
                word.push_back(c < 0x20 ? U' ' : c);
            }
        }
        if (!truncated && !word.empty()) addWord(word);
        if (!truncated) finishLine();
        start = end + 1;
    }
    // A final line break adds no empty line.
    if (!truncated && lines.size() > 1 && lines.back().empty() && !text.empty() && text.back() == U'\n')
        lines.pop_back();

    if (truncated && !lines.empty()) {
        // Characters are dropped until the dots fit; at worst the line is the dots alone.
        std::u32string& last = lines.back();
        while (!last.empty() && measure(last + U"...") > maxWidth) last.pop_back();
        last += U"...";
    }
    return lines;
}

}  // namespace platform
