// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The generated fonts load as the engine's bitmap fonts, straight from the pack, with one glyph for
// every character from 32 to 255 and the glyphs of accented letters as wide as their letters.

#include <gtest/gtest.h>
#include <irrlicht.h>

#include <filesystem>
#include <string>

namespace {

const std::string kGame = SERAVIN_BINARY_DIR "/game";

}  // namespace

TEST(FontPictures, EveryFontCoversTheLettersOfItsLanguages) {
    if (!std::filesystem::exists(kGame + "/data/data.pk")) GTEST_SKIP() << "no generated data set";
    irr::SIrrlichtCreationParameters params;
    params.DriverType = irr::video::EDT_NULL;
    params.LoggingLevel = irr::ELL_NONE;
    irr::IrrlichtDevice* device = irr::createDeviceEx(params);
    ASSERT_NE(device, nullptr);
    irr::io::IFileSystem* files = device->getFileSystem();
    ASSERT_TRUE(files->addFileArchive((kGame + "/data/data.pk").c_str(), true, false));
    for (const char* name : {"hobo14", "guifont", "guiaura", "tutofontbig", "tutofont", "galaxy16", "cooper20"}) {
        SCOPED_TRACE(name);
        irr::gui::IGUIFont* font =
            device->getGUIEnvironment()->getFont((std::string("data/fonts/") + name + ".png").c_str());
        ASSERT_NE(font, nullptr);
        ASSERT_EQ(font->getType(), irr::gui::EGFT_BITMAP);
        auto* bitmap = static_cast<irr::gui::IGUIFontBitmap*>(font);
        // U+0020 to U+017F: Latin-1 and Latin Extended-A.
        EXPECT_EQ(bitmap->getSpriteBank()->getPositions().size(), 352u);
        EXPECT_GT(font->getDimension(L"\u0152").Width, font->getDimension(L" ").Width);  // the French OE
        EXPECT_GT(
            font->getDimension(L"\u0141").Width, font->getDimension(L" ").Width);  // a letter from a fallback face
        // The typographic punctuation sits in the C1 cells, where the text layout looks it up: the em dash.
        EXPECT_GT(font->getDimension(L"\u0097").Width, font->getDimension(L" ").Width);
        // Same advance for a letter and its accented forms; the line is one glyph cell high.
        const auto e = font->getDimension(L"e"), eAcute = font->getDimension(L"\u00e9");
        EXPECT_EQ(e.Width, eAcute.Width);
        EXPECT_EQ(e.Height, eAcute.Height);
        EXPECT_GT(font->getDimension(L"W").Width, font->getDimension(L"i").Width);
        EXPECT_GT(font->getDimension(L"\u00ff").Width, 0u);
    }
    device->drop();
}
