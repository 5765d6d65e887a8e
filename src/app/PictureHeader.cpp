// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/PictureHeader.h"

#include "app/EngineGlobals.h"

#include <irrlicht.h>

#include <cstring>
#include <vector>

namespace {

unsigned BigEndian16(const unsigned char* p) { return static_cast<unsigned>(p[0]) << 8 | p[1]; }
unsigned long BigEndian32(const unsigned char* p) {
    return static_cast<unsigned long>(p[0]) << 24 | static_cast<unsigned long>(p[1]) << 16 |
        static_cast<unsigned long>(p[2]) << 8 | p[3];
}

PictureCheck Judge(unsigned long width, unsigned long height, int& w, int& h) {
    if (width == 0 || height == 0) return PictureCheck::kUnreadable;
    if (width > static_cast<unsigned long>(kMaxPictureSide) || height > static_cast<unsigned long>(kMaxPictureSide)) {
        w = width > 0x7FFFFFFFul ? 0x7FFFFFFF : static_cast<int>(width);
        h = height > 0x7FFFFFFFul ? 0x7FFFFFFF : static_cast<int>(height);
        return PictureCheck::kTooLarge;
    }
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return PictureCheck::kFine;
}

// PNG: the signature, then the IHDR chunk first.
PictureCheck Png(const unsigned char* b, size_t n, int& w, int& h) {
    if (n < 24 || std::memcmp(b + 12, "IHDR", 4) != 0) return PictureCheck::kUnreadable;
    return Judge(BigEndian32(b + 16), BigEndian32(b + 20), w, h);
}

// JPEG: every marker segment must lie inside the file, through the scans up to the end-of-image marker.
// The engine hands the decoder the file as one buffer and neither stops it at the end (a truncated
// picture made it wait for more data for ever) nor checks a segment's length against what is left.
PictureCheck Jpeg(const unsigned char* b, size_t n, int& w, int& h) {
    size_t at = 2;
    bool inScan = false;
    bool haveFrame = false;
    unsigned long width = 0, height = 0;
    while (at < n) {
        if (inScan) {
            // Entropy-coded data: a 0xFF is followed by a stuffed zero, a restart marker or a real marker.
            if (b[at] != 0xFF) {
                ++at;
                continue;
            }
            if (at + 1 >= n) return PictureCheck::kUnreadable;
            const unsigned char next = b[at + 1];
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7) || next == 0xFF) {
                at += next == 0xFF ? 1 : 2;
                continue;
            }
            inScan = false;
        }
        if (at + 2 > n || b[at] != 0xFF) return PictureCheck::kUnreadable;
        const unsigned char marker = b[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9) {
            if (!haveFrame) return PictureCheck::kUnreadable;
            return Judge(width, height, w, h);
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        if (at + 4 > n) return PictureCheck::kUnreadable;
        const unsigned length = BigEndian16(b + at + 2);
        if (length < 2 || at + 2 + length > n) return PictureCheck::kUnreadable;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 8 || haveFrame) return PictureCheck::kUnreadable;
            const unsigned components = b[at + 9];
            if (components == 0 || length != 8 + 3 * components) return PictureCheck::kUnreadable;
            height = BigEndian16(b + at + 5);
            width = BigEndian16(b + at + 7);
            haveFrame = true;
        }
        if (marker == 0xDA) {
            if (!haveFrame) return PictureCheck::kUnreadable;
            inScan = true;
        }
        at += 2 + length;
    }
    return PictureCheck::kUnreadable;  // no end-of-image marker: cut off
}

}  // namespace

PictureCheck CheckPictureHeader(const unsigned char* bytes, size_t size, int& width, int& height) {
    width = height = 0;
    static const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!bytes) return PictureCheck::kUnreadable;
    if (size >= 8 && std::memcmp(bytes, kPngSignature, 8) == 0) return Png(bytes, size, width, height);
    if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return Jpeg(bytes, size, width, height);
    return PictureCheck::kUnreadable;
}

PictureCheck CheckPictureHeader(irr::io::IReadFile* file, int& width, int& height) {
    width = height = 0;
    if (!file) return PictureCheck::kUnreadable;
    // A JPEG is walked to its end marker, so the whole file is read (the decoder reads it whole too).
    constexpr long kLargestPictureFile = 64L * 1024 * 1024;
    const long size = file->getSize();
    if (size > kLargestPictureFile) return PictureCheck::kUnreadable;
    const long wanted = size < 0 ? 0 : size;
    std::vector<unsigned char> head(static_cast<size_t>(wanted));
    file->seek(0);
    const irr::s32 got = wanted > 0 ? file->read(head.data(), static_cast<irr::u32>(wanted)) : 0;
    file->seek(0);
    if (got <= 0) return PictureCheck::kUnreadable;
    return CheckPictureHeader(head.data(), static_cast<size_t>(got), width, height);
}

irr::video::IImage* DecodeCheckedPicture(irr::io::IReadFile* file) {
    if (!file || !gDriver) return nullptr;
    unsigned char first = 0;
    file->seek(0);
    if (file->read(&first, 1) != 1) return nullptr;
    const irr::io::path formatName = first == 0x89 ? "picture.png" : "picture.jpg";
    // The last reader added first, as the engine's own lookup goes: one the game adds wins over the engine's.
    for (irr::u32 i = gDriver->getImageLoaderCount(); i-- > 0;) {
        irr::video::IImageLoader* loader = gDriver->getImageLoader(i);
        if (!loader || !loader->isALoadableFileExtension(formatName)) continue;
        file->seek(0);
        irr::video::IImage* image = loader->loadImage(file);
        file->seek(0);
        return image;
    }
    return nullptr;
}
