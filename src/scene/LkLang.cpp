// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkLang.h"

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed sequence at text[i] (1 to 4) and its character; 0 when there is none.
size_t SequenceAt(const std::string& text, size_t i, char32_t& character) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
        character = c;
        return 1;
    }
    size_t length = 0;
    char32_t value = 0, least = 0;
    if ((c & 0xE0) == 0xC0) length = 2, value = c & 0x1F, least = 0x80;
    else if ((c & 0xF0) == 0xE0) length = 3, value = c & 0x0F, least = 0x800;
    else if ((c & 0xF8) == 0xF0) length = 4, value = c & 0x07, least = 0x10000;
    else return 0;
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        if (!IsContinuation(next)) return 0;
        value = (value << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are no characters.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    character = value;
    return length;
}

}  // namespace

std::wstring DecodeUtf8(const std::string& text, size_t maxLength) {
    std::wstring wide;
    wide.reserve(text.size());
    for (size_t i = 0; i < text.size() && wide.size() < maxLength;) {
        char32_t character = 0;
        const size_t length = SequenceAt(text, i, character);
        if (length == 0) {
            wide += static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
            ++i;
        } else {
            wide += static_cast<wchar_t>(character);
            i += length;
        }
    }
    return wide;
}

std::string EncodeUtf8(const std::wstring& text) {
    std::string out;
    for (const wchar_t w : text) {
        const auto c = static_cast<char32_t>(w);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

size_t Utf8PrefixLength(const char* text, size_t length, size_t bytes) {
    if (length <= bytes) return length;
    size_t cut = bytes;
    // Step back over continuation bytes to the start of the character that does not fit.
    while (cut > 0 && IsContinuation(static_cast<unsigned char>(text[cut]))) --cut;
    return cut;
}

void LkLang::SetText(const std::string& text) {
    narrowText = text;
    wideText = DecodeUtf8(text, kMaxWideLength);
}
