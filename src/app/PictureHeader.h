// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The size a picture file claims, read from its header before any decoder sees it: the engine's
// decoders allocate what the header claims and trust the rest of the file. Only the picture formats
// the game's data uses are read (PNG and JPEG, told by their content, not their name).

#include <cstddef>

namespace irr::io {
class IReadFile;
}
namespace irr::video {
class IImage;
}

// The largest side a texture may have.
constexpr int kMaxPictureSide = 8192;

enum class PictureCheck { kFine, kUnreadable, kTooLarge };

// Reads the picture's size from its header (the file is left at its start). kUnreadable when it is
// neither PNG nor JPEG, the header is damaged, or a JPEG's segments run past its end or it has no end
// marker (the engine's JPEG reader waits for ever on a cut-off file); kTooLarge when a side is beyond
// kMaxPictureSide.
PictureCheck CheckPictureHeader(irr::io::IReadFile* file, int& width, int& height);
// The same over bytes in memory.
PictureCheck CheckPictureHeader(const unsigned char* bytes, size_t size, int& width, int& height);

// Decodes a picture CheckPictureHeader found fine with the engine's reader for its format only. The
// engine's own lookup tries every other reader on a picture its reader refused, and some of them read
// past the end of a small file. Null when the picture cannot be decoded.
irr::video::IImage* DecodeCheckedPicture(irr::io::IReadFile* file);
