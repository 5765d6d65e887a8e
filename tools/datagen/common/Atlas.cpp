// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "common/Atlas.h"

#include "common/DataTree.h"
#include "common/SceneFile.h"

#include <algorithm>
#include <cstdio>

// Gathers named pictures and packs them onto one texture, which Write draws, encodes and declares
// in a scene. Adding a name again replaces its picture, and the reference returned here stays good
// until then, so callers can paint into it before Write. Rectangles exist only once Write has
// placed the pictures; Rect throws for a name without one. Pinned pictures skip the packing and
// keep their own coordinates.
Picture& Atlas::Add(const std::string& name, int w, int h) {
    auto& slot = pictures[name];
    slot = std::make_unique<Picture>(w, h);
    return *slot;
}

void Atlas::Add(const std::string& name, Picture&& picture) {
    pictures[name] = std::make_unique<Picture>(std::move(picture));
}

// The size is read before the picture is moved from. The name goes into both maps: Write draws it
// like the others but leaves it out of the shelves.
void Atlas::Pin(const std::string& name, Picture&& picture, int x, int y) {
    pinned[name] = {x, y, picture.Width(), picture.Height()};
    pictures[name] = std::make_unique<Picture>(std::move(picture));
}

// Repeats each picture's edge pixels into its padding: smooth filtering at a sprite's border then
// blends the sprite with itself, not with the transparent neighbourhood, so pieces that meet (the
// speech bubble's parts) show no seam.
void Atlas::Extrude(Picture& texture) const {
    uint32_t* px = texture.Pixels();
    const int W = texture.Width(), H = texture.Height();
    for (const auto& [name, r] : rects) {
        // With padding 2, a picture 10 wide at x 2 has column 2 copied to 1 and 0, and column 11
        // to 12 and 13.
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int k = 1; k <= padding; ++k) {
                if (r.x - k >= 0) px[y * W + r.x - k] = px[y * W + r.x];
                if (r.x + r.width - 1 + k < W) px[y * W + r.x + r.width - 1 + k] = px[y * W + r.x + r.width - 1];
            }
        // Runs after the sides and spans their padding too, so the corners are filled from pixels
        // already repeated there.
        for (int x = std::max(0, r.x - padding); x < std::min(W, r.x + r.width + padding); ++x)
            for (int k = 1; k <= padding; ++k) {
                if (r.y - k >= 0) px[(r.y - k) * W + x] = px[r.y * W + x];
                if (r.y + r.height - 1 + k < H) px[(r.y + r.height - 1 + k) * W + x] = px[(r.y + r.height - 1) * W + x];
            }
    }
    texture.MarkDirty();
}

bool Atlas::Write(DataTree& tree, const std::string& file, SceneFile& scene, const std::string& imageName) {
    std::vector<std::string> order;
    for (const auto& [name, picture] : pictures)
        if (!pinned.count(name)) order.push_back(name);
    // The map yields names in order and the stable sort keeps that order among equal heights, so
    // the same pictures always get the same layout.
    std::stable_sort(order.begin(), order.end(),
        [&](const std::string& a, const std::string& b) { return pictures[a]->Height() > pictures[b]->Height(); });
    int x = 0, y = 0, shelf = 0;
    for (const std::string& name : order) {
        const Picture& p = *pictures[name];
        const int w = p.Width() + 2 * padding, h = p.Height() + 2 * padding;
        if (w > width) {
            std::fprintf(
                stderr, "datagen: %s (%d px) is wider than its atlas %s\n", name.c_str(), p.Width(), file.c_str());
            return false;
        }
        // In a 1024 atlas with padding 2, two pictures 500 x 100 take 504 each; a third would end
        // at 1512, so it starts a shelf at y 104.
        if (x + w > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        rects[name] = {x + padding, y + padding, p.Width(), p.Height()};
        x += w;
        shelf = std::max(shelf, h);
    }
    packedHeight = y + shelf;
    int pinnedBottom = 0;
    for (const auto& [name, r] : pinned) {
        if (r.y < packedHeight || r.x + r.width > width) {
            std::fprintf(stderr, "datagen: %s is pinned where packed pictures lie in %s\n", name.c_str(), file.c_str());
            return false;
        }
        rects[name] = r;
        order.push_back(name);
        pinnedBottom = std::max(pinnedBottom, r.y + r.height);
    }
    // Rounded up to a multiple of four, so 105 becomes 108; an empty atlas still gets 4 rows.
    const int height = (std::max(packedHeight, pinnedBottom) + 3) & ~3;
    Picture texture(width, std::max(height, 4));
    for (const std::string& name : order) {
        const AtlasRect& r = rects[name];
        texture.Paste(*pictures[name], r.x, r.y);
    }
    // Needs every picture pasted first, since it copies edge pixels out of the texture itself.
    Extrude(texture);
    scene.Image(imageName, file);
    for (const std::string& name : order) {
        const AtlasRect& r = rects[name];
        scene.Sprite(name, imageName, r.x, r.y, r.width, r.height);
    }
    return tree.Write(file, texture.EncodePng());
}
