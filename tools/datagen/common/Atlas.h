// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Sprite atlas: many small pictures packed onto one texture per screen or theme. Each picture keeps
// its name, which becomes its sprite's name in the scene file.

#include "common/Picture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class SceneFile;
class DataTree;

struct AtlasRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class Atlas {
public:
    // `padding` transparent pixels around each picture keep filtered neighbours from bleeding in.
    explicit Atlas(int width, int padding = 2) : width(width), padding(padding) {}

    Picture& Add(const std::string& name, int w, int h);
    void Add(const std::string& name, Picture&& picture);
    // A picture at a fixed place of the texture (a sprite whose rectangle the game rewrites by number);
    // the packed pictures must end above every pinned one.
    void Pin(const std::string& name, Picture&& picture, int x, int y);
    bool Has(const std::string& name) const { return pictures.count(name) != 0; }
    const AtlasRect& Rect(const std::string& name) const { return rects.at(name); }

    // Packs (tallest first, then by name, in shelves), draws the texture and writes it as `file` in
    // the tree; adds the image and one sprite per picture to the scene. False when writing failed.
    bool Write(DataTree& tree, const std::string& file, SceneFile& scene, const std::string& imageName);
    int PackedHeight() const { return packedHeight; }

private:
    void Extrude(Picture& texture) const;

    int width, padding;
    int packedHeight = 0;
    std::map<std::string, std::unique_ptr<Picture>> pictures;
    std::map<std::string, AtlasRect> rects;
    std::map<std::string, AtlasRect> pinned;
};
