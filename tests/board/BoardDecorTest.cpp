// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "BoardPicture.h"

#include "board/BoardDecor.h"
#include "board/rules/BoardCodes.h"
#include "game/LayoutTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A grid from rows of characters: '.' no cell, 'f' cleared floor, 'o' floor to clear, 'p' a plank on
// cleared floor, 'e' earth on cleared floor, 'l' a horizontal chain lock.
void Fill(BoardDecor::CodeGrid& grid, const std::vector<std::string>& rows, int left = 0, int top = 0) {
    for (auto& column : grid)
        for (auto& cell : column) cell = {};
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            BoardDecor::CellCodes& cell = grid[left + c][top + r];
            switch (rows[r][c]) {
            case 'f': cell = {BackCode::kClear, FrontCode::kNone}; break;
            case 'o': cell = {BackCode::kFill, FrontCode::kNone}; break;
            case 'p': cell = {BackCode::kClear, FrontCode::kPlank}; break;
            case 'e': cell = {BackCode::kClear, FrontCode::kEarth}; break;
            case 'l': cell = {BackCode::kChainLockH, FrontCode::kNone}; break;
            default: break;
            }
        }
}

std::vector<std::string> Frame(const BoardDecor::CodeGrid& grid, int c, int r) {
    const char* names[8];
    const int n = BoardDecor::FrameElements(BoardDecor::FrameBits(grid, c, r), names);
    return std::vector<std::string>(names, names + n);
}

}  // namespace

// The frame pieces of the cells around a 2 x 2 floor with a notch: edges, outer corners, inner corners.
TEST(BoardDecor, FramePiecesFollowTheFloorAround) {
    BoardDecor::CodeGrid grid;
    Fill(grid, {"....", ".ff.", ".f..", "...."});
    using V = std::vector<std::string>;
    EXPECT_EQ(Frame(grid, 0, 0), V({"btopleft"}));                            // only the floor at its bottom right
    EXPECT_EQ(Frame(grid, 1, 0), V({"btop"}));                                // floor below
    EXPECT_EQ(Frame(grid, 3, 1), V({"bright"}));                              // floor on its left
    EXPECT_EQ(Frame(grid, 0, 2), V({"bleft"}));                               // floor on its right
    EXPECT_EQ(Frame(grid, 2, 2), V({"bright", "bbottom", "binnertopleft"}));  // the notch
    EXPECT_EQ(Frame(grid, 3, 3), V({}));                                      // floor only far away
    EXPECT_EQ(Frame(grid, 2, 3), V({"bbottomright"}));
    // Floor cells themselves and cells outside the grid never count as floor for the frame.
    Fill(grid, {"f"}, 0, 0);
    EXPECT_EQ(Frame(grid, 1, 0), V({"bright"}));
}

// Cleared floor takes the shading of the shadows its top, left and top-left neighbours cast.
TEST(BoardDecor, FloorShadingByNeighbours) {
    BoardDecor::CodeGrid grid;
    struct Case {
        std::vector<std::string> rows;
        const char* shading;  // of the cell at (1, 1)
    } cases[] = {
        {{"fff", "fff"}, "backclear"}, {{".ff", "fff"}, "backclearct"}, {{"f.f", "fff"}, "backcleart"},
        {{"fff", ".ff"}, "backclearl"}, {{"fof", "off"}, "backcleartl"},
        {{"fpf", "fff"}, "backcleart"},  // a plank casts a shadow
        {{"fff", "lff"}, "backclearl"},  // so does a chain lock
        {{"fef", "fff"}, "backcleart"},  // and plain earth
    };
    for (const Case& test : cases) {
        Fill(grid, test.rows);
        EXPECT_STREQ(BoardDecor::FloorShading(grid, 1, 1), test.shading) << test.rows[0] << "/" << test.rows[1];
    }
    // The top row and the left column have no neighbours there.
    Fill(grid, {"fff"});
    EXPECT_STREQ(BoardDecor::FloorShading(grid, 0, 0), "backclear");
}

// Earth edges face the neighbours that are cells without earth; the grassy variant only with a top edge.
TEST(BoardDecor, EarthEdgeNames) {
    BoardDecor::CodeGrid grid;
    Fill(grid, {".f.", "fee", ".e."});
    EXPECT_EQ(BoardDecor::EarthEdgeBits(grid, 1, 1), 1 | 8);  // top and left; right and bottom are earth
    EXPECT_EQ(BoardDecor::EarthEdgeBits(grid, 2, 1), 0);      // nothing but earth and empty cells around
    char name[24];
    BoardDecor::EarthEdgeName(9, false, name);
    EXPECT_STREQ(name, "brdterre9");
    BoardDecor::EarthEdgeName(9, true, name);
    EXPECT_STREQ(name, "brdterregr9");
    BoardDecor::EarthEdgeName(8, true, name);  // no top edge: no grass
    EXPECT_STREQ(name, "brdterre8");
    BoardDecor::EarthEdgeName(0, true, name);
    EXPECT_STREQ(name, "");
}

// The tint darkens away from the centre cell (8, 6), never below black.
TEST(BoardDecor, DistanceTint) {
    EXPECT_EQ(BoardDecor::DistanceTint(8, 6, BoardDecor::kFloorTintFactor), 0xFFFFFFFFu);
    // o = (1 + 0.5) * 5 = 7.5: red and green 255 - 6.75, blue 255 - 7.5, truncated.
    EXPECT_EQ(BoardDecor::DistanceTint(7, 5, BoardDecor::kFloorTintFactor), 0xFFF8F8F7u);
    EXPECT_EQ(BoardDecor::DistanceTint(0, 0, BoardDecor::kFloorTintFactor), 0xFF000000u);
}

// The cleared floor keeps the vignette but never goes darker than the stone's own darkest tone, on every
// floor cell of every layout of the game.
TEST(BoardDecor, FloorTintNeverGoesBelowTheDarkestFloorTone) {
    EXPECT_EQ(BoardDecor::FloorTint(8, 6), 0xFFFFFFFFu);
    EXPECT_EQ(BoardDecor::FloorTint(7, 5), 0xFFF8F8F7u);
    EXPECT_EQ(BoardDecor::FloorTint(0, 0), BoardDecor::kDarkestFloorTone);
    const auto layouts = GeneratedLayouts();
    if (!layouts) GTEST_SKIP() << "the generated layouts are not built";
    int floors = 0;
    for (int index = 0; index < LayoutTable::kRecordCount; ++index) {
        for (int c = 0; c < LayoutRecord::kColumns; ++c) {
            for (int r = 0; r < LayoutRecord::kRows; ++r) {
                if (!IsFloor(layouts[index].Cell(c, r).Back())) continue;
                ++floors;
                const uint32_t tint = BoardDecor::FloorTint(c, r);
                for (int shift = 0; shift <= 16; shift += 8) {
                    ASSERT_GE((tint >> shift) & 0xFFu, (BoardDecor::kDarkestFloorTone >> shift) & 0xFFu)
                        << "layout " << index << " cell " << c << "," << r;
                }
                ASSERT_GE((tint >> 16) & 0xFFu, 100u) << "layout " << index << " cell " << c << "," << r;
            }
        }
    }
    EXPECT_GT(floors, 0);
}
