// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The level recaps (dialogs 4 and 5) over a level screen: what they credit to the player and when,
// the lines they count up in their rows and colours, the camera's thump at the last line, and the
// answer (15 or 16) posted once OK was clicked and the recap has faded away.

#include "dialogs/HiddenRecapDialog.h"
#include "dialogs/RecapTestEnv.h"
#include "dialogs/SwapRecapDialog.h"

#include <algorithm>
#include <limits>
#include <map>

namespace {

using RecapDialogTest = RecapTest;

// One counted-up value: its text, the time on the recap's own clock at which it appears, and its
// place. The default x is the usual column; the money line uses 90 because its icon stands at 120.
struct ExpectedLine {
    std::wstring text;
    float atMs;
    int row;
    uint32_t colour;
    float x = 120.0f;
};

// The code is the key handed to GetText, so the label is found by its text in whichever data set
// is loaded.
struct ExpectedLabel {
    const char* code;
    int row;
};

// Rows run downwards, 32 apart: row 0 is at 120, row 3 at 24 and row 6 at -72. A row number left
// out of a table is an empty line on the panel.
float RowY(int row) { return 120.0f - 32.0f * static_cast<float>(row); }

// What a run of the counting-up saw: the recap's clock when each line appeared, and the camera.
struct LineWatch {
    // The key is the text itself, so the lines of one case must all have different texts.
    std::map<std::wstring, float> shownAt;
    float answerAt = -1.0f;
    std::vector<float> cameraScales;  // each new camera scale from the last line on
};

TEST_P(RecapDialogTest, LevelRecapCreditsThePointsAndMoneyAndCountsThemUp) {
    struct Case {
        const char* name;
        int gameMode;
        LevelStats stats;
        bool screenGiven;  // else the recap finds the current screen itself
        int score, money, challenges;
        std::vector<ExpectedLabel> labels;
        std::vector<ExpectedLine> lines;
        float answerAtMs;
    };
    const uint32_t yellow = 0xFFFFFF00u, green = 0xFF64FF00u, emphasised = 0xFFFFB4FFu;
    // The player's score of 5000 already holds the points scored during play, and the purse of 40
    // the gold picked up: the recap adds them to the level's figures without paying them twice.
    LevelStats normal;
    normal.matches = 12;
    normal.tiles = 30;
    normal.timeLeftMs = 20400.0f;
    normal.playSeconds = 3725;
    normal.boardPoints = 2340;
    normal.moneyFound = 25;
    LevelStats challenge;
    challenge.matches = 7;
    challenge.tiles = 9;
    challenge.timeLeftMs = 0.0f;
    challenge.playSeconds = 59;
    challenge.boardPoints = 800;
    const Case cases[] = {
        {"normal", 0, normal, true, 5000 + 12 * 100 + 30 * 50, 40 + 120, 0,
            {{"recapscore", 0}, {"recaptiles", 1}, {"recapmatches", 2}, {"recaptotal", 3}, {"recapstory", 4},
                {"recapyourtime", 6}, {"recapmoney", 7}},
            {{L"2340", 1000, 0, yellow}, {L"+30 \u00D7 50", 1500, 1, green}, {L"+12 \u00D7 100", 2000, 2, green},
                {L"5040", 2500, 3, emphasised},  // 2340 + 1500 + 1200: the level's own score
                {L"7700", 3000, 4, yellow},      // the story's score
                {L"1:02:05", 3500, 6, yellow},
                {L"+145", 4500, 7, emphasised, 90.0f}},  // 25 picked up and 120 for the time left
            5000},
        {"challenge", 3, challenge, false, 6000, 140, 1,
            {{"recapscore", 0}, {"recapchallenge", 1}, {"recaptotal", 2}, {"recapstory", 3}, {"recapyourtime", 5},
                {"recapmoney", 6}},
            {{L"800", 1000, 0, yellow}, {L"+1000", 1500, 1, green}, {L"1800", 2000, 2, emphasised},
                {L"6000", 2500, 3, yellow}, {L"0:00:59", 3000, 5, yellow}, {L"+100", 3500, 6, emphasised, 90.0f}},
            4500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartOnLevel();
        level->stats = c.stats;
        level->gameMode = c.gameMode;
        ASSERT_TRUE(App().ShowDialog(DialogNumber::kSwapRecap, 2, c.screenGiven ? ScreenArgument(level) : 0));
        auto* recap = static_cast<SwapRecapDialog*>(App().Dialog(DialogNumber::kSwapRecap));
        LkLevelElement* panel = Element("interfaceback");
        ASSERT_NE(panel, nullptr);

        for (const ExpectedLabel& label : c.labels) {
            LkLevelElement* text = ElementWithText(GetText(label.code));
            ASSERT_NE(text, nullptr) << label.code;
            EXPECT_EQ(text->GetPosition().x, -145.0f) << label.code;
            EXPECT_EQ(text->GetPosition().y, RowY(label.row)) << label.code;
            EXPECT_EQ(text->textAlign, 1) << label.code;
            EXPECT_EQ(text->GetParent(), panel) << label.code;
        }
        ASSERT_NE(ElementWithText(GetText("congratulations")), nullptr);
        if (LkLevelElement* ok = Element("btnok")) {
            EXPECT_EQ(ok->GetParent(), panel);
        }

        // Credited at the first frame, before any line is shown.
        runner->Step(1);
        EXPECT_EQ(Anna().score, c.score);
        EXPECT_EQ(Anna().money, c.money);
        EXPECT_EQ(Anna().challenges, c.challenges);
        EXPECT_EQ(recap->GameMode(), c.gameMode);

        LineWatch watch;
        LkCamera* camera = App().dialogWorld->GetCamera();
        for (int frame = 0; frame < 600 && recap->GetStep() == 2; ++frame) {
            runner->Step(1);
            for (const ExpectedLine& line : c.lines)
                if (!watch.shownAt.count(line.text) && ValueLine(line.text))
                    watch.shownAt[line.text] = recap->ClockMs();
            if (watch.shownAt.count(c.lines.back().text) &&
                (watch.cameraScales.empty() || watch.cameraScales.back() != camera->GetScale().x))
                watch.cameraScales.push_back(camera->GetScale().x);
        }
        ASSERT_EQ(recap->GetStep(), 3);
        watch.answerAt = recap->ClockMs();
        EXPECT_GE(watch.answerAt, c.answerAtMs);
        EXPECT_LT(watch.answerAt, c.answerAtMs + FrameMs() + 0.01f);
        runner->Step(40);  // the last fade-ins end

        for (const ExpectedLine& line : c.lines) {
            SCOPED_TRACE(std::string(line.text.begin(), line.text.end()));
            ASSERT_TRUE(watch.shownAt.count(line.text));
            EXPECT_GE(watch.shownAt[line.text], line.atMs);
            EXPECT_LT(watch.shownAt[line.text], line.atMs + FrameMs() + 0.01f);
            LkLevelElement* value = ValueLine(line.text);
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value->GetPosition().x, line.x);
            EXPECT_EQ(value->GetPosition().y, RowY(line.row));
            EXPECT_EQ(value->layer, 1);
            EXPECT_EQ(value->color, line.colour);
        }
        // The money icon stands right of the money, in its row.
        const auto icons = Showing("moneyico");
        ASSERT_EQ(icons.size(), 1u);
        EXPECT_EQ(icons[0]->GetPosition().x, 120.0f);
        EXPECT_EQ(icons[0]->GetPosition().y, RowY(c.lines.back().row));
        // Three beats of the view, each weaker, when the money appears; then it is still.
        EXPECT_EQ(watch.cameraScales, (std::vector<float>{1.04f, 1.0f, 1.02f, 1.0f, 1.01f, 1.0f}));
        EXPECT_TRUE(camera->GetBehaviors().empty());
        EXPECT_EQ(camera->GetScale().x, 1.0f);

        ClickDialogElement("btnok");
        ASSERT_GT(FramesUntilEvent(EventCode::kSwapRecapDone, 300), 0);
        EXPECT_EQ(App().dialogMode, 0);
        EXPECT_EQ(ElementCount(), 0u);
        runner->Step(1);
        EXPECT_EQ(level->events,
            (std::vector<EventCode>{EventCode::kModalOpened, EventCode::kSwapRecapDone, EventCode::kModalClosed}));
        EXPECT_EQ(Anna().score, c.score) << "credited once";
        Stop();
    }
}

TEST_P(RecapDialogTest, LevelRecapWaitsForItsLinesBeforeOkCounts) {
    StartOnLevel();
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kSwapRecap, 2, ScreenArgument(level)));
    auto* recap = App().Dialog(DialogNumber::kSwapRecap);
    runner->Step(static_cast<int>(2000.0f / FrameMs()));
    ASSERT_EQ(recap->GetStep(), 2);
    ClickWorld(300.0f, -300.0f);  // beside everything
    runner->Step(static_cast<int>(3500.0f / FrameMs()));
    EXPECT_EQ(recap->GetStep(), 3);
    EXPECT_EQ(App().dialogMode, 2) << "open until OK";
    EXPECT_EQ(level->events, (std::vector<EventCode>{EventCode::kModalOpened}));
}

TEST_P(RecapDialogTest, LevelRecapWithoutLevelStatisticsPaysTheBareMoney) {
    // The current screen keeps no statistics: nothing but the base amount of money.
    StartOnMap([](ProfileStore& profiles) {
        profiles.SelectPlayer(0, "Anna");
        profiles.players[0].score = 5000;
    });
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kSwapRecap, 2, 0));
    runner->Step(static_cast<int>(5500.0f / FrameMs()));
    EXPECT_EQ(host->profiles.players[0].score, 5000);
    EXPECT_EQ(host->profiles.players[0].money, 100);
    ASSERT_EQ(App().Dialog(DialogNumber::kSwapRecap)->GetStep(), 3);
    ClickDialogElement("btnok");
    EXPECT_GT(FramesUntilEvent(EventCode::kSwapRecapDone, 300), 0);
}

TEST_P(RecapDialogTest, HiddenRecapPaysTheTimeAndHintBonusesIntoTheScore) {
    struct Case {
        const char* name;
        int playSeconds, hintsUsed, moneyFound;
        std::vector<ExpectedLine> lines;
        int score;
    };
    const uint32_t yellow = 0xFFFFFF00u, green = 0xFF64FF00u, orange = 0xFFFF6400u, emphasised = 0xFFFFB4FFu;
    const Case cases[] = {
        // Slower than three minutes: no time bonus; no hint: 500. The 140 gold found in the picture
        // are shown beside the level's score.
        {"slow, no hint", 200, 0, 140,
            {{L"0:03:20", 1000, 0, yellow}, {L"+0", 1500, 1, green}, {L"+500", 2000, 2, green},
                {L"500", 2500, 3, emphasised}, {L"5500", 3000, 4, yellow}, {L"+140", 3500, 6, emphasised, 90.0f}},
            5500},
        // 85 seconds to spare pay 850; a hint costs 500, labelled a penalty and shown in orange.
        {"quick, one hint", 95, 1, 130,
            {{L"0:01:35", 1000, 0, yellow}, {L"+850", 1500, 1, green}, {L"-500", 2000, 2, orange},
                {L"350", 2500, 3, emphasised}, {L"5350", 3000, 4, yellow}, {L"+130", 3500, 6, emphasised, 90.0f}},
            5350},
        // Three hints would cost 1500, but they take no more than the 100 the search earned.
        {"slowish, three hints", 170, 3, 150,
            {{L"0:02:50", 1000, 0, yellow}, {L"+100", 1500, 1, green}, {L"-100", 2000, 2, orange},
                {L"0", 2500, 3, emphasised}, {L"5000", 3000, 4, yellow}, {L"+150", 3500, 6, emphasised, 90.0f}},
            5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartOnLevel();
        level->stats.playSeconds = c.playSeconds;
        level->stats.hintsUsed = c.hintsUsed;
        level->stats.moneyFound = c.moneyFound;
        ASSERT_TRUE(App().ShowDialog(DialogNumber::kHiddenRecap, 2, ScreenArgument(level)));
        auto* recap = static_cast<HiddenRecapDialog*>(App().Dialog(DialogNumber::kHiddenRecap));
        LkLevelElement* panel = Element("interfaceback");
        LkLevelElement* ok = Element("btnok");
        ASSERT_TRUE(panel && ok);
        EXPECT_EQ(ok->GetParent(), panel);
        LkLevelElement* okLabel = ElementWithText(GetText("ok"));
        ASSERT_NE(okLabel, nullptr);
        EXPECT_EQ(okLabel->GetParent(), ok);
        const std::pair<const char*, int> labels[] = {{"recapyourtime", 0}, {"recaptime", 1},
            {c.hintsUsed ? "recaphintpenalty" : "recaphint", 2}, {"recapscore", 3}, {"recapstory", 4},
            {"recapmoney", 6}};
        for (const auto& [code, row] : labels) {
            LkLevelElement* text = ElementWithText(GetText(code));
            ASSERT_NE(text, nullptr) << code;
            EXPECT_EQ(text->GetPosition().x, -145.0f) << code;
            EXPECT_EQ(text->GetPosition().y, RowY(row)) << code;
        }

        std::map<std::wstring, float> shownAt;
        int scoreWhenFirstLineShown = -1;
        for (int frame = 0; frame < 600 && recap->GetStep() == 2; ++frame) {
            if (!shownAt.count(c.lines[0].text)) {
                EXPECT_EQ(Anna().score, 5000) << "paid with the first line";
            }
            runner->Step(1);
            for (const ExpectedLine& line : c.lines)
                if (!shownAt.count(line.text) && ValueLine(line.text)) {
                    shownAt[line.text] = recap->ClockMs();
                    if (&line == &c.lines[0]) scoreWhenFirstLineShown = Anna().score;
                }
        }
        ASSERT_EQ(recap->GetStep(), 3);
        EXPECT_GE(recap->ClockMs(), 4000.0f);
        EXPECT_LT(recap->ClockMs(), 4000.0f + FrameMs() + 0.01f);
        EXPECT_EQ(scoreWhenFirstLineShown, c.score);
        runner->Step(40);
        for (const ExpectedLine& line : c.lines) {
            SCOPED_TRACE(std::string(line.text.begin(), line.text.end()));
            ASSERT_TRUE(shownAt.count(line.text));
            EXPECT_GE(shownAt[line.text], line.atMs);
            EXPECT_LT(shownAt[line.text], line.atMs + FrameMs() + 0.01f);
            LkLevelElement* value = ValueLine(line.text);
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value->GetPosition().x, line.x);
            EXPECT_EQ(value->GetPosition().y, RowY(line.row));
            EXPECT_EQ(value->color, line.colour);
        }
        EXPECT_EQ(Showing("moneyico").size(), 1u);

        ClickDialogElement("btnok");
        ASSERT_GT(FramesUntilEvent(EventCode::kHiddenRecapDone, 300), 0);
        EXPECT_EQ(App().dialogMode, 0);
        runner->Step(1);
        EXPECT_EQ(level->events,
            (std::vector<EventCode>{EventCode::kModalOpened, EventCode::kHiddenRecapDone, EventCode::kModalClosed}));
        EXPECT_EQ(Anna().score, c.score);
        EXPECT_EQ(Anna().money, 40) << "the gold found was paid as it was found";
        Stop();
    }
}

TEST_P(RecapDialogTest, RecapsHoldScoreAndMoneyAtTheirLimits) {
    // A long-kept or edited save at the limits: the recaps' sums stay there instead of wrapping.
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    StartOnLevel([](ProfileStore& profiles) {
        profiles.players[0].score = kMax;
        profiles.players[0].money = kMax;
    });
    level->stats.matches = kMax;
    level->stats.tiles = kMax;
    level->stats.timeLeftMs = 600000;
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kSwapRecap, 2, ScreenArgument(level)));
    runner->Step(static_cast<int>(5000.0f / FrameMs()));
    EXPECT_EQ(Anna().score, kMax);
    EXPECT_EQ(Anna().money, kMax);
    ClickDialogElement("btnok");
    ASSERT_GT(FramesUntilEvent(EventCode::kSwapRecapDone, 300), 0);
    runner->Step(1);

    level->stats.playSeconds = 1;
    level->stats.hintsUsed = 0;
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kHiddenRecap, 2, ScreenArgument(level)));
    runner->Step(static_cast<int>(5000.0f / FrameMs()));
    EXPECT_EQ(Anna().score, kMax);
    EXPECT_EQ(Anna().money, kMax);
}

DIALOG_TESTS_ON_BOTH_DATA_SETS(RecapDialogTest);

}  // namespace
