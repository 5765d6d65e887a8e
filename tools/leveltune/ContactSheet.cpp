// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "ReportPlots.h"

#include "ReportTables.h"
#include "board/rules/BoardCodes.h"
#include "game/LayoutTable.h"

#include <algorithm>
#include <string>

namespace {

// The sheet fills row by row from the top left: layout 45 stands in column 45 % 20 = 5 and row 45
// / 20 = 2, both counted from 0.
constexpr int kSheetColumns = 20;
constexpr int kCellPixels = 6;
constexpr int kBoardWidth = LayoutRecord::kColumns * kCellPixels;
constexpr int kBoardHeight = LayoutRecord::kRows * kCellPixels;
// The 12 spare pixels hold the frame, which runs 3 pixels outside the board on either side;
// neighbouring frames stay 6 pixels apart before the line's own width is taken off.
constexpr int kTileWidth = kBoardWidth + 12;
// The 26 spare pixels hold the label line below the board and the frame around both, which ends 17
// pixels below the board.
constexpr int kTileHeight = kBoardHeight + 26;

// Indexed by the piece's code less kColour1, so the order here must follow the colour codes, and
// IsColourMiddle may accept no more than five of them.
const Rgba kPieceColours[5] = {Hex("#f0c020"), Hex("#e03030"), Hex("#30b040"), Hex("#3060e0"), Hex("#a040d0")};

Rgba BackColour(BackCode back) {
    switch (back) {
    case BackCode::kClear: return Hex("#e8dcc0");
    case BackCode::kFill: return Hex("#6f9be0");
    case BackCode::kBlocker: return Hex("#2f4f9a");
    case BackCode::kCage: return Hex("#c040c0");
    case BackCode::kChainLockH:
    case BackCode::kChainLockV: return Hex("#707070");
    case BackCode::kNone: break;
    }
    // Without a default case in the switch, kNone and any value that is not an enumerator both end
    // here.
    return Hex("#00000000");
}

// A front obstacle drawn over the cell, or nothing.
bool FrontColour(FrontCode front, Rgba& colour) {
    // The colour is written only together with a true result; after false the caller must not use
    // it.
    switch (front) {
    case FrontCode::kChain:
    case FrontCode::kDoubleChain: colour = Hex("#505050d0"); return true;
    case FrontCode::kGlass: colour = Hex("#c8f4ffb0"); return true;
    case FrontCode::kPlank: colour = Hex("#b07a40"); return true;
    case FrontCode::kEarth: colour = Hex("#6a4424"); return true;
    case FrontCode::kGoldEarth5:
    case FrontCode::kGoldEarth10: colour = Hex("#d8b020"); return true;
    case FrontCode::kNone: break;
    }
    return false;
}

// Paints from the bottom up: dark ground, back, front obstacle, fixed piece. The piece comes last
// so that a statuette buried in earth still shows on the sheet.
void DrawLayout(cairo_t* cr, const LayoutRecord& record, double x0, double y0) {
    cairo_set_source_rgb(cr, 0.16, 0.16, 0.2);
    cairo_rectangle(cr, x0, y0, kBoardWidth, kBoardHeight);
    cairo_fill(cr);
    for (int c = 0; c < LayoutRecord::kColumns; ++c) {
        for (int r = 0; r < LayoutRecord::kRows; ++r) {
            const LayoutCell& cell = record.Cell(c, r);
            // An empty cell leaves the dark ground visible, and nothing its other layers hold is
            // drawn.
            if (cell.Back() == BackCode::kNone) continue;
            const double x = x0 + c * kCellPixels, y = y0 + r * kCellPixels;
            SetSource(cr, BackColour(cell.Back()));
            // One pixel less than the cell's 6, so a dark line separates neighbouring cells.
            cairo_rectangle(cr, x, y, kCellPixels - 1, kCellPixels - 1);
            cairo_fill(cr);
            Rgba front;
            if (FrontColour(cell.Front(), front)) {
                SetSource(cr, front);
                // A square of 3 pixels inset by 1 in the back's 5, which keeps a rim of the back's
                // colour around the obstacle.
                cairo_rectangle(cr, x + 1, y + 1, kCellPixels - 3, kCellPixels - 3);
                cairo_fill(cr);
            }
            // Fixed pieces: colours (the puzzles' pieces) as dots, statuettes white, special pieces red.
            if (IsColourMiddle(cell.Middle())) {
                SetSource(cr, kPieceColours[cell.middle - CodeValue(MiddleCode::kColour1)]);
                cairo_rectangle(cr, x + 1, y + 1, kCellPixels - 3, kCellPixels - 3);
                cairo_fill(cr);
            }
            if (cell.Middle() == MiddleCode::kStatuette || IsSpecial(KindOfMiddle(cell.Middle()))) {
                if (cell.Middle() == MiddleCode::kStatuette) cairo_set_source_rgb(cr, 1, 1, 1);
                else cairo_set_source_rgb(cr, 0.9, 0.1, 0.1);
                // The centre lies 3 - 0.5 = 2.5 pixels in, the middle of the 5-pixel square;
                // 6.2832 is just over two pi, so the circle closes.
                cairo_arc(cr, x + kCellPixels / 2.0 - 0.5, y + kCellPixels / 2.0 - 0.5, 1.6, 0, 6.2832);
                cairo_fill(cr);
            }
        }
    }
}

}  // namespace

// Run Judge on the summaries in `played` first: Passes() only looks for an empty failure list, so
// a summary not yet judged counts as passing. The result is true only when the PNG was written.
bool WriteContactSheet(const std::string& path, const LayoutTable& layouts, const std::vector<int32_t>& storyLayouts,
    const std::vector<LayoutSummary>& played) {
    // Division rounded up, so a partly filled last row gets its space: 300 layouts take 15 rows,
    // 301 would take 16.
    const int rows = (LayoutTable::kRecordCount + kSheetColumns - 1) / kSheetColumns;
    constexpr int kHeader = 40;
    Picture sheet(kSheetColumns * kTileWidth + 8, rows * kTileHeight + kHeader + 8);
    cairo_t* cr = sheet.Cr();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 16);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.12);
    cairo_move_to(cr, 8, 24);
    cairo_show_text(cr, "The 300 layouts: index and game mode; framed: used by the story (red: failing its criteria)");
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);

    for (int i = 0; i < LayoutTable::kRecordCount; ++i) {
        const LayoutRecord& record = *layouts.Record(i);
        const double x = 4 + (i % kSheetColumns) * kTileWidth + 6;
        const double y = kHeader + (i / kSheetColumns) * kTileHeight + 4;
        const bool inStory = std::find(storyLayouts.begin(), storyLayouts.end(), i) != storyLayouts.end();
        const auto summary =
            std::find_if(played.begin(), played.end(), [&](const LayoutSummary& s) { return s.index == i; });
        // A layout without a summary was not played and cannot fail here.
        const bool failing = summary != played.end() && !summary->Passes();
        // A failing layout is framed even when the story does not use it, and red takes precedence
        // over the story's colour.
        if (inStory || failing) {
            if (failing) cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
            else cairo_set_source_rgb(cr, 0.95, 0.7, 0.1);
            cairo_set_line_width(cr, 2.5);
            cairo_rectangle(cr, x - 3, y - 3, kBoardWidth + 6, kBoardHeight + 20);
            cairo_stroke(cr);
        }
        DrawLayout(cr, record, x, y);
        SetSource(cr, ModeColour(record.Mode()));
        cairo_rectangle(cr, x, y + kBoardHeight + 3, 10, 10);
        cairo_fill(cr);
        const std::string label = std::to_string(i) + " " + GameModeName(record.Mode());
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_move_to(cr, x + 14, y + kBoardHeight + 12);
        cairo_show_text(cr, label.c_str());
    }
    sheet.Flush();
    return cairo_surface_write_to_png(sheet.Surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}
