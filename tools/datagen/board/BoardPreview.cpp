// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "board/BoardPreview.h"
#include "board/BoardDecor.h"

#include "board/PictureSet.h"
#include "board/SwapHud.h"
#include "board/rules/BoardCodes.h"
#include "common/DataTree.h"
#include "common/Rng.h"
#include "common/Shapes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Renders three PNG pictures for judging the board art by eye. WriteBoardPreview lays out a fixed
// SampleBoard and draws it on a Canvas layer by layer from floor to HUD, so each layer covers the
// one below. It then enlarges part of that picture and calls WriteSheet for a contact sheet of
// pieces, obstacles and animation strips. Cells are addressed by column and row with row 0 at the
// top, while Canvas takes scene positions with y up; CellX and CellY convert between them.
constexpr int kColumns = 17, kRows = 13;
constexpr double kY0 = 310;  // a board of a game mode other than 0

// `back` and `front` lie under and over the piece. A `piece` of 0 means none; otherwise it is the
// character used in the picture's name.
struct Cell {
    BackCode back = BackCode::kNone;
    FrontCode front = FrontCode::kNone;
    char piece = 0;
};

// Cells are stored by column first. At does no range check and is meant for known positions; Get
// answers nullptr outside the board, so code looking at neighbours can step over the rim.
struct Board {
    Cell cells[kColumns][kRows];
    Cell& At(int c, int r) { return cells[c][r]; }
    const Cell* Get(int c, int r) const {
        if (c < 0 || r < 0 || c >= kColumns || r >= kRows) return nullptr;
        return &cells[c][r];
    }
};

// One of every obstacle kind on a board with a hole, notched corners, a cage with its chain locks,
// gold and double floors, glass, chains, planks and a field of earth with gold in it.
Board SampleBoard() {
    // The outer columns 0 and 16 and row 0 stay empty, which leaves cells around the floor for the
    // frame to be drawn in.
    Board b;
    for (int c = 1; c <= 15; ++c)
        for (int r = 1; r <= 12; ++r) b.At(c, r).back = BackCode::kClear;
    for (int c : {7, 8})
        for (int r : {4, 5}) b.At(c, r).back = BackCode::kNone;
    b.At(15, 1).back = BackCode::kNone;
    b.At(1, 12).back = BackCode::kNone;
    b.At(14, 1).back = BackCode::kNone;
    for (int c = 2; c <= 5; ++c)
        for (int r = 2; r <= 3; ++r) b.At(c, r).back = BackCode::kFill;
    for (int c = 11; c <= 13; ++c)
        for (int r = 2; r <= 3; ++r) b.At(c, r).back = BackCode::kBlocker;
    // The cage's locks sit on its four sides, the H kind to the left and right, the V kind above
    // and below.
    b.At(12, 7).back = BackCode::kCage;
    b.At(11, 7).back = BackCode::kChainLockH;
    b.At(13, 7).back = BackCode::kChainLockH;
    b.At(12, 6).back = BackCode::kChainLockV;
    b.At(12, 8).back = BackCode::kChainLockV;
    b.At(2, 6).front = FrontCode::kChain;
    b.At(3, 6).front = FrontCode::kChain;
    b.At(4, 6).front = FrontCode::kDoubleChain;
    for (int c = 2; c <= 4; ++c) b.At(c, 8).front = FrontCode::kGlass;
    b.At(6, 9).front = FrontCode::kPlank;
    b.At(7, 9).front = FrontCode::kPlank;
    for (int c = 9; c <= 11; ++c)
        for (int r = 10; r <= 12; ++r) b.At(c, r).front = FrontCode::kEarth;
    // Both cells lie in the earth field just filled and replace plain earth, so they must be set
    // after it.
    b.At(10, 11).front = FrontCode::kGoldEarth5;
    b.At(11, 12).front = FrontCode::kGoldEarth10;
    // Colour set 0: characters 7 (coin), 8, 2, 3, 6; no three alike in a line.
    const char colours[] = {'7', '8', '2', '3', '6'};
    Rng rng = Rng::ForName("board preview");
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 15; ++c) {
            Cell& cell = b.At(c, r);
            // Holes and chain locks hold no piece. Their 0 equals no colour, so they also break a
            // line in the checks below.
            if (cell.back == BackCode::kNone || IsChainLock(cell.back)) continue;
            for (int tries = 0; tries < 10; ++tries) {
                const char ch = colours[rng.Int(0, 4)];
                // Cells are filled row by row from the left, so the two to the left and the two
                // above are already decided. The limit of 3 keeps c - 2 inside the first used
                // column.
                const bool row = c >= 3 && b.At(c - 1, r).piece == ch && b.At(c - 2, r).piece == ch;
                const bool column = r >= 3 && b.At(c, r - 1).piece == ch && b.At(c, r - 2).piece == ch;
                // Stored before the test, so a cell has a piece even if all ten tries fail. At
                // most two of the five colours are ruled out at once, one by the row and one by
                // the column, so a retry soon succeeds.
                cell.piece = ch;
                if (!row && !column) break;
            }
        }
    // Special pieces replace gems after the random fill, which would otherwise overwrite them. The
    // last one lies in the earth field, so the front layer is drawn over it.
    b.At(5, 10).piece = 'a';
    b.At(6, 11).piece = 'b';
    b.At(3, 11).piece = 'c';
    b.At(13, 10).piece = 'd';
    b.At(14, 11).piece = 'e';
    b.At(10, 12).piece = 'e';
    return b;
}

// Accepts the nullptr that Board::Get gives for a place outside the board and treats it as no
// floor.
bool IsFloor(const Cell* c) { return c && IsFloor(c->back); }

struct Canvas {
    Picture picture{1024, 768};
    // Draws `p` centred on the scene position (x, y) (origin in the middle, y up).
    void Put(const Picture& p, double x, double y, double scale = 1, double turn = 0, const Rgba* tint = nullptr,
        bool additive = false, double scaleY = 0) {
        cairo_t* cr = picture.Cr();
        cairo_save(cr);
        // Scene (0, 0) is pixel (512, 384), and y is flipped. The middle of cell (8, 7) is scene
        // (8, -75), which becomes pixel (520, 459).
        cairo_translate(cr, 512 + x, 384 - y);
        // With y down cairo turns clockwise for positive angles, so the sign is flipped to make
        // `turn` counterclockwise as seen in the scene.
        cairo_rotate(cr, -turn);
        // A `scaleY` of 0, the default, means the same scale both ways.
        cairo_scale(cr, scale, scaleY > 0 ? scaleY : scale);
        if (additive) cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        if (tint) {
            // Multiply by the tint: draw the picture, then the tint over it through the picture's alpha.
            Picture tinted(p.Width(), p.Height());
            // The tint goes onto a copy, so the shared picture stays as it was and the canvas
            // beneath is not darkened. The mask limits the tint to the picture's own shape.
            tinted.Paste(p, 0, 0);
            cairo_t* t = tinted.Cr();
            cairo_set_operator(t, CAIRO_OPERATOR_MULTIPLY);
            cairo_set_source_rgb(t, tint->r, tint->g, tint->b);
            cairo_mask_surface(t, p.Surface(), 0, 0);
            cairo_set_source_surface(cr, tinted.Surface(), -p.Width() / 2.0, -p.Height() / 2.0);
        } else {
            cairo_set_source_surface(cr, p.Surface(), -p.Width() / 2.0, -p.Height() / 2.0);
        }
        cairo_paint(cr);
        cairo_restore(cr);
    }
};

// Cells are 55 apart, the size of a piece. Column 1 is centred at -377 and row 1 at 255.
double CellX(int c) { return 55.0 * c - 432; }
double CellY(int r) { return kY0 - 55.0 * r; }

// The board's own tints, so a preview darkens toward its rim exactly as the board in play does.
Rgba FromArgb(uint32_t argb) {
    // The alpha byte is dropped and set to 1, as the tinting code reads just red, green and blue.
    // For example 0x80FF8000 gives (1, 0.502, 0).
    return Rgba{((argb >> 16) & 0xFFu) / 255.0, ((argb >> 8) & 0xFFu) / 255.0, (argb & 0xFFu) / 255.0, 1};
}
Rgba FloorTint(int c, int r) { return FromArgb(BoardDecor::FloorTint(c, r)); }
Rgba EarthTint(int c, int r) { return FromArgb(BoardDecor::DistanceTint(c, r, BoardDecor::kEarthTintFactor)); }

// Tells whether a cell darkens the floor to its right and below. A place outside the board casts
// nothing.
bool CastsShadow(const Cell* n) {
    return n &&
        (n->back == BackCode::kNone || n->back == BackCode::kFill || n->back == BackCode::kBlocker ||
            n->back == BackCode::kChainLockH || n->back == BackCode::kChainLockV || n->front == FrontCode::kPlank ||
            n->front == FrontCode::kEarth);
}

// Picks the floor picture by the shadows falling on it. The diagonal neighbour counts when neither
// direct one casts a shadow. On the sample board (9, 4) has the hole at its left and gives
// "backclearl", while (9, 6) touches it just by the corner and gives "backclearct".
std::string FloorName(const Board& b, int c, int r) {
    const bool top = r > 0 && CastsShadow(b.Get(c, r - 1));
    const bool left = c > 0 && CastsShadow(b.Get(c - 1, r));
    const bool corner = r > 0 && c > 0 && CastsShadow(b.Get(c - 1, r - 1));
    if (top && left) return "backcleartl";
    if (top) return "backcleart";
    if (left) return "backclearl";
    if (corner) return "backclearct";
    return "backclear";
}

// Frames of the effects' animations are named <prefix>f<number>.
bool IsAnimationFrame(const std::string& name) {
    size_t end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    // Needs at least one digit at the end and an 'f' right before the digits: "explo1f4" is a
    // frame, "tileglass1" is not.
    return end < name.size() && end > 0 && name[end - 1] == 'f';
}

// The readability sheet, twice the game's size: every piece on wood, on the floor at the board's
// centre and at a darkened edge, on the gold and the double floor, under glass, and in grey (shape
// and symbol alone must tell the colours apart); then every other still picture of the board.
bool WriteSheet(DataTree& tree, const PictureSet& pieces, const PictureSet& cells) {
    // Both lists hold pointers into the sets, so neither set may change until the sheet is done.
    std::vector<const Picture*> shown;
    for (const auto& [name, p] : pieces.All())
        if (name.find("idle") == std::string::npos && name.find("turn") == std::string::npos) shown.push_back(&p);
    const size_t pieceCount = shown.size();
    std::vector<const Picture*> others;
    for (const auto& [name, p] : cells.All())
        if (name.rfind("hud", 0) != 0 && !IsAnimationFrame(name) && p.Width() <= 64 && p.Height() <= 64)
            others.push_back(&p);
    // The still pieces decide the number of columns, 13 for what AddPieces makes. There must be at
    // least one, because the column count is a divisor below. A cell of 120 holds a 55 pixel piece
    // at twice its size with a small margin.
    const int cell = 120, perRow = static_cast<int>(pieceCount);
    // Animations frame by frame: a turn, an idle shine, and the effects (at their game size).
    const std::vector<std::pair<std::vector<std::string>, bool>> strips = {{{"P1turn", "P8turn"}, true},
        {{"P3idle", "P7idle"}, true}, {{"explo1f"}, false}, {{"explopopf"}, false}, {{"combof"}, false},
        {{"exploglacef", "crackf"}, false}};
    const int pieceRows = 7, animRows = static_cast<int>(strips.size());
    // Rounds up, so a partly filled last row still gets its height: 27 pictures in 13 columns need
    // (27 + 12) / 13 = 3 rows.
    const int otherRows = static_cast<int>((others.size() + perRow - 1) / perRow);
    Picture sheet(cell * perRow, cell * (pieceRows + animRows + otherRows));
    cairo_t* cr = sheet.Cr();
    // Plain planks of walnut behind the pieces.
    for (int x = 0; x < sheet.Width(); x += cell / 2) {
        cairo_rectangle(cr, x, 0, cell / 2.0, sheet.Height());
        VerticalGradient(cr, 0, sheet.Height(), (x / (cell / 2)) % 2 ? Hex("#9a6434") : Hex("#8a5628"), Hex("#6a3c1c"));
        cairo_fill(cr);
    }
    // Centres a picture in a cell of the sheet. Unlike Canvas::Put it multiplies the tint straight
    // onto the sheet through the picture's alpha, so the picture has to be painted first.
    auto put = [&](const Picture& p, int column, int row, const Rgba* tint = nullptr, double scale = 2) {
        cairo_save(cr);
        cairo_translate(cr, column * cell + cell / 2.0, row * cell + cell / 2.0);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, p.Surface(), -p.Width() / 2.0, -p.Height() / 2.0);
        cairo_paint(cr);
        if (tint) {
            cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
            cairo_set_source_rgb(cr, tint->r, tint->g, tint->b);
            cairo_mask_surface(cr, p.Surface(), -p.Width() / 2.0, -p.Height() / 2.0);
        }
        cairo_restore(cr);
    };
    const Rgba edge = FloorTint(2, 10);
    for (int i = 0; i < perRow; ++i) {
        // Within a cell the order of calls is the stacking order: floor, then piece, and in row 5
        // the glass over both.
        put(*shown[i], i, 0);
        put(cells.Get("backclear"), i, 1);
        put(*shown[i], i, 1);
        put(cells.Get("backclear"), i, 2, &edge);
        put(*shown[i], i, 2);
        put(cells.Get("backfill"), i, 3);
        put(*shown[i], i, 3);
        put(cells.Get("blocker"), i, 4);
        put(*shown[i], i, 4);
        put(cells.Get("backclear"), i, 5);
        put(*shown[i], i, 5);
        put(cells.Get("tileglass1"), i, 5);
        put(cells.Get("backclear"), i, 6);
        put(*shown[i], i, 6);
    }
    cairo_save(cr);
    cairo_rectangle(cr, 0, 6 * cell, sheet.Width(), cell);
    cairo_clip(cr);
    // Takes the saturation from the grey source, which is zero, and keeps the brightness of what
    // is there. It must follow the loop that fills row 6, and the clip leaves the other rows in
    // colour.
    cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_paint(cr);
    cairo_restore(cr);
    for (size_t k = 0; k < strips.size(); ++k) {
        int column = 0;
        for (const std::string& prefix : strips[k].first) {
            const PictureSet& set = strips[k].second ? pieces : cells;
            // Frames are numbered from 1 and run until a name is missing or the row is full.
            // `column` carries on over the prefixes, so the second animation follows the first and
            // is cut off at the edge.
            for (int f = 1; set.Has(prefix + std::to_string(f)) && column < perRow; ++f) {
                // The floor goes in before `column` advances in the next call, so both land in the
                // same cell.
                if (strips[k].second) put(cells.Get("backclear"), column, pieceRows + static_cast<int>(k));
                put(set.Get(prefix + std::to_string(f)), column++, pieceRows + static_cast<int>(k), nullptr,
                    strips[k].second ? 2 : 1.2);
            }
        }
    }
    for (size_t i = 0; i < others.size(); ++i)
        put(*others[i], static_cast<int>(i % perRow), pieceRows + animRows + static_cast<int>(i / perRow));
    return tree.Write("preview/boardsheet.png", sheet.EncodePng());
}

}  // namespace

// Returns false if any of the pictures could not be written. The order of the passes is the
// stacking order, so a new element belongs in the pass whose height it should have.
bool WriteBoardPreview(DataTree& tree, const PictureSet& pieces, const PictureSet& cells, const Picture& background) {
    Board b = SampleBoard();
    Canvas canvas;
    canvas.picture.Paste(background, 0, 0);
    auto piece = [&](const std::string& name) -> const Picture& { return pieces.Get(name); };
    auto cell = [&](const std::string& name) -> const Picture& { return cells.Get(name); };
    Rng rng = Rng::ForName("preview variants");
    // Layer 2: floors and chain locks.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const Cell& k = b.At(c, r);
            const double x = CellX(c), y = CellY(r);
            if (k.back == BackCode::kClear) {
                // The tint is worked out for each cell and applied to the plain floor; the other
                // floor kinds are drawn as they are.
                const Rgba tint = FloorTint(c, r);
                canvas.Put(cell(FloorName(b, c, r)), x, y, 1, 0, &tint);
            } else if (IsFloor(k.back)) {
                canvas.Put(cell(TraitsOf(k.back).picture), x, y);
            }
        }
    // Locks get their own pass once all floors are down, so the floor of a later cell cannot cover
    // a lock's edge.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const Cell& k = b.At(c, r);
            if (!IsChainLock(k.back)) continue;
            const BackTraits& lock = TraitsOf(k.back);
            canvas.Put(cell(lock.picture), CellX(c), CellY(r), 0.95, lock.turned ? M_PI / 2 : 0);
        }
    // Layer 3: pieces; one is selected and shows a frame of its turn.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const Cell& k = b.At(c, r);
            if (!k.piece) continue;
            std::string name = std::string("P") + k.piece;
            // This cell must hold a gem, since special pieces have no turn frames. The name means
            // the frame at 60 degrees. The idle frame on the next line has the same limit and
            // checks for it; it shows the glint half way across.
            if (c == 8 && r == 7) name = name + "turn3";
            if (c == 6 && r == 2 && k.piece <= '8') name = name + "idle4";
            canvas.Put(piece(name), CellX(c), CellY(r));
        }
    // Layer 4: front obstacles and the frame.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const Cell& k = b.At(c, r);
            const double x = CellX(c), y = CellY(r);
            const Rgba earthTint = EarthTint(c, r);
            if (k.front != FrontCode::kNone) {
                const FrontTraits& traits = TraitsOf(k.front);
                // Draws from 1 to the number of variants and makes it zero-based. Kinds with one
                // picture use up no random number.
                const int variant = traits.variants > 1 ? rng.Int(1, traits.variants) - 1 : 0;
                canvas.Put(cell(FrontPicture(k.front, variant)), x, y, 1, 0, traits.earth ? &earthTint : nullptr);
            }
            // The frame is drawn in the cells around the floor, not on the floor itself.
            if (IsFloor(&k)) continue;
            int bits = 0;
            // The neighbours in reading order give the bits: 1, 2, 4 for the row above, 8 left, 16
            // right, and 32, 64, 128 for the row below.
            const int dc[8] = {-1, 0, 1, -1, 1, -1, 0, 1}, dr[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
            for (int i = 0; i < 8; ++i)
                if (IsFloor(b.Get(c + dc[i], r + dr[i]))) bits |= 1 << i;
            const auto has = [&](int bit) { return (bits & bit) != 0; };
            // Names tell which side of the floor is being edged: floor to the left of this cell
            // shows its right edge here, floor above shows its bottom edge.
            if (has(8)) canvas.Put(cell("bright"), x, y);
            if (has(16)) canvas.Put(cell("bleft"), x, y);
            if (has(2)) canvas.Put(cell("bbottom"), x, y);
            if (has(64)) canvas.Put(cell("btop"), x, y);
            // A diagonal floor alone makes an outer corner, and floor on both adjoining sides an
            // inner one. Cell (0, 0) has just (1, 1) as a floor neighbour, so bits is 128 and it
            // gets "btopleft". The hole's cell (7, 4) has floor above and at its left and gets
            // "binnertopleft".
            if ((bits & (1 | 2 | 8)) == 1) canvas.Put(cell("bbottomright"), x, y);
            else if (has(2) && has(8)) canvas.Put(cell("binnertopleft"), x, y);
            if ((bits & (2 | 4 | 16)) == 4) canvas.Put(cell("bbottomleft"), x, y);
            else if (has(2) && has(16)) canvas.Put(cell("binnertopright"), x, y);
            if ((bits & (8 | 32 | 64)) == 32) canvas.Put(cell("btopright"), x, y);
            else if (has(8) && has(64)) canvas.Put(cell("binnerbottomleft"), x, y);
            if ((bits & (16 | 64 | 128)) == 128) canvas.Put(cell("btopleft"), x, y);
            else if (has(16) && has(64)) canvas.Put(cell("binnerbottomright"), x, y);
        }
    // Layer 5: earth edges and cages.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const Cell& k = b.At(c, r);
            // Cages come after the pieces, so their bars cover what is inside.
            if (k.back == BackCode::kCage) canvas.Put(cell(TraitsOf(k.back).picture), CellX(c), CellY(r), 0.95);
            if (!IsEarth(k.front)) continue;
            int n = 0;
            const int dc[4] = {0, 1, 0, -1}, dr[4] = {-1, 0, 1, 0};
            for (int i = 0; i < 4; ++i) {
                const Cell* m = b.Get(c + dc[i], r + dr[i]);
                // Bits 1, 2, 4 and 8 mark up, right, down and left where earth meets a cell that
                // is part of the board. The earth at (9, 10) is open above and to the left, which
                // gives 1 + 8 = 9 and a picture name ending in 9. The rim and holes add no edge.
                if (m && m->back != BackCode::kNone && !IsEarth(m->front)) n |= 1 << i;
            }
            if (!n) continue;
            const Cell* above = b.Get(c, r - 1);
            // Grass grows along an open upper side, unless the cell above is blocked.
            const bool grassy = r > 0 && above && !IsBlocking(above->front) && (n & 1);
            canvas.Put(cell((grassy ? "brdterregr" : "brdterre") + std::to_string(n)), CellX(c), CellY(r));
        }
    // Layer 5 and 6: effects caught mid-flight: a bomb's blast, a match's pop, points, the colour
    // spell's bolt, and a cascade's burst.
    canvas.Put(cell("explo1f4"), CellX(10), CellY(3));
    canvas.Put(cell("explopopf3"), CellX(11), CellY(5), 0.6);
    canvas.Put(cell("explopopf5"), CellX(12), CellY(5), 0.6);
    const Rgba gold{1, 180 / 255.0, 0, 1};
    canvas.Put(cell("pt10"), CellX(3), CellY(4) + 12, 1.2, 0, &gold);
    canvas.Put(cell("pt5"), CellX(12), CellY(5) + 14);
    {
        const double x0 = CellX(6), y0 = CellY(11), x1 = CellX(9), y1 = CellY(8);
        const double d = std::hypot(x1 - x0, y1 - y0);
        // Turns and stretches the bolt from one cell to the other. Here d is about 233, and
        // 0.0078125 is 1/128, so the length scale is about 1.82 and the angle 45 degrees. The
        // separate 0.8 keeps the thickness independent of the distance.
        canvas.Put(cell("storm"), (x0 + x1) / 2, (y0 + y1) / 2, d * 0.0078125, std::atan2(y1 - y0, x1 - x0), nullptr,
            true, 0.8);
        canvas.Put(cell("exploglacef3"), x1, y1, 2);
    }
    canvas.Put(cell("combof5"), CellX(5), CellY(5), 3, 0, nullptr, true);
    // Layer 7: the selection's corners and a hint.
    for (int i = 0; i < 4; ++i) {
        const char* names[] = {"seltopleft", "seltopright", "selbottomleft", "selbottomright"};
        // The names run left to right, then top to bottom, so i % 2 picks the side and i / 2 the
        // row. The corners sit 30 apart.
        canvas.Put(cell(names[i]), CellX(8) - 14 + 30 * (i % 2), CellY(7) + 15 - 30 * (i / 2), 1.1);
    }
    // CellX(9) + 27 is the border between columns 9 and 10; the two arrows stand 10 to either side
    // of it.
    canvas.Put(cell("hintright"), CellX(9) + 27 - 10, CellY(4));
    canvas.Put(cell("hintleft"), CellX(9) + 27 + 10, CellY(4));
    // HUD at its places, and the time gauge seven tenths full.
    canvas.Put(cell("hudleft"), -446, -350);
    canvas.Put(cell("swapbtn01"), -432, -354);
    canvas.Put(cell("hudright"), 459, -350);
    canvas.Put(cell("swapbtn01"), 445, -354);
    canvas.Put(cell("hudtopleft"), -378, 359);
    canvas.Put(cell("hudcoin"), -430, 350);
    canvas.Put(cell("hudtopright"), 347, 357);
    // Plants where they rest once their panels have slid in.
    canvas.Put(cell("hudplantmenu"), kMenuPlant.x, kMenuPlant.y, 1, kMenuPlant.turn * M_PI / 180);
    canvas.Put(cell("hudplantscore"), kScorePlant.x, kScorePlant.y, 1, kScorePlant.turn * M_PI / 180);
    Picture gauge = TimeGaugePicture();
    using G = GaugeLayout;
    Picture glass(G::kGlassW, G::kGlassH);
    // One gauge picture holds all the parts. Pasting it at a negative offset into a smaller
    // picture cuts out the part that starts at that offset.
    glass.Paste(gauge, -G::kGlassX, -G::kGlassY);
    // `h` is the empty part of a column 236 high: 236 * 0.3 = 70.8. The cut then starts at row 152
    // and leaves a piece 318 - 152 = 166 high.
    const double f = 0.7, h = 236 * (1 - f);
    const int top = static_cast<int>(std::trunc(h + 82));
    Picture part(G::kLiquidW, 318 - top);
    part.Paste(gauge, -G::kLiquidX, -top);
    canvas.Put(glass, 460, 0);
    // The liquid is placed by its centre, so it moves down by half of what was removed. That holds
    // its lower end at about -122 whatever the level.
    canvas.Put(part, 460, -4 - 0.5 * h);
    Picture up(G::kUpW, G::kUpH), down(G::kDownW, G::kDownH);
    up.Paste(gauge, -G::kUpX, -G::kUpY);
    down.Paste(gauge, -G::kDownX, -G::kDownY);
    canvas.Put(up, 460 + 40, 100);
    canvas.Put(down, 460 + 19, -65);
    bool ok = tree.Write("preview/boardart.png", canvas.picture.EncodePng());
    // The lower middle of the board twice its size: earth, planks, glass, bombs and the cage up close.
    Picture detail(1024, 640);
    cairo_t* dc = detail.Cr();
    cairo_scale(dc, 2, 2);
    // At twice the size, 1024 by 640 shows the 512 by 320 pixels that start at (470, 360).
    cairo_set_source_surface(dc, canvas.picture.Surface(), -470, -360);
    // Keeps enlarged pixels sharp instead of blurring them. The filter belongs to the source, so
    // it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(dc), CAIRO_FILTER_NEAREST);
    cairo_paint(dc);
    // The detail is written even if the first picture failed, while the sheet below is skipped
    // after any failure.
    ok &= tree.Write("preview/boarddetail.png", detail.EncodePng());
    return ok && WriteSheet(tree, pieces, cells);
}
