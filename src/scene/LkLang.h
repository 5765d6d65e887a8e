// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// One text the player reads, filed under its code: the bytes as read from the language file (UTF-8)
// and the same text decoded once into wide characters.

#include "scene/ManagedObject.h"

#include <string>

class LkLang : public CManagedObjectBase {
public:
    static constexpr size_t kMaxWideLength = 498;

    explicit LkLang(const char* code = nullptr) : CManagedObjectBase(code) {}
    const char* GetTypeName() const override { return "LkLang"; }

    // Stores the narrow text and its decoded copy (cut to kMaxWideLength characters).
    void SetText(const std::string& text);
    const std::wstring& WideText() const { return wideText; }
    const std::string& NarrowText() const { return narrowText; }

private:
    std::wstring wideText;
    std::string narrowText;
};

// UTF-8 to wide characters. A byte that starts no well-formed sequence stands for itself (ISO 8859-1),
// so that older Latin-1 files and typed bytes still read as they always did.
std::wstring DecodeUtf8(const std::string& text, size_t maxLength = std::string::npos);
// Wide characters to UTF-8.
std::string EncodeUtf8(const std::wstring& text);
// The longest prefix of the UTF-8 text that fits in `bytes` bytes without cutting a character.
size_t Utf8PrefixLength(const char* text, size_t length, size_t bytes);
