// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The magician's speech box in the map's screen on the default data: pages of three lines with
// "next" and "done", the line layout for one, two or three lines, the placeholders filled from the
// player, a click that advances while lines still fade in, and talking and blinking as time passes.

#include "app/KeyCodes.h"
#include "flow/EventCodes.h"
#include "game/PlayerRecord.h"
#include "game/ProfileStore.h"
#include "scene/LkLanguage.h"
#include "screens/SpeechBox.h"
#include "shell/ShellTestEnv.h"

#include <cstring>
#include <memory>

namespace {

class SpeechBoxTest : public ShellTest {
protected:
    void SetUp() override {
        onDefaultData = true;
        ShellTest::SetUp();
        Start([](ProfileStore& profiles) {
            PlayerRecord& anna = profiles.players[0];
            std::strcpy(anna.name, "Anna");
            anna.money = 250;
            anna.bought[3] = anna.bought[7] = 1;
            profiles.currentPlayer = 0;
        });
        App().SetScene(SceneNumber::kMap);
        box = std::make_unique<SpeechBox>(&App(), App().screenWorld);
    }
    // A click somewhere on the screen: the box advances in the frame of the release.
    void Click() {
        runner->Click(512, 300);
        runner->Step(2);
        box->Advance();
    }
    std::wstring ButtonLabel() {
        LkLevelElement* label = nullptr;
        for (LkLevelElement* child : box->Button()->GetChildren())
            if (child->GetText()) label = child;
        return label ? label->GetText() : L"";
    }
    std::unique_ptr<SpeechBox> box;
};

TEST_F(SpeechBoxTest, SevenTextsMakePagesOfThreeThreeAndOne) {
    std::vector<std::string> texts;
    for (int i = 0; i < 7; ++i) texts.push_back("line " + std::to_string(i));
    box->Show(texts, {-350.0f, 240.0f}, 0.8f, true);
    ASSERT_NE(box->Button(), nullptr);
    const std::wstring next = GetText("next"), done = GetText("finished");
    // LinesShown is a running total over the pages, not the size of the current one: 3, then 3 + 3
    // = 6, then 6 + 1 = 7.
    const int expectedLines[] = {3, 6, 7};
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(box->LinesShown(), expectedLines[page]) << page;
        EXPECT_EQ(ButtonLabel(), page < 2 ? next : done) << page;
        EXPECT_EQ(box->PagesLeft(), 3 - page);
        // Turns to the next page; on the last page the same click closes the box, which the checks
        // after the loop rely on.
        Click();
    }
    EXPECT_FALSE(box->IsActive());
    EXPECT_EQ(box->Button(), nullptr) << "the box forgot its elements";
}

TEST_F(SpeechBoxTest, SpaceAndEnterTurnThePagesAsAClickDoes) {
    box->Show({"1", "2", "3", "4", "5", "6", "7"}, {-350.0f, 240.0f}, 0.8f, true);
    for (auto [key, character] : {std::pair{kKeySpace, L' '}, std::pair{kKeyEnter, L'\r'}}) {
        const int pages = box->PagesLeft();
        // The map's own keys' pointer may make the press a click there: a page either way.
        runner->Key(key, true, character);
        for (int frame = 0; frame < 4; ++frame) {
            runner->Step(1);
            box->Advance();
            if (frame == 0) runner->Key(key, false, character);
        }
        EXPECT_EQ(box->PagesLeft(), pages - 1) << key << ": one page a press";
    }
    runner->Key('A', true, L'a');
    runner->Step(1);
    box->Advance();
    EXPECT_EQ(box->PagesLeft(), 1) << "other keys do nothing";
}

TEST_F(SpeechBoxTest, LinesAreLaidOutByHowManyRemain) {
    struct Case {
        int texts;
        bool withButton;
        float firstY, spacing;  // in the portrait's own units, scale 0.5
    };
    const Case cases[] = {{3, true, 35.0f, 44.0f}, {2, true, 28.0f, 70.0f}, {1, true, 3.0f, 0.0f},
        {1, false, 0.0f, 0.0f}, {3, false, 32.0f, 44.0f}};
    for (const Case& c : cases) {
        box->Show(std::vector<std::string>(static_cast<size_t>(c.texts), "text"), {0.0f, 0.0f}, 0.5f, c.withButton);
        for (int k = 0; k < c.texts; ++k) {
            ASSERT_NE(box->Line(k), nullptr);
            EXPECT_EQ(box->Line(k)->GetParent(), box->Portrait());
            EXPECT_FLOAT_EQ(box->Line(k)->GetPosition().x, 380.0f);
            EXPECT_FLOAT_EQ(box->Line(k)->GetPosition().y, c.firstY - k * c.spacing) << c.texts << " line " << k;
            EXPECT_FLOAT_EQ(box->Line(k)->GetScale().x, 0.95f / 0.5f);
        }
        EXPECT_EQ(box->Button() != nullptr, c.withButton);
        EXPECT_FLOAT_EQ(box->TalkTimeLeft(), 3000.0f * c.texts);
        box->Close();
    }
}

TEST_F(SpeechBoxTest, PlaceholdersTakeThePlayersNameMoneyAndItemsBought) {
    EXPECT_EQ(box->ReplacePlaceholders("Hello %PLAYER%, you have %MONEY% gold and %ITEM% things. %PLAYER%!"),
        "Hello Anna, you have 250 gold and 2 things. Anna!");
    box->Show({"%PLAYER% has %MONEY%"}, {0.0f, 0.0f}, 1.0f, false);
    EXPECT_STREQ(box->Line(0)->GetText(), L"Anna has 250");
    box->SetLineText(0, "%ITEM% bought");
    EXPECT_STREQ(box->Line(0)->GetText(), L"2 bought");
}

TEST_F(SpeechBoxTest, AClickAdvancesWhileLinesStillFadeInAndWithoutButtonNothingDoes) {
    // Four texts make two pages, 3 + 1, so one click has to bring the total to 4 lines and leave
    // one page.
    box->Show({"a", "b", "c", "d"}, {0.0f, 0.0f}, 1.0f, true);
    Click();  // the lines wait 500, 1000 and 1500 ms before they fade in
    EXPECT_EQ(box->LinesShown(), 4);
    EXPECT_EQ(box->PagesLeft(), 1);

    // Showing again while the box is still open starts from the first page: the count is back at 2
    // after having been 1.
    box->Show({"a", "b", "c", "d"}, {0.0f, 0.0f}, 1.0f, false);
    Click();
    EXPECT_EQ(box->PagesLeft(), 2) << "a box without its button keeps its page";
    box->Advance();  // no click in this frame
    EXPECT_EQ(box->PagesLeft(), 2);
}

TEST_F(SpeechBoxTest, TheFaceTalksWhileLinesComeInAndTheEyesBlink) {
    box->Show({"a", "b"}, {0.0f, 0.0f}, 1.0f, true);
    LkLevelElement* mouth = box->Part("magbouche");
    LkLevelElement* eye = box->Part("mageyeleft");
    ASSERT_TRUE(mouth && eye);
    EXPECT_FALSE(eye->visible) << "open eyes until the first blink";
    bool moved = false, blinked = false;
    // 2000 ms in steps of 16 reaches past the first blink at 1500 ms. Both flags stay set once
    // true, since a blink or a mouth movement may be over by the last frame.
    for (float t = 0.0f; t < 2000.0f; t += 16.0f) {
        box->Update(16.0f);
        moved = moved || mouth->GetPosition().y != -10.0f;
        blinked = blinked || eye->visible;
    }
    EXPECT_TRUE(moved) << "the mouth moves while talking";
    EXPECT_TRUE(blinked) << "the first blink comes at 1500 ms";
    // Two texts allow 2 * 3000 = 6000 ms of talking. With the 2000 ms above, about 8000 ms have
    // passed, so nothing may be left.
    for (float t = 0.0f; t < 6000.0f; t += 16.0f) box->Update(16.0f);
    EXPECT_LE(box->TalkTimeLeft(), 0.0f);
}

}  // namespace
