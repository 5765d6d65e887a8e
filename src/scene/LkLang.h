// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// One text the player reads, filed under its code: the bytes as read from the language file and the
// same text widened byte by byte (the file is written in ISO 8859-1).

#include "scene/ManagedObject.h"

#include <string>

class LkLang : public CManagedObjectBase {
public:
    static constexpr size_t kMaxWideLength = 498;

    explicit LkLang(const char* code = nullptr) : CManagedObjectBase(code) {}
    const char* GetTypeName() const override { return "LkLang"; }

    // Stores the narrow text and its widened copy (cut to kMaxWideLength characters).
    void SetText(const std::string& text);
    const std::wstring& WideText() const { return wideText; }
    const std::string& NarrowText() const { return narrowText; }

private:
    std::wstring wideText;
    std::string narrowText;
};
