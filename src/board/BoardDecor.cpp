// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "board/BoardDecor.h"

#include "board/rules/BoardCodes.h"
#include "board/rules/BoardGeometry.h"

#include <cstdio>

namespace BoardDecor {
namespace {

// The bounds test comes first because the frame is also built for cells one step outside the grid,
// where the array must not be read.
bool IsFloorAt(const CodeGrid& cells, int c, int r) { return BoardGeometry::Inside(c, r) && IsFloor(cells[c][r].back); }

// A neighbour that casts a shadow on cleared floor: no cell, uncleared floor, a chain lock, or a
// plank or plain earth standing on it.
bool CastsShadow(const CellCodes& cell) {
    const BackCode b = cell.back;
    return b == BackCode::kNone || b == BackCode::kFill || b == BackCode::kBlocker || b == BackCode::kChainLockH ||
        b == BackCode::kChainLockV || cell.front == FrontCode::kPlank || cell.front == FrontCode::kEarth;
}

}  // namespace

// Row r - 1 is the row above. The cell itself may lie off the grid: for (-1, 0) beside a floor at
// (0, 0) the result is kRight, 16.
uint32_t FrameBits(const CodeGrid& cells, int c, int r) {
    uint32_t bits = 0;
    if (IsFloorAt(cells, c - 1, r - 1)) bits |= kTopLeft;
    if (IsFloorAt(cells, c, r - 1)) bits |= kTop;
    if (IsFloorAt(cells, c + 1, r - 1)) bits |= kTopRight;
    if (IsFloorAt(cells, c - 1, r)) bits |= kLeft;
    if (IsFloorAt(cells, c + 1, r)) bits |= kRight;
    if (IsFloorAt(cells, c - 1, r + 1)) bits |= kBottomLeft;
    if (IsFloorAt(cells, c, r + 1)) bits |= kBottom;
    if (IsFloorAt(cells, c + 1, r + 1)) bits |= kBottomRight;
    return bits;
}

// Names are seen from the floor, so floor on the left of this cell gives the floor's right bar,
// "bright". A corner adds at most one name, which with four sides keeps within 8. Bits kTop and
// kLeft give "bright", "bbottom" and "binnertopleft".
int FrameElements(uint32_t bits, const char* out[8]) {
    int n = 0;
    if (bits & kLeft) out[n++] = "bright";
    if (bits & kRight) out[n++] = "bleft";
    if (bits & kTop) out[n++] = "bbottom";
    if (bits & kBottom) out[n++] = "btop";
    // Floor at the diagonal alone needs an outer corner, floor on both sides an inner one. With
    // floor on one side, that side's bar is enough.
    if ((bits & (kTopLeft | kTop | kLeft)) == kTopLeft) out[n++] = "bbottomright";
    else if ((bits & (kTop | kLeft)) == (kTop | kLeft)) out[n++] = "binnertopleft";
    if ((bits & (kTop | kTopRight | kRight)) == kTopRight) out[n++] = "bbottomleft";
    else if ((bits & (kTop | kRight)) == (kTop | kRight)) out[n++] = "binnertopright";
    if ((bits & (kLeft | kBottomLeft | kBottom)) == kBottomLeft) out[n++] = "btopright";
    else if ((bits & (kLeft | kBottom)) == (kLeft | kBottom)) out[n++] = "binnerbottomleft";
    if ((bits & (kRight | kBottom | kBottomRight)) == kBottomRight) out[n++] = "btopleft";
    else if ((bits & (kRight | kBottom)) == (kRight | kBottom)) out[n++] = "binnerbottomright";
    return n;
}

// Shadows fall from above and from the left, and the diagonal counts when neither side casts one.
// The grid's edge casts none. Return string literals here: LkLayout compares the results by
// pointer.
const char* FloorShading(const CodeGrid& cells, int c, int r) {
    const bool top = r > 0 && CastsShadow(cells[c][r - 1]);
    const bool left = c > 0 && CastsShadow(cells[c - 1][r]);
    const bool topLeft = r > 0 && c > 0 && CastsShadow(cells[c - 1][r - 1]);
    if (top && left) return "backcleartl";
    if (top) return "backcleart";
    if (left) return "backclearl";
    if (topLeft) return "backclearct";
    return "backclear";
}

int EarthEdgeBits(const CodeGrid& cells, int c, int r) {
    auto counts = [&](int x, int y) {
        return BoardGeometry::Inside(x, y) && cells[x][y].back != BackCode::kNone && !IsEarth(cells[x][y].front);
    };
    int n = 0;
    if (counts(c, r - 1)) n |= 1;
    if (counts(c + 1, r)) n |= 2;
    if (counts(c, r + 1)) n |= 4;
    if (counts(c - 1, r)) n |= 8;
    return n;
}

// Bits 5 with a grassy top give "brdterregr5", without it "brdterre5". Bits 2 give "brdterre2"
// either way, as the top edge is not among them.
void EarthEdgeName(int bits, bool grassyTop, char out[24]) {
    if (bits <= 0) {
        out[0] = '\0';
        return;
    }
    std::snprintf(out, 24, "%s%d", grassyTop && (bits & 1) ? "brdterregr" : "brdterre", bits);
}

// Rows weigh twice as much as columns, and blue falls faster than red and green. For cell (0, 0)
// and factor 2, o is (36 + 32) * 2 = 136, giving 0xFF848477.
uint32_t DistanceTint(int c, int r, float factor) {
    const float o = static_cast<float>(((6 - r) * (6 - r) + 0.5 * (8 - c) * (8 - c)) * factor);
    auto channel = [](float v) {
        return static_cast<uint32_t>(static_cast<int>(v) < 0 ? 0 : static_cast<int>(v)) & 0xFFu;
    };
    const uint32_t red = channel(255.0f - 0.9f * o);
    const uint32_t blue = channel(255.0f - o);
    return 0xFF000000u | red << 16 | red << 8 | blue;
}

uint32_t FloorTint(int c, int r) {
    const uint32_t tint = DistanceTint(c, r, kFloorTintFactor);
    uint32_t result = 0xFF000000u;
    // Works on blue, green and red and leaves alpha full. At (0, 0) the distance tint is black, so
    // the result is kDarkestFloorTone; at (8, 6) it stays white.
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t channel = (tint >> shift) & 0xFFu;
        const uint32_t lowest = (kDarkestFloorTone >> shift) & 0xFFu;
        result |= (channel > lowest ? channel : lowest) << shift;
    }
    return result;
}

}  // namespace BoardDecor
