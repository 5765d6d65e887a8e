// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The engine's XML reader walks its text without looking for the end in several places: a tag, a
// comment or a declaration left open at the end of a file, an attribute without a quoted value, or a
// "<!...>" too short to be a comment sends it past its buffer. A damaged data file must not take the
// game down, so every file is checked with the reader's own steps, bounded, before the reader sees it.

#include <cstddef>

// True when the engine's reader can walk the whole file safely: 8-bit text (UTF-16 and UTF-32 files are
// refused), every construct closed before the end.
bool XmlReaderCanRead(const char* bytes, size_t size);
