// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The one table from image name to engine texture. Entries whose files resolve to the same engine
// texture share it; a texture is released from the engine only when no entry refers to it any more.

#include "app/EngineGlobals.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace irr::video {
class ITexture;
}

struct ImageEntry {
    irr::video::ITexture* texture = nullptr;
    int width = 0;  // picture size in pixels at load time
    int height = 0;
    bool opaque = false;  // the picture has no transparent texel (a file without alpha, no colour key)
    // A declared image is loaded when it is first selected.
    bool deferred = false;
    std::string file;  // a declared image's file (empty for a registered one)
    int colourKey = -1;
};

class ImageManager {
public:
    ImageManager() = default;
    ~ImageManager();
    ImageManager(const ImageManager&) = delete;
    ImageManager& operator=(const ImageManager&) = delete;

    // Registers or replaces an image. colourKey: ARGB whose texels become transparent; -1 or -2: none.
    // A picture that cannot be had on first registration is reported: into `problems` (one line each,
    // for the caller to show together) when given, else in a message box of its own.
    void RegisterImage(
        const std::string& file, const std::string& name, int colourKey, std::vector<std::string>* problems = nullptr);
    // Like RegisterImage, but the picture is loaded when it is first selected (a missing file is
    // reported then, and the name is dropped). For pictures a run may never show, such as the dialogs'.
    // A name whose picture is loaded already is registered at once.
    void DeclareImage(const std::string& file, const std::string& name, int colourKey);
    // Looks the name up and makes the result current (none if absent); loads a declared picture.
    const ImageEntry* SelectImage(const std::string& name);
    void RemoveImage(const std::string& name);
    void ClearImages();
    // Declared pictures that were loaded go back to waiting for their next selection, and their
    // textures are released unless a registered name still shows them. The dialogs' pictures are
    // declared: released when no dialog shows, they cost memory only while one does. Returns how many
    // names let their picture go.
    int ReleaseDeclared();
    // Bytes of the distinct textures held now, at 4 bytes a texel of the pictures' sizes.
    size_t TextureBytes() const;

    const ImageEntry* Current() const { return current; }
    size_t Count() const { return entries.size(); }
    bool IsRegistered(const std::string& name) const { return entries.count(name) != 0; }
    // Counts the pictures loaded or released: a frame drawn from the same texture addresses may
    // show other pictures once it changed.
    uint64_t Generation() const { return generation; }

private:
    void ReleaseTexture(irr::video::ITexture* texture);
    bool LoadDeferred(ImageEntry& entry);

    std::map<std::string, ImageEntry> entries;  // kept in name order
    const ImageEntry* current = nullptr;
    uint64_t generation = 0;
};
