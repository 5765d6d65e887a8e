// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "platform/MessageFont.h"
#include "platform/MessageText.h"
#include "platform/Platform.h"
#include "support/MessageLog.h"
#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Follows a message from ShowMessage to the pixels of its text, without needing an X server.
// Messages are checked in a recorder and on stderr, then the stages of text layout one by one:
// bytes decoded to code points, lines wrapped through a width function the caller passes in, and
// glyphs measured and drawn into a coverage mask. The last test checks that the desktop calls fail
// quietly when there is no display.
TEST(MessageBox, RecorderCapturesTextCaptionAndIconAndEchoesToStderr) {
    MessageLog log;
    testing::internal::CaptureStderr();
    platform::ShowMessage("Failed loading global scene data", "Alert", false);
    platform::ShowMessage("Failed to initialize the timer.", "Error", true);
    std::string echoed = testing::internal::GetCapturedStderr();

    ASSERT_EQ(log.Messages().size(), 2u);
    EXPECT_TRUE(log.Contains("Failed loading global scene data", "Alert"));
    EXPECT_FALSE(log.Messages()[0].errorIcon);
    EXPECT_EQ(log.Messages()[1].caption, "Error");
    EXPECT_TRUE(log.Messages()[1].errorIcon);
    // The echo is caption, colon, text and newline, the same for both icons.
    EXPECT_EQ(echoed, "Alert: Failed loading global scene data\nError: Failed to initialize the timer.\n");
}

TEST(MessageBox, WithoutAnXServerGoesToStderrAndReturnsAtOnce) {
    struct Case {
        const char* display;
        const char* messages;
    };
    // No display; a display nobody serves; a display with boxes turned off.
    const Case cases[] = {{nullptr, nullptr}, {":987", nullptr}, {":987", "stderr"}, {"", nullptr}};
    for (const Case& c : cases) {
        ScopedEnv env;
        env.Set("DISPLAY", c.display);
        env.Set("SERAVIN_MESSAGES", c.messages);
        auto start = Clock::now();
        testing::internal::CaptureStderr();
        platform::ShowMessage("Nothing to see", "Alert", false);
        std::string echoed = testing::internal::GetCapturedStderr();
        // The line is searched for, not compared whole, so other output on stderr does not fail
        // the case.
        EXPECT_NE(echoed.find("Alert: Nothing to see\n"), std::string::npos) << (c.display ? c.display : "(unset)");
        // A box waiting for someone to close it would run past this limit.
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
    }
}

TEST(MessageText, DecodesUtf8AndFallsBackToLatin1) {
    EXPECT_EQ(platform::DecodeMessageText("plain"), U"plain");
    // C3 A8 joins to U+00E8 and E2 82 AC to U+20AC, so two and three byte forms are both covered.
    EXPECT_EQ(platform::DecodeMessageText("Cr\xC3\xA8me \xE2\x82\xAC"), U"Cr\u00E8me \u20AC");
    // A lone 0xE8 is not UTF-8: the whole text is Latin-1.
    EXPECT_EQ(platform::DecodeMessageText("Cr\xE8me \xC3\xA8"), U"Cr\u00E8me \u00C3\u00A8");
    // Overlong forms are not UTF-8 either.
    EXPECT_EQ(platform::DecodeMessageText("\xC0\xAF"), U"\u00C0\u00AF");
    EXPECT_EQ(platform::DecodeMessageText(""), U"");
}

// Every character is 10 pixels wide.
int FixedWidth(const std::u32string& text) { return static_cast<int>(text.size()) * 10; }

TEST(MessageText, WrapsAtSpacesBreaksLinesAndCutsLongWords) {
    struct Case {
        const char32_t* text;
        int maxWidth;
        int maxLines;
        std::vector<std::u32string> lines;
    };
    // At 10 pixels a character, 100 pixels hold 10 characters. "one two three" would need 13, so
    // the line breaks after "two", while "three four" fits exactly. A newline at the end adds no
    // empty line, but an empty text still gives one. In the last case 5 characters fit and lines
    // run out, so "two" loses its last letter to make room for the dots.
    const Case cases[] = {
        {U"", 100, 10, {U""}},
        {U"short", 100, 10, {U"short"}},
        {U"one two three four", 100, 10, {U"one two", U"three four"}},
        {U"first\nsecond\r\n\nfourth\n", 100, 10, {U"first", U"second", U"", U"fourth"}},
        {U"abcdefghijklmnopqrstuvwxyz", 100, 10, {U"abcdefghij", U"klmnopqrst", U"uvwxyz"}},
        {U"a  b\tc", 100, 10, {U"a b c"}},
        {U"one two three four five six", 50, 2, {U"one", U"tw..."}},
    };
    for (const Case& c : cases) {
        auto lines = platform::WrapMessageText(c.text, c.maxWidth, c.maxLines, FixedWidth);
        EXPECT_EQ(lines, c.lines);
        for (const auto& line : lines) EXPECT_LE(FixedWidth(line), c.maxWidth);
    }
}

TEST(MessageFont, LoadsTheTypefaceAndMeasuresAndDrawsGlyphs) {
    platform::MessageFont font;
    ASSERT_TRUE(font.LoadDefault(15)) << "DejaVu Sans is part of the game's packages";
    // Ranges instead of exact sizes, since the metrics depend on the installed font and its
    // rasterizer.
    EXPECT_GT(font.LineHeight(), 14);
    EXPECT_LT(font.LineHeight(), 24);
    int width = font.Measure(U"Hello");
    EXPECT_GT(width, 25);
    EXPECT_LT(width, 60);
    EXPECT_GT(font.Measure(U"Hello, world"), width);
    EXPECT_EQ(font.Measure(U""), 0);

    std::vector<uint8_t> mask(80 * 20, 0);
    // The text starts at x 2 with its baseline at the ascent, which puts the top of the line at
    // row 0.
    font.Draw(U"Hello", mask.data(), 80, 20, 2, font.Ascent());
    // Pixels more than half covered are sorted by the measured width plus one pixel of slack, so
    // any ink beyond it shows that Measure and Draw disagree.
    int covered = 0, outside = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 80; ++x)
            if (mask[y * 80 + x] > 128) (x < 2 + width + 1 ? covered : outside)++;
    EXPECT_GT(covered, 40);
    EXPECT_EQ(outside, 0);
    // Drawing past the mask's edges is clipped.
    font.Draw(U"Hello", mask.data(), 80, 20, 70, 5);
    // This starts left of the mask with a baseline 20 rows below its last one. Nothing is compared
    // afterwards; a write outside the vector would show as a crash or in a memory checker.
    font.Draw(U"Hello", mask.data(), 80, 20, -30, 40);

    platform::MessageFont missing;
    EXPECT_FALSE(missing.Load("no-such-font.ttf", 15));
    EXPECT_FALSE(missing.Loaded());
    // Without a loaded face, measuring gives 0 instead of failing.
    EXPECT_EQ(missing.Measure(U"x"), 0);
}

TEST(Desktop, WithoutAnXServerThereIsNoDesktop) {
    ScopedEnv env;
    env.Set("DISPLAY", nullptr);
    // Drops any connection left by an earlier test in this process, so the queries below start
    // with DISPLAY unset.
    platform::ShutdownWindowing();
    platform::DesktopInfo info;
    EXPECT_FALSE(platform::QueryDesktop(info));
    EXPECT_EQ(platform::FindWindowByTitle("Seravin II"), 0u);
    EXPECT_FALSE(platform::SetFullScreen(1, true, 1024, 768));
    uint32_t pixel = 0xFF000000;
    EXPECT_FALSE(platform::SetWindowIcon(1, &pixel, 1, 1));
    EXPECT_FALSE(platform::CreateArrowCursor(&pixel, 1, 1, 0, 0));
    // These calls report nothing back, so the check is just that they return when given a handle
    // and no display.
    platform::RestoreCursor(1);
    platform::FocusWindow(1);
    platform::SetWindowTitle(1, "x");
    platform::ShutdownWindowing();
}

}  // namespace
