// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "fonts/FontSet.h"

#include "common/DataTree.h"
#include "common/SceneFile.h"
#include "fonts/BitmapFont.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace {

const char* const kDisplayFace = "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf";
const char* const kBodyFace = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
const char* const kSubtitleFace = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

// Width and greatest height of a font's glyph texture: a size every display takes.
constexpr int kAtlasSize = 1024;

struct FontEntry {
    std::string name;
    FontStyle style;
};

// The display face has few letters past Latin-1: the rounded body face lends its own.
std::vector<std::string> Fallbacks(const FontStyle& style) {
    if (style.file == kBodyFace) return {};
    return {kBodyFace};
}

std::vector<FontEntry> Fonts() {
    std::vector<FontEntry> fonts;
    // Button labels, speech-box lines, dialog labels: the rounded display face, white so that the game
    // can tint it, with a brown outline.
    FontStyle hobo{kDisplayFace, 19, Hex("#ffffff"), Hex("#fff1d6"), Hex("#3a1d0c"), 2.0, 1.5, 0.5, 1};
    fonts.push_back({"hobo14", hobo});
    // Dialog titles: the same face, larger, in gold.
    FontStyle title{kDisplayFace, 26, Hex("#fff6c8"), Hex("#f0b440"), Hex("#3a1d0c"), 2.5, 2.0, 0.55, 2};
    // Raised a little in its line, so that a title's descenders keep clear of the first line below it.
    title.raise = 6;
    // The script face's letters join by themselves: no extra room between them, which keeps a recap's
    // labels clear of their values.
    title.tracking = 0;
    fonts.push_back({"guifont", title});
    // The glow drawn behind a recap value: a warm halo the size of the title face.
    FontStyle aura = title;
    aura.fillTop = Hex("#fff4c0");
    aura.fillBottom = Hex("#ffd070");
    aura.glowOnly = true;
    aura.glowRadius = 5;
    aura.shadowOffset = 0;
    fonts.push_back({"guiaura", aura});
    // Body text of tutorials, notices and trophies: a clear bold sans.
    FontStyle body{kBodyFace, 17, Hex("#ffffff"), Hex("#fff0d8"), Hex("#2e1708"), 1.6, 1.0, 0.5, 1};
    // Set close, so that a notice's description keeps clear of its medallion and a tutorial line of
    // the panel's frame.
    FontStyle bodyBig = body;
    bodyBig.tracking = 0;
    fonts.push_back({"tutofontbig", bodyBig});
    FontStyle small = body;
    small.pixelSize = 15;
    small.outlineWidth = 1.4;
    fonts.push_back({"tutofont", small});
    FontStyle tooltip = body;
    tooltip.pixelSize = 16;
    fonts.push_back({"galaxy16", tooltip});
    // Cut-scene subtitles over pictures: rounded, larger, with a heavier shadow.
    FontStyle subtitle{kSubtitleFace, 22, Hex("#ffffff"), Hex("#ffe6b0"), Hex("#24120a"), 2.2, 2.0, 0.7, 2};
    fonts.push_back({"cooper20", subtitle});
    return fonts;
}

}  // namespace

const std::vector<std::string>& FontNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const FontEntry& f : Fonts()) n.push_back(f.name);
        return n;
    }();
    return names;
}

bool WriteFonts(DataTree& tree) {
    bool ok = true;
    for (const FontEntry& f : Fonts()) {
        BitmapFont font = MakeBitmapFont(f.style, kAtlasSize, Fallbacks(f.style));
        if (!font.ok || font.missingGlyphs) {
            std::fprintf(stderr, "datagen: font %s: %d glyphs missing from %s\n", f.name.c_str(), font.missingGlyphs,
                f.style.file.c_str());
            ok = false;
            continue;
        }
        if (font.picture.Height() > kAtlasSize) {
            std::fprintf(stderr,
                "datagen: font %s: its glyphs take %d rows of pixels, more than the %d of its texture\n",
                f.name.c_str(), font.picture.Height(), kAtlasSize);
            ok = false;
            continue;
        }
        ok &= tree.Write("data/fonts/" + f.name + ".png", font.picture.EncodePng());
    }
    return ok;
}

void DeclareFonts(SceneFile& scene, const std::string& imagePrefix, const std::vector<std::string>& names) {
    // Modules run on two threads: the table is built here each time, which costs nothing.
    std::map<std::string, int> spacing;
    for (const FontEntry& f : Fonts()) spacing[f.name] = -2 * FontCellPadding(f.style) + f.style.tracking;
    for (const std::string& name : names) {
        scene.Image(imagePrefix + name, "data/fonts/" + name + ".png");
        // Outline and shadow overlap the neighbour a little so letters sit as close as the face wants.
        scene.FontElement(name, imagePrefix + name, spacing[name]);
    }
}
