// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The layout, story and shop readers take damaged and strange XML without leaving their tables.

#include "game/LayoutTable.h"
#include "game/ShopTable.h"
#include "game/StoryTable.h"

#include "../support/MessageLog.h"
#include "game/FuzzInput.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

// Passed to Mutate along with a fixture's text. It holds markup signs, both quotes, digits and the
// minus, so damage can hit tags, attributes and numbers alike.
const char kXmlAlphabet[] = "<>/=\"' &;!-?[]abcdefghilmnortuwyLT0123456789\n";

// A document built from the names the readers look for, in shapes they may not expect.
std::string RandomLayoutDocument(FuzzInput& input) {
    static const char* const names[] = {"layout", "LAYOUT", "other", "row", "cell", "back", "middle", "front",
        "frontunder", "level", "item", "story", "text", "x"};
    // Besides the usual 17 and 13 there are the two limits of a 32-bit int, a value too big for
    // one, a leading space, and two texts without a digit.
    static const char* const numbers[] = {
        "17", "13", "0", "-1", "90", "2147483647", "-2147483648", "99999999999", " 5", "abc", ""};
    auto name = [&] { return std::string(names[input.Below(sizeof names / sizeof names[0])]); };
    auto number = [&] { return std::string(numbers[input.Below(sizeof numbers / sizeof numbers[0])]); };

    std::string doc = "<layouts>";
    // About one document in four has 310 layouts, enough to run past index 300, which the test
    // asks for at its end. The others have one to four.
    const int layouts = input.Below(4) == 0 ? 310 : 1 + input.Below(4);
    for (int l = 0; l < layouts; ++l) {
        // The tag is kept so that the closing tag matches. These documents stay well-formed and
        // are strange only in names, numbers and counts; broken markup is left to the mutated
        // fixtures.
        const std::string tag = input.OneIn(5) ? name() : "layout";
        doc += "<" + tag + " width='" + (input.OneIn(6) ? number() : "17") + "' height='" +
            (input.OneIn(6) ? number() : "13") + "' gamemode='" + number() + "' count='" + number() + "' totaltime='" +
            number() + "'>";
        // Only the small documents get rows, which keeps the 310-layout ones short.
        if (layouts < 300) {
            doc += "<rows>";
            // Up to 15 rows of up to 19 cells, so a layout that declares 17 by 13 may hold more
            // than it says, fewer, or none.
            const int rows = input.Below(16);
            for (int r = 0; r < rows; ++r) {
                doc += "<row>";
                const int cells = input.Below(20);
                for (int c = 0; c < cells; ++c) {
                    doc += "<cell>";
                    const int layers = input.Below(5);
                    for (int k = 0; k < layers; ++k) {
                        const std::string layer = name();
                        doc += "<" + layer + ">" + number() + "</" + layer + ">";
                    }
                    doc += "</cell>";
                }
                doc += "</row>";
            }
            doc += "</rows>";
        }
        doc += "</" + tag + ">";
    }
    return doc + "</layouts>";
}

}  // namespace

TEST(LayoutXmlFuzz, StrangeDocumentsStayInsideTheTable) {
    NullEngine engine;
    ASSERT_NE(engine.device, nullptr);
    MessageLog messages;
    ScratchFolder folder;
    const std::string path = folder.File("layouts.xml");
    // Should a reader crash, the input that did it is left in this file.
    std::printf("fuzz input: %s\n", path.c_str());

    std::vector<std::string> seeds;
    for (const char* fixture : {"/board/layouts.xml", "/board/oversize-cells.xml", "/board/bad-width.xml",
             "/game/story.xml", "/game/shop.xml"}) {
        const std::vector<unsigned char> bytes = ReadBytes(SERAVIN_FIXTURES + std::string(fixture));
        ASSERT_FALSE(bytes.empty()) << fixture;
        seeds.emplace_back(bytes.begin(), bytes.end());
    }

    // One table takes every input in turn, so each read also meets what the last one left behind.
    // The story and shop tables are new each time.
    auto table = std::make_unique<LayoutTable>();
    FuzzInput input(4100);
    const int iterations = FuzzIterations(500);
    for (int i = 0; i < iterations; ++i) {
        std::string doc;
        if (input.OneIn(3)) doc = RandomLayoutDocument(input);
        else doc = input.Mutate(seeds[static_cast<size_t>(input.Below(static_cast<int>(seeds.size())))], kXmlAlphabet);
        ASSERT_TRUE(WriteText(path, doc));
        SCOPED_TRACE("input " + std::to_string(i));

        // The result is ignored, since refusing a damaged file is as good as reading it.
        table->ReadXml(path.c_str());
        StoryTable story;
        // Only a story that loaded is checked: its last entry must count as after the story.
        if (story.LoadStory(path.c_str())) {
            ASSERT_TRUE(story.IsAfterStory(story.Count() - 1));
        }
        ShopTable shop;
        shop.LoadShop(path.c_str());
        messages.Clear();
    }
    EXPECT_EQ(table->Record(300), nullptr);
}
