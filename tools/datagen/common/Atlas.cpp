#include "common/Atlas.h"

#include "common/DataTree.h"
#include "common/SceneFile.h"

#include <algorithm>
#include <cstdio>

Picture& Atlas::Add(const std::string& name, int w, int h) {
    auto& slot = pictures[name];
    slot = std::make_unique<Picture>(w, h);
    return *slot;
}

void Atlas::Add(const std::string& name, Picture&& picture) {
    pictures[name] = std::make_unique<Picture>(std::move(picture));
}

bool Atlas::Write(DataTree& tree, const std::string& file, SceneFile& scene, const std::string& imageName) {
    std::vector<std::string> order;
    for (const auto& [name, picture] : pictures) order.push_back(name);
    std::stable_sort(order.begin(), order.end(), [&](const std::string& a, const std::string& b) {
        return pictures[a]->Height() > pictures[b]->Height();
    });
    int x = 0, y = 0, shelf = 0;
    for (const std::string& name : order) {
        const Picture& p = *pictures[name];
        const int w = p.Width() + 2 * padding, h = p.Height() + 2 * padding;
        if (w > width) {
            std::fprintf(stderr, "datagen: %s (%d px) is wider than its atlas %s\n", name.c_str(), p.Width(),
                         file.c_str());
            return false;
        }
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
    const int height = (packedHeight + 3) & ~3;
    Picture texture(width, std::max(height, 4));
    for (const std::string& name : order) {
        const AtlasRect& r = rects[name];
        texture.Paste(*pictures[name], r.x, r.y);
    }
    scene.Image(imageName, file);
    for (const std::string& name : order) {
        const AtlasRect& r = rects[name];
        scene.Sprite(name, imageName, r.x, r.y, r.width, r.height);
    }
    return tree.Write(file, texture.EncodePng());
}
