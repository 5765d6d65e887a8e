// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Writes scene files: images, sprites, elements and levels of placed level elements with behaviors,
// in the order the game's loader needs (images before the sprites using them, sprites before elements,
// and in each level element its placement before its behaviors).

#include <map>
#include <string>
#include <utility>
#include <vector>

// Half extents of a rectangle centred on the element's origin, so a 40 x 20 box is {20, 10}.
struct ShapeBox {
    double halfWidth = 0, halfHeight = 0;  // 0: no shape
};

// Settings for ParticleElement; source is the name of the element to emit and has no default, so
// the caller must fill it.
struct ParticleSettings {
    std::string source;
    double directionX = 0, directionY = 1;
    double lifetime = 100, emitterDelay = 100, particleSize = 0.1, emitterAngle = 0;
    double boxX = 10, boxY = 0, gravityX = 0, gravityY = 0;
    double sizeVariation = 0, rotationVariation = 0;
};

struct Behavior {
    std::string type;
    // A list and not a map, because the order of parameters is kept and a name may occur more than
    // once.
    std::vector<std::pair<std::string, std::string>> params;
    Behavior& Param(const std::string& name, const std::string& value) {
        params.emplace_back(name, value);
        return *this;
    }
    Behavior& Param(const std::string& name, double value);
};

struct LevelElement {
    std::string name;
    std::string source;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotationDegrees = 0;
    int layer = 0;
    int blitMode = 0;  // 0: the element's own
    bool hasColor = false;
    int a = 255, r = 255, g = 255, b = 255;
    std::string parent;
    int dynType = 0;  // the loader's default: a static body
    // Must be set along with dynType, or the type is not written.
    bool writeDynType = false;
    bool flipX = false;
    std::vector<Behavior> behaviors;

    LevelElement& At(double px, double py) {
        x = px;
        y = py;
        return *this;
    }
    LevelElement& Layer(int l) {
        layer = l;
        return *this;
    }
    LevelElement& Scale(double s) {
        scaleX = scaleY = s;
        return *this;
    }
    LevelElement& Scale(double sx, double sy) {
        scaleX = sx;
        scaleY = sy;
        return *this;
    }
    LevelElement& Rotate(double degrees) {
        rotationDegrees = degrees;
        return *this;
    }
    LevelElement& Parent(const std::string& p) {
        parent = p;
        return *this;
    }
    LevelElement& Additive() {
        blitMode = 2;
        return *this;
    }
    LevelElement& Color(int ca, int cr, int cg, int cb) {
        hasColor = true;
        a = ca;
        r = cr;
        g = cg;
        b = cb;
        return *this;
    }
    // Decorations take no body: they are never hit-tested.
    LevelElement& NoBody() {
        dynType = -1;
        writeDynType = true;
        return *this;
    }
    LevelElement& Flip() {
        flipX = true;
        return *this;
    }
    Behavior& Add(const std::string& type) {
        behaviors.push_back({type, {}});
        return behaviors.back();
    }
};

struct Level {
    std::string name;
    std::vector<LevelElement> elements;
    // Finish the chain on the returned element before adding another, since growth of the vector
    // may move it. Names are not checked for duplicates.
    LevelElement& Add(const std::string& elementName, const std::string& source) {
        elements.push_back({});
        elements.back().name = elementName;
        elements.back().source = source;
        return elements.back();
    }
    const LevelElement* Find(const std::string& elementName) const;
};

class SceneFile {
public:
    // The name becomes the outermost tag, both opening and closing, so it must be a valid tag
    // name.
    explicit SceneFile(std::string rootName = "scene") : rootName(std::move(rootName)) {}

    void Image(const std::string& name, const std::string& file);
    void Sprite(const std::string& name, const std::string& image, int x, int y, int w, int h);
    void ImageElement(const std::string& name, const std::string& sprite, ShapeBox box = {}, int blitMode = 1);
    void PolygonElement(
        const std::string& name, const std::string& sprite, const std::vector<std::pair<double, double>>& vertices);
    void AnimElement(
        const std::string& name, const std::vector<std::string>& frames, double speed, int type, int blitMode = 1);
    void ParticleElement(const std::string& name, const ParticleSettings& settings);
    void FontElement(const std::string& name, const std::string& image, int spacing);
    Level& AddLevel(const std::string& name);

    bool HasImage(const std::string& name) const { return images.count(name) != 0; }
    bool HasSprite(const std::string& name) const { return sprites.count(name) != 0; }
    bool HasElement(const std::string& name) const { return elementNames.count(name) != 0; }
    // Size of a sprite in pixels (0 x 0 when unknown).
    std::pair<int, int> SpriteSize(const std::string& name) const;
    const std::vector<Level>& Levels() const { return levels; }

    std::string Text() const;

private:
    std::string rootName;
    std::vector<std::pair<std::string, std::string>> imageOrder;
    std::map<std::string, std::string> images;
    struct SpriteEntry {
        std::string image;
        int x, y, w, h;
    };
    std::vector<std::string> spriteOrder;
    std::map<std::string, SpriteEntry> sprites;
    // Finished XML, one entry per element, in the order of the calls.
    std::vector<std::string> elementTexts;
    std::map<std::string, int> elementNames;
    std::vector<Level> levels;
};

std::string Number(double value);
// Text for XML character data; the game's reader mishandles entities, so the generator refuses them.
bool IsPlainXmlText(const std::string& text);
