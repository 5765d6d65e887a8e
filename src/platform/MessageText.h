// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Text of a message box: decoding to characters and wrapping into lines. Internal to the platform layer.

#include <functional>
#include <string>
#include <vector>

namespace platform {

// UTF-8 when the bytes are valid UTF-8, otherwise Latin-1 (the game's data files are Latin-1).
std::u32string DecodeMessageText(const std::string& bytes);

// Splits at line breaks, then wraps at spaces so that no line is wider than maxWidth as measured;
// a word wider than a line is cut. At most maxLines lines: the last one kept then ends in "...".
std::vector<std::u32string> WrapMessageText(
    const std::u32string& text, int maxWidth, int maxLines, const std::function<int(const std::u32string&)>& measure);

}  // namespace platform
