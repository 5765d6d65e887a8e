// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "common/SceneFile.h"

#include <cmath>
#include <cstdio>

// Builds a scene's XML from pieces registered one at a time. Images and sprites sit in maps beside
// lists of their first-use order, elements become finished text at once, and levels stay as
// structs that callers can go on filling until Text writes them. Text joins the sections in a
// fixed order and changes nothing, so it can be called repeatedly. Names and values go into the
// markup as they are, so callers screen them with IsPlainXmlText first.
std::string Number(double value) {
    // Values within 1e-9 of a whole number are written as integers, so rounding noise such as
    // 2.9999999999 comes out as "3".
    if (std::fabs(value - std::round(value)) < 1e-9) return std::to_string(static_cast<long long>(std::round(value)));
    char text[64];
    // Four decimals are kept and then trimmed: 0.125 becomes "0.1250" and then "0.125". The zero
    // trimming stops at the point, so 9.99999 goes from "10.0000" to "10." and then "10", keeping
    // the zero of the ten.
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

bool IsPlainXmlText(const std::string& text) { return text.find_first_of("&<>") == std::string::npos; }

Behavior& Behavior::Param(const std::string& name, double value) { return Param(name, Number(value)); }

// With duplicate names the first one added wins. The pointer refers into the elements vector, so
// adding another element to the level can invalidate it.
const LevelElement* Level::Find(const std::string& elementName) const {
    for (const LevelElement& e : elements)
        if (e.name == elementName) return &e;
    return nullptr;
}

void SceneFile::Image(const std::string& name, const std::string& file) {
    // A repeated name keeps its first place in the order but takes the new file, because Text
    // looks the file up in the map rather than in this list.
    if (!images.count(name)) imageOrder.emplace_back(name, file);
    images[name] = file;
}

void SceneFile::Sprite(const std::string& name, const std::string& image, int x, int y, int w, int h) {
    // As with images, registering a sprite again replaces its rectangle without moving or
    // repeating it in the output.
    if (!sprites.count(name)) spriteOrder.push_back(name);
    sprites[name] = {image, x, y, w, h};
}

std::pair<int, int> SceneFile::SpriteSize(const std::string& name) const {
    auto it = sprites.find(name);
    if (it == sprites.end()) return {0, 0};
    return {it->second.w, it->second.h};
}

void SceneFile::ImageElement(const std::string& name, const std::string& sprite, ShapeBox box, int blitMode) {
    std::string text = "    <element type=\"image\" name=\"" + name + "\"><sourcesprite>" + sprite + "</sourcesprite>";
    // Mode 1 is the parameter's default and is expressed by leaving the tag out.
    if (blitMode != 1) text += "<blitmode>" + std::to_string(blitMode) + "</blitmode>";
    // Only the half width decides whether a shape is written, so a box with a zero half width
    // gives none whatever its height.
    if (box.halfWidth > 0) {
        const double w = box.halfWidth, h = box.halfHeight;
        // The corners go round the rectangle in order, centred on the origin: half sizes 20 and 10
        // give (-20,-10), (20,-10), (20,10), (-20,10).
        text += "<shape type=\"polygon\"><vertex x=\"" + Number(-w) + "\" y=\"" + Number(-h) + "\"/><vertex x=\"" +
            Number(w) + "\" y=\"" + Number(-h) + "\"/><vertex x=\"" + Number(w) + "\" y=\"" + Number(h) +
            "\"/><vertex x=\"" + Number(-w) + "\" y=\"" + Number(h) + "\"/></shape>";
    }
    text += "</element>\n";
    elementTexts.push_back(text);
    // The stored number records the kind of element: 1 image or polygon, 2 anim, 3 particle, 4
    // font. HasElement looks only at whether the name is present.
    elementNames[name] = 1;
}

void SceneFile::PolygonElement(
    const std::string& name, const std::string& sprite, const std::vector<std::pair<double, double>>& vertices) {
    std::string text = "    <element type=\"image\" name=\"" + name + "\"><sourcesprite>" + sprite +
        "</sourcesprite><shape type=\"polygon\">";
    // Vertices keep the caller's order, which therefore has to follow the outline.
    for (const auto& [x, y] : vertices) text += "<vertex x=\"" + Number(x) + "\" y=\"" + Number(y) + "\"/>";
    text += "</shape></element>\n";
    elementTexts.push_back(text);
    elementNames[name] = 1;
}

void SceneFile::AnimElement(
    const std::string& name, const std::vector<std::string>& frames, double speed, int type, int blitMode) {
    std::string text = "    <element type=\"anim\" name=\"" + name + "\"><sprites>";
    // Frames are written in the order given, and a sprite may appear more than once.
    for (const std::string& f : frames) text += "<sprite>" + f + "</sprite>";
    text += "</sprites><animspeed>" + Number(speed) + "</animspeed><animtype>" + std::to_string(type) + "</animtype>";
    if (blitMode != 1) text += "<blitmode>" + std::to_string(blitMode) + "</blitmode>";
    text += "</element>\n";
    elementTexts.push_back(text);
    elementNames[name] = 2;
}

void SceneFile::ParticleElement(const std::string& name, const ParticleSettings& s) {
    std::string text = "    <element type=\"particle\" name=\"" + name + "\"><sourceelement>" + s.source +
        "</sourceelement><direction x=\"" + Number(s.directionX) + "\" y=\"" + Number(s.directionY) + "\"/><lifetime>" +
        Number(s.lifetime) + "</lifetime><emitterdelay>" + Number(s.emitterDelay) + "</emitterdelay><particlesize>" +
        Number(s.particleSize) + "</particlesize><emitterangle>" + Number(s.emitterAngle) +
        "</emitterangle><emitterbox x=\"" + Number(s.boxX) + "\" y=\"" + Number(s.boxY) + "\"/><emittergravity x=\"" +
        Number(s.gravityX) + "\" y=\"" + Number(s.gravityY) + "\"/><particlesizevariation>" + Number(s.sizeVariation) +
        "</particlesizevariation><particlerotationvariation>" + Number(s.rotationVariation) +
        "</particlerotationvariation></element>\n";
    elementTexts.push_back(text);
    elementNames[name] = 3;
}

void SceneFile::FontElement(const std::string& name, const std::string& image, int spacing) {
    elementTexts.push_back("    <element type=\"font\" name=\"" + name + "\"><sourceimage>" + image +
        "</sourceimage><spacing>" + std::to_string(spacing) + "</spacing></element>\n");
    elementNames[name] = 4;
}

// The reference points into the levels vector, and a later AddLevel can move its contents. Finish
// filling one level before adding the next, or fetch the reference anew.
Level& SceneFile::AddLevel(const std::string& name) {
    levels.push_back({name, {}});
    return levels.back();
}

namespace {

// Writes one placed element, leaving out position, scale, rotation and similar fields while they
// hold their defaults. The layer and source element are written every time.
std::string LevelElementText(const LevelElement& e) {
    std::string t = "        <lvlelement name=\"" + e.name + "\">";
    // One coordinate away from 0 is enough to write both, so (0, 5) gives x="0" y="5".
    if (e.x != 0 || e.y != 0) t += "<pos x=\"" + Number(e.x) + "\" y=\"" + Number(e.y) + "\"/>";
    if (e.scaleX != 1 || e.scaleY != 1) t += "<scale x=\"" + Number(e.scaleX) + "\" y=\"" + Number(e.scaleY) + "\"/>";
    if (e.rotationDegrees != 0) t += "<rotation>" + Number(e.rotationDegrees) + "</rotation>";
    t += "<layer>" + std::to_string(e.layer) + "</layer>";
    // A flag decides this rather than a comparison with 255, so a colour explicitly set to opaque
    // white is still written.
    if (e.hasColor)
        t += "<color a=\"" + std::to_string(e.a) + "\" r=\"" + std::to_string(e.r) + "\" g=\"" + std::to_string(e.g) +
            "\" b=\"" + std::to_string(e.b) + "\"/>";
    t += "<sourceelement>" + e.source + "</sourceelement>";
    // Written after the element, which would otherwise replace it with its own.
    if (e.blitMode) t += "<blitmode>" + std::to_string(e.blitMode) + "</blitmode>";
    if (e.flipX) t += "<flip x=\"1\" y=\"0\"/>";
    // The flag separates a deliberate 0 from an untouched field, since 0 is also the default.
    // NoBody sets it together with -1.
    if (e.writeDynType) t += "<dyntype>" + std::to_string(e.dynType) + "</dyntype>";
    if (!e.parent.empty()) t += "<parent>" + e.parent + "</parent>";
    if (!e.behaviors.empty()) {
        t += "<behaviors>";
        for (const Behavior& b : e.behaviors) {
            t += "<behavior type=\"" + b.type + "\">";
            // Each parameter name becomes a tag of its own, so it must be a valid XML name.
            // Parameters keep the order in which they were added.
            for (const auto& [name, value] : b.params) t += "<" + name + ">" + value + "</" + name + ">";
            t += "</behavior>";
        }
        t += "</behaviors>";
    }
    t += "</lvlelement>\n";
    return t;
}

}  // namespace

std::string SceneFile::Text() const {
    // The declaration promises ISO-8859-1 and the strings are copied byte for byte, so any text
    // beyond ASCII must already be in that encoding.
    std::string t = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<" + rootName + ">\n";
    // A section with no entries is left out altogether, tags included.
    if (!imageOrder.empty()) {
        t += "  <images>\n";
        for (const auto& [name, file] : imageOrder)
            t += "    <image name=\"" + name + "\"><filename>" + images.at(name) + "</filename></image>\n";
        t += "  </images>\n";
    }
    if (!spriteOrder.empty()) {
        t += "  <sprites>\n";
        for (const std::string& name : spriteOrder) {
            const SpriteEntry& s = sprites.at(name);
            t += "    <sprite name=\"" + name + "\"><sourceimage>" + s.image + "</sourceimage><sourcerect x=\"" +
                std::to_string(s.x) + "\" y=\"" + std::to_string(s.y) + "\" width=\"" + std::to_string(s.w) +
                "\" height=\"" + std::to_string(s.h) + "\"/></sprite>\n";
        }
        t += "  </sprites>\n";
    }
    if (!elementTexts.empty()) {
        t += "  <elements>\n";
        for (const std::string& e : elementTexts) t += e;
        t += "  </elements>\n";
    }
    if (!levels.empty()) {
        t += "  <levels>\n";
        for (const Level& level : levels) {
            t += "    <level name=\"" + level.name + "\">\n      <lvlelements>\n";
            for (const LevelElement& e : level.elements) t += LevelElementText(e);
            t += "      </lvlelements>\n    </level>\n";
        }
        t += "  </levels>\n";
    }
    t += "</" + rootName + ">\n";
    return t;
}
