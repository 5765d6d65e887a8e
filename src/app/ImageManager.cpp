// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/ImageManager.h"

#include "app/EngineGlobals.h"
#include "app/HeldTexture.h"
#include "app/PictureHeader.h"
#include "platform/Platform.h"

#include <irrlicht.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Size of the picture itself: the null driver hands out 0 x 0 stand-in textures, so ask the decoder.
void PictureSize(irr::video::ITexture* texture, const std::string& file, int& width, int& height) {
    irr::core::dimension2du size = TextureSize(texture);
    if (size.Width == 0 && size.Height == 0 && gDriver) {
        if (irr::video::IImage* image = gDriver->createImageFromFile(file.c_str())) {
            size = image->getDimension();
            image->drop();
        }
    }
    width = static_cast<int>(size.Width);
    height = static_cast<int>(size.Height);
}

// A picture file that cannot hold a transparent texel: a JPEG, or a grey or RGB PNG without a
// transparency chunk. Told from the file's first bytes; the file is left at its start.
bool FileIsOpaque(irr::io::IReadFile& read) {
    unsigned char head[1024];
    const irr::s32 got = read.read(head, sizeof head);
    read.seek(0);
    if (got >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return true;
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (got < 33 || std::memcmp(head, kPng, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    const unsigned char colourType = head[25];
    if (colourType != 0 && colourType != 2) return false;
    // A transparency chunk comes before the first picture data: look that far.
    for (irr::s32 at = 33; at + 8 <= got;) {
        const uint32_t length =
            uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 | head[at + 3];
        if (std::memcmp(head + at + 4, "tRNS", 4) == 0) return false;
        if (std::memcmp(head + at + 4, "IDAT", 4) == 0) return true;
        if (length > static_cast<uint32_t>(got)) return false;
        at += static_cast<irr::s32>(length) + 12;
    }
    return false;
}

// Through the file system, so a picture in the pack archive wins over a loose file of the same name
// (the driver's own lookup by name would prefer the disk).
// Pictures that get a colour key are changed by the engine after loading: they keep the engine's copy.
// The header is read first: the engine's decoders trust the size it claims, and its own lookup tries
// every other reader on a picture its reader refused. problem: why there is no texture ("Image not
// found" when the file is missing).
irr::video::ITexture* LoadTexture(const std::string& file, bool& opaque, bool keyed, std::string& problem) {
    opaque = false;
    problem = "Image not found : " + file;
    if (!gDevice) return gDriver->getTexture(file.c_str());
    irr::io::IReadFile* read = gDevice->getFileSystem()->createAndOpenFile(file.c_str());
    if (!read) return nullptr;
    int width = 0, height = 0;
    const PictureCheck check = CheckPictureHeader(read, width, height);
    irr::video::ITexture* texture = nullptr;
    if (check == PictureCheck::kTooLarge) {
        problem = "Image too large (" + std::to_string(width) + " x " + std::to_string(height) + ", at most " +
            std::to_string(kMaxPictureSide) + ") : " + file;
    } else if (check == PictureCheck::kFine) {
        opaque = FileIsOpaque(*read);
        texture = keyed ? nullptr : LoadHeldTexture(*read);
        if (!texture) texture = gDriver->findTexture(read->getFileName());
        if (!texture) {
            read->seek(0);
            if (irr::video::IImage* image = DecodeCheckedPicture(read)) {
                texture = gDriver->addTexture(read->getFileName(), image);
                image->drop();
            }
        }
    }
    if (!texture && check != PictureCheck::kTooLarge) problem = "Image unreadable : " + file;
    read->drop();
    return texture;
}

}  // namespace

ImageManager::~ImageManager() { ClearImages(); }

void ImageManager::ReleaseTexture(irr::video::ITexture* texture) {
    if (!texture || !gDriver) return;
    for (const auto& [name, entry] : entries)
        if (entry.texture == texture) return;  // still shown under another name
    gDriver->removeTexture(texture);
    ++generation;
}

void ImageManager::RegisterImage(
    const std::string& file, const std::string& name, int colourKey, std::vector<std::string>* problems) {
    if (!gDriver) return;
    auto found = entries.find(name);
    bool opaque = false;
    std::string problem;
    irr::video::ITexture* texture = LoadTexture(file, opaque, colourKey != -1 && colourKey != -2, problem);
    if (texture) ++generation;
    opaque = opaque && (colourKey == -1 || colourKey == -2);
    if (found != entries.end()) {
        if (!texture) return;  // replacing from a missing file keeps the old picture, silently
        irr::video::ITexture* old = found->second.texture;
        found->second.texture = texture;
        found->second.opaque = opaque;
        // Registered now: a declared picture still waiting would otherwise load over it when selected.
        found->second.deferred = false;
        found->second.file.clear();
        PictureSize(texture, file, found->second.width, found->second.height);
        if (old != texture) ReleaseTexture(old);
        current = &found->second;
    } else {
        if (!texture) {
            if (problems) problems->push_back(problem);
            else platform::ShowMessage(problem, "Alert", false);
            return;
        }
        ImageEntry entry;
        entry.texture = texture;
        entry.opaque = opaque;
        PictureSize(texture, file, entry.width, entry.height);
        current = &(entries[name] = entry);
    }
    if (colourKey != -1 && colourKey != -2)
        gDriver->makeColorKeyTexture(texture, irr::video::SColor(static_cast<irr::u32>(colourKey)));
}

void ImageManager::DeclareImage(const std::string& file, const std::string& name, int colourKey) {
    if (!gDriver) return;
    auto found = entries.find(name);
    if (found != entries.end() && !found->second.deferred) {
        RegisterImage(file, name, colourKey);
        // Still declared: it can be let go and had again from its new file.
        if (auto replaced = entries.find(name); replaced != entries.end() && replaced->second.texture) {
            replaced->second.file = file;
            replaced->second.colourKey = colourKey;
        }
        return;
    }
    ImageEntry entry;
    entry.deferred = true;
    entry.file = file;
    entry.colourKey = colourKey;
    current = &(entries[name] = entry);
}

bool ImageManager::LoadDeferred(ImageEntry& entry) {
    if (!gDriver) return false;
    bool opaque = false;
    std::string problem;
    irr::video::ITexture* texture =
        LoadTexture(entry.file, opaque, entry.colourKey != -1 && entry.colourKey != -2, problem);
    if (!texture) {
        platform::ShowMessage(problem, "Alert", false);
        return false;
    }
    ++generation;
    entry.deferred = false;
    entry.texture = texture;
    entry.opaque = opaque && (entry.colourKey == -1 || entry.colourKey == -2);
    PictureSize(texture, entry.file, entry.width, entry.height);
    if (entry.colourKey != -1 && entry.colourKey != -2)
        gDriver->makeColorKeyTexture(texture, irr::video::SColor(static_cast<irr::u32>(entry.colourKey)));
    return true;
}

const ImageEntry* ImageManager::SelectImage(const std::string& name) {
    auto found = entries.find(name);
    if (found != entries.end() && found->second.deferred && !LoadDeferred(found->second)) {
        entries.erase(found);  // as a registration from a missing file: the name stays free
        found = entries.end();
    }
    current = found == entries.end() ? nullptr : &found->second;
    return current;
}

void ImageManager::RemoveImage(const std::string& name) {
    auto found = entries.find(name);
    if (found == entries.end()) return;
    irr::video::ITexture* texture = found->second.texture;
    entries.erase(found);
    ReleaseTexture(texture);
    current = entries.empty() ? nullptr : &entries.begin()->second;
}

void ImageManager::ClearImages() {
    while (!entries.empty()) {
        irr::video::ITexture* texture = entries.begin()->second.texture;
        entries.erase(entries.begin());
        ReleaseTexture(texture);
    }
    current = nullptr;
}

int ImageManager::ReleaseDeclared() {
    std::vector<irr::video::ITexture*> released;
    int names = 0;
    for (auto& [name, entry] : entries) {
        if (entry.file.empty() || entry.deferred || !entry.texture) continue;
        ++names;
        released.push_back(entry.texture);
        entry.texture = nullptr;
        entry.deferred = true;
    }
    if (current && current->deferred) current = nullptr;
    std::sort(released.begin(), released.end());
    released.erase(std::unique(released.begin(), released.end()), released.end());
    for (irr::video::ITexture* texture : released) ReleaseTexture(texture);
    return names;
}

size_t ImageManager::TextureBytes() const {
    std::vector<const ImageEntry*> held;
    for (const auto& [name, entry] : entries)
        if (entry.texture) held.push_back(&entry);
    std::sort(
        held.begin(), held.end(), [](const ImageEntry* a, const ImageEntry* b) { return a->texture < b->texture; });
    size_t bytes = 0;
    for (size_t i = 0; i < held.size(); ++i)
        if (i == 0 || held[i]->texture != held[i - 1]->texture)
            bytes += static_cast<size_t>(held[i]->width) * static_cast<size_t>(held[i]->height) * 4;
    return bytes;
}
