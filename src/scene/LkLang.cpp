// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkLang.h"

void LkLang::SetText(const std::string& text) {
    narrowText = text;
    const size_t length = text.size() < kMaxWideLength ? text.size() : kMaxWideLength;
    wideText.resize(length);
    for (size_t i = 0; i < length; ++i) wideText[i] = static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
}
