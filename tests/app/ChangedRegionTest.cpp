// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/ChangedRegion.h"

#include <gtest/gtest.h>

using irr::core::recti;

namespace {

TEST(ChangedRegion, RectanglesAreClippedMergedWhenTheyMeetAndKeptApartOtherwise) {
    ChangedRegion region;
    region.Reset(100, 80);
    region.Add(recti(-10, -10, 5, 5));
    region.Add(recti(90, 70, 120, 90));
    region.Add(recti(40, 40, 40, 60));  // empty
    ASSERT_EQ(region.Count(), 2);
    EXPECT_EQ(region.Rects()[0], recti(0, 0, 5, 5));
    EXPECT_EQ(region.Rects()[1], recti(90, 70, 100, 80));

    // A rectangle reaching both joins them all into one.
    region.Add(recti(4, 4, 95, 75));
    ASSERT_EQ(region.Count(), 1);
    EXPECT_EQ(region.Rects()[0], recti(0, 0, 100, 80));
    EXPECT_TRUE(region.CoversMuchOfWindow());
}

// A letterboxed window: changes are kept to the picture, never reach the black bars beside it, and
// "much of the window" is much of the picture.
TEST(ChangedRegion, ALetterboxedWindowKeepsChangesInsideThePicture) {
    ChangedRegion region;
    region.Reset(recti(0, 32, 1280, 992));
    region.Add(recti(100, 0, 200, 30));  // all in the top bar
    EXPECT_EQ(region.Count(), 0);
    region.Add(recti(1200, 980, 1300, 1010));
    ASSERT_EQ(region.Count(), 1);
    EXPECT_EQ(region.Rects()[0], recti(1200, 980, 1280, 992));
    region.Add(recti(0, 0, 1280, 400));
    EXPECT_FALSE(region.CoversMuchOfWindow()) << "368 of the picture's 960 rows";
    region.Add(recti(0, 0, 1280, 440));
    EXPECT_TRUE(region.CoversMuchOfWindow());
}

TEST(ChangedRegion, BeyondTheCapTheClosestPairBecomesOneAndNothingIsLost) {
    ChangedRegion region;
    region.Reset(1000, 1000);
    for (int i = 0; i < ChangedRegion::kMaxRects; ++i) region.Add(recti(i * 60, 0, i * 60 + 10, 10));
    EXPECT_EQ(region.Count(), ChangedRegion::kMaxRects);
    // One more lies next to the sixth: those two are joined, the others stay.
    region.Add(recti(312, 0, 322, 10));
    ASSERT_EQ(region.Count(), ChangedRegion::kMaxRects);
    bool joined = false;
    for (int i = 0; i < region.Count(); ++i) {
        joined = joined || region.Rects()[i] == recti(300, 0, 322, 10);
        EXPECT_LE(region.Rects()[i].getWidth(), 22);
    }
    EXPECT_TRUE(joined);
    EXPECT_FALSE(region.CoversMuchOfWindow());

    // Joined into their bounding rectangle only when that adds little.
    region.JoinWhenSmall();
    EXPECT_EQ(region.Count(), ChangedRegion::kMaxRects);
    ChangedRegion near;
    near.Reset(1000, 1000);
    near.Add(recti(0, 0, 20, 20));
    near.Add(recti(0, 21, 20, 40));
    near.JoinWhenSmall();
    ASSERT_EQ(near.Count(), 1);
    EXPECT_EQ(near.Rects()[0], recti(0, 0, 20, 40));
}

// The board's shine wave: the cells of a diagonal band, each drawn a little past its own square. Cells
// side by side join into a strip per row; the rows stay apart, and the band is far from a whole frame.
TEST(ChangedRegion, ADiagonalBandOfCellsStaysAStripPerRow) {
    for (const int kSpill : {0, 3, 8})
        for (const int kBand : {1, 4, 8}) {
            constexpr int kCell = 40, kRows = 13;
            SCOPED_TRACE(testing::Message() << "spill " << kSpill << ", band " << kBand);
            ChangedRegion region;
            region.Reset(1280, 800);
            for (int row = 0; row < kRows; ++row)
                for (int k = 0; k < kBand; ++k) {
                    const int x = 100 + (row + k) * kCell, y = 100 + row * kCell;
                    region.Add(recti(x - kSpill, y - kSpill, x + kCell + kSpill, y + kCell + kSpill));
                }
            EXPECT_LE(region.Count(), ChangedRegion::kMaxRects);
            EXPECT_GE(region.Count(), kRows / 3) << "the band must not become its bounding rectangle";
            EXPECT_FALSE(region.CoversMuchOfWindow());
            long long bandArea = static_cast<long long>(kRows) * kBand * (kCell + 2 * kSpill) * (kCell + 2 * kSpill);
            EXPECT_LE(region.Area(), bandArea * 3 / 2);
            // Nothing of the band is lost.
            for (int row = 0; row < kRows; ++row)
                for (int k = 0; k < kBand; ++k) {
                    const irr::core::vector2di centre(
                        100 + (row + k) * kCell + kCell / 2, 100 + row * kCell + kCell / 2);
                    bool covered = false;
                    for (int i = 0; i < region.Count(); ++i)
                        covered = covered || region.Rects()[i].isPointInside(centre);
                    EXPECT_TRUE(covered) << row << "," << k;
                }
        }
}

}  // namespace
