/*
 * Generates the story boards from their index and writes them out as one XML text. LayoutsXml
 * calls MakeLayout for one index after another; MakeLayout picks a mode and a shape, lays the
 * floor, then lets helpers decorate the same BoardLayout in place. Floor has to come first,
 * because the helpers for blockers, obstacles, special pieces, earth and cages look for it; only
 * the puzzle helper lays its own. A last pass empties cells without floor and makes sure a dig
 * board has a statuette.
 */
#include "story/LayoutMaker.h"

#include "Modules.h"
#include "common/DataTree.h"
#include "common/Rng.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Board shapes inside columns 1..15 and rows 1..12 (the HUD and the time gauge take the rest).
using Shape = std::function<bool(int c, int r)>;

// The order matters: MakeLayout takes entry index % size, so adding or moving a shape changes
// existing boards. The half in r - 6.5 puts the centre between rows 6 and 7: the diamond spans
// columns 1 to 15 in those two rows and 6 to 10 in row 1.
std::vector<Shape> Shapes() {
    return {
        [](int c, int r) { return c >= 2 && c <= 14 && r >= 2 && r <= 11; },                   // wide rectangle
        [](int c, int r) { return c >= 4 && c <= 12 && r >= 1 && r <= 12; },                   // tall rectangle
        [](int c, int r) { return std::abs(c - 8) + std::abs(r - 6.5) <= 7.5; },               // diamond
        [](int c, int r) {                                                                      // ring
            return c >= 2 && c <= 14 && r >= 2 && r <= 11 && !(c >= 7 && c <= 9 && r >= 5 && r <= 8);
        },
        [](int c, int r) { return ((c >= 2 && c <= 6) || (c >= 10 && c <= 14)) && r >= 2 && r <= 11; },  // two islands
        [](int c, int r) { return (c >= 6 && c <= 10 && r >= 1) || (r >= 4 && r <= 9 && c >= 1 && c <= 15); },  // cross
        [](int c, int r) { return r >= 2 && r <= 11 && c >= 1 + std::abs(r - 6) && c <= 15 - std::abs(r - 6); },  // hexagon
        [](int c, int r) { return r >= 1 && r <= 12 && std::abs(c - 8) <= 2 + std::abs(r - 6.5); },  // hourglass
        [](int c, int r) { return c >= 1 && c <= 15 && r >= 3 && r <= 10 && (c + r) % 7 != 0; },   // wide with gaps
        [](int c, int r) { return c >= 3 && c <= 13 && r >= 1 && r <= 12 && !(r <= 4 && c >= 7 && c <= 9); },  // notch
    };
}

// The loop limits do part of the shapes' work: the diamond, for one, also holds at column 8 of row
// 0, which must stay outside the board.
void Fill(BoardLayout& layout, const Shape& shape, int back) {
    for (int c = 1; c <= 15; ++c)
        for (int r = 1; r <= 12; ++r)
            if (shape(c, r)) layout.At(c, r).back = back;
}

bool Playable(const BoardLayout& layout, int c, int r) {
    return c >= 1 && c <= 15 && r >= 1 && r <= 12 && layout.At(c, r).back != BackCode::kNone;
}

// Some goal cells need two hits.
void Blockers(BoardLayout& layout, Rng& rng, double share) {
    // Only kFill cells are turned, so the floor must already be laid, and kClear floor stays as it
    // is.
    for (int c = 1; c <= 15; ++c)
        for (int r = 1; r <= 12; ++r)
            if (layout.At(c, r).back == BackCode::kFill && rng.Chance(share)) layout.At(c, r).back = BackCode::kBlocker;
}

void Obstacles(BoardLayout& layout, Rng& rng, double share) {
    for (int c = 1; c <= 15; ++c)
        for (int r = 1; r <= 12; ++r) {
            if (!Playable(layout, c, r) || !rng.Chance(share)) continue;
            BoardCell& cell = layout.At(c, r);
            switch (rng.Int(0, 4)) {
                case 0: cell.front = FrontCode::kChain; break;
                case 1: cell.front = FrontCode::kDoubleChain; break;
                case 2: cell.front = FrontCode::kGlass; break;
                case 3:  // plank, sometimes with glass under it
                    cell.front = FrontCode::kPlank;
                    cell.frontunder = rng.Chance(0.5) ? FrontCode::kGlass : FrontCode::kNone;
                    break;
                default:  // earth, sometimes with a chain under it
                    cell.front = FrontCode::kEarth;
                    cell.frontunder = rng.Chance(0.3) ? FrontCode::kChain : FrontCode::kNone;
                    break;
            }
        }
}

void Specials(BoardLayout& layout, Rng& rng, int count) {
    // Cells are picked blindly, so the limit on tries ends the loop when too few cells are
    // suitable; the board then gets fewer than count pieces.
    for (int placed = 0, tries = 0; placed < count && tries < 400; ++tries) {
        const int c = rng.Int(1, 15), r = rng.Int(3, 12);
        if (Playable(layout, c, r) && layout.At(c, r).middle == MiddleCode::kRandom && layout.At(c, r).front == FrontCode::kNone) {
            // Small bomb, colour spell, large bomb and the four rockets in turn.
            static constexpr int32_t kSpecials[] = {MiddleCode::kSmallBomb, MiddleCode::kColourSpell, MiddleCode::kLargeBomb,
                                                    MiddleCode::kRocketUp, MiddleCode::kRocketDown, MiddleCode::kRocketRight,
                                                    MiddleCode::kRocketLeft};
            // Example: placed 5 and a draw of 4 give 9 % 7 = 2, kLargeBomb. The draw spans seven
            // offsets, so a kind can come up again on the same board.
            layout.At(c, r).middle = kSpecials[(placed + rng.Int(0, 6)) % 7];
            ++placed;
        }
    }
}

void Earth(BoardLayout& layout, Rng& rng, int fromRow) {
    for (int c = 1; c <= 15; ++c)
        for (int r = fromRow; r <= 12; ++r) {
            if (!Playable(layout, c, r)) continue;
            // One draw is split by cumulative limits into 10, 15 and 75 percent: 0.18 is not below
            // 0.1 but is below 0.25, so it gives kGoldEarth5.
            const double g = rng.Unit();
            layout.At(c, r).front = g < 0.1 ? FrontCode::kGoldEarth10 : g < 0.25 ? FrontCode::kGoldEarth5 : FrontCode::kEarth;
        }
}

// A puzzle: stacked blocks of two rows, "A A B / B B A", that one swap each clears; nothing new falls.
void Puzzle(BoardLayout& layout, Rng& rng) {
    const int groups = rng.Int(2, 4);
    // Centres groups of three columns with one free column between them. Four groups give 8 - 15 /
    // 2 = 1 in integer division and fill columns 1 to 15; a fifth would run off the board.
    const int startColumn = 8 - (groups * 4 - 1) / 2;
    for (int g = 0; g < groups; ++g) {
        const int c0 = startColumn + g * 4;
        const int blocks = rng.Int(1, 3);
        for (int b = 0; b < blocks; ++b) {
            // Stepping by two per block keeps a block from sharing a piece code with the one
            // directly below it: group 0 uses 1 and 2, then 3 and 4, then 5 and 1.
            const int a = 1 + (g + b * 2) % 5, other = 1 + (g + b * 2 + 1) % 5;
            const int top = 11 - 2 * b;
            for (int k = 0; k < 3; ++k) {
                layout.At(c0 + k, top).back = BackCode::kClear;
                layout.At(c0 + k, top + 1).back = BackCode::kClear;
                // The third column is the reverse of the first two, so swapping its two pieces
                // completes both rows at once.
                layout.At(c0 + k, top).middle = k < 2 ? a : other;
                layout.At(c0 + k, top + 1).middle = k < 2 ? other : a;
            }
        }
    }
}

// Cages: a cage between two chain locks, floor tiles two steps away on both sides.
void Cages(BoardLayout& layout, Rng& rng) {
    const int rows[] = {4, 7, 10};
    for (int r : rows) {
        if (rng.Chance(0.3)) continue;
        const int c = rng.Int(4, 12);
        // Only the outer cells are tested; the three between them are overwritten with or without
        // floor. On the two islands, c = 8 finds floor at columns 6 and 10, and the cage with its
        // locks bridges the gap.
        if (!Playable(layout, c - 2, r) || !Playable(layout, c + 2, r)) continue;
        layout.At(c, r) = {BackCode::kCage, MiddleCode::kRandom, FrontCode::kNone, FrontCode::kNone};
        layout.At(c - 1, r) = {BackCode::kChainLockH, MiddleCode::kEmpty, FrontCode::kNone, FrontCode::kNone};
        layout.At(c + 1, r) = {BackCode::kChainLockH, MiddleCode::kEmpty, FrontCode::kNone, FrontCode::kNone};
    }
    // One upright cage with vertical locks.
    const int c = rng.Int(3, 13);
    if (Playable(layout, c, 3) && Playable(layout, c, 9)) {
        layout.At(c, 6) = {BackCode::kCage, MiddleCode::kRandom, FrontCode::kNone, FrontCode::kNone};
        layout.At(c, 5) = {BackCode::kChainLockV, MiddleCode::kEmpty, FrontCode::kNone, FrontCode::kNone};
        layout.At(c, 7) = {BackCode::kChainLockV, MiddleCode::kEmpty, FrontCode::kNone, FrontCode::kNone};
        // Rows 3 and 9 were tested but rows 4 and 8 were not, so floor is forced here to keep
        // holes from lying next to the locks.
        layout.At(c, 4).back = BackCode::kFill;
        layout.At(c, 8).back = BackCode::kFill;
    }
}

int StoryMode(int index) {
    // The first story boards: 1-3 plain (coins, special pieces), 4 puzzle, 5 dig, 6 moves, 7 earth,
    // 8 cages; then a mix.
    static const int modes[] = {0, 0, 0, 0, 1, 2, 3, 0, 4, 0, 0, 3, 0, 2, 4, 0, 1, 0, 3, 2, 4, 0};
    // The index must not be negative. The table covers 0 to 21; after that the mode repeats every
    // ten boards, so 22 gives cycle[2], which is 3.
    if (index < static_cast<int>(std::size(modes))) return modes[index];
    const int cycle[] = {0, 0, 3, 0, 2, 0, 4, 0, 1, 0};
    return cycle[index % 10];
}

}  // namespace

BoardLayout MakeLayout(int index) {
    BoardLayout layout;
    // A generator of its own keeps a board independent of the draws made for other boards. Within
    // a board, adding or moving a draw changes what the later ones yield.
    Rng rng = Rng::ForName("layout" + std::to_string(index));
    const std::vector<Shape> shapes = Shapes();
    // This refers into the local vector, which must outlive the last Fill. There are ten shapes
    // and ten cycle entries, so past the mode table a shape keeps its mode: 22 and 32 are both
    // diamonds in mode 3.
    const Shape& shape = shapes[static_cast<size_t>(index) % shapes.size()];
    layout.gamemode = StoryMode(index);
    layout.totaltime = 180 + 30 * rng.Int(0, 8);
    switch (layout.gamemode) {
        case GameMode::kNormal:
            Fill(layout, shape, BackCode::kFill);
            Blockers(layout, rng, index < 4 ? 0.0 : 0.15);
            // Specials runs before Obstacles because it accepts only cells without a front.
            if (index == 3 || (index > 8 && rng.Chance(0.6))) Specials(layout, rng, rng.Int(2, 6));
            if (index == 7) Earth(layout, rng, 8);
            else if (index > 8) Obstacles(layout, rng, 0.08);
            break;
        case GameMode::kPuzzle:
            Puzzle(layout, rng);
            layout.totaltime = 240;
            break;
        case GameMode::kDig:
            Fill(layout, shape, BackCode::kClear);
            // Earth must be in place before the statuettes, which go only into cells with an earth
            // front.
            Earth(layout, rng, 7);
            for (int placed = 0, tries = 0; placed < 3 && tries < 200; ++tries) {
                const int c = rng.Int(2, 14), r = rng.Int(8, 12);
                BoardCell& cell = layout.At(c, r);
                // Refusing a cell that already has a statuette keeps a repeated pick from being
                // counted twice.
                if (cell.back != BackCode::kNone && FrontCode::IsEarth(cell.front) && cell.middle != MiddleCode::kStatuette) {
                    cell.middle = MiddleCode::kStatuette;
                    ++placed;
                }
            }
            break;
        case GameMode::kMoveCount:
            Fill(layout, shape, BackCode::kClear);
            // Rows 6 to 12 become kFill before Blockers runs, so blockers appear only there and
            // the kClear rows above get none.
            for (int c = 1; c <= 15; ++c)
                for (int r = 6; r <= 12; ++r)
                    if (layout.At(c, r).back == BackCode::kClear) layout.At(c, r).back = BackCode::kFill;
            Blockers(layout, rng, 0.1);
            if (index > 8) Obstacles(layout, rng, 0.05);
            layout.count = 25 + 5 * rng.Int(0, 4);
            break;
        default:
            Fill(layout, shape, BackCode::kFill);
            Cages(layout, rng);
            break;
    }
    // Outside the board's shape there is no cell, so no piece either (a random middle there would put a
    // piece on a hole, and a puzzle could never be emptied).
    for (int c = 0; c < BoardLayout::kColumns; ++c)
        for (int r = 0; r < BoardLayout::kRows; ++r)
            if (layout.At(c, r).back == BackCode::kNone && layout.At(c, r).middle == MiddleCode::kRandom)
                layout.At(c, r).middle = MiddleCode::kEmpty;
    // A dig board must have a statuette; fall back to one under the centre's earth.
    if (layout.gamemode == GameMode::kDig) {
        bool any = false;
        for (int c = 1; c <= 15; ++c)
            for (int r = 1; r <= 12; ++r) any |= layout.At(c, r).middle == MiddleCode::kStatuette;
        if (!any) {
            // Searches from the bottom row up and from left to right, so the first floor cell of
            // the lowest row with floor is taken. Earth is set as well, since that cell may have
            // none.
            for (int r = 12; r >= 1 && !any; --r)
                for (int c = 1; c <= 15 && !any; ++c)
                    if (layout.At(c, r).back != BackCode::kNone) {
                        layout.At(c, r).front = FrontCode::kEarth;
                        layout.At(c, r).middle = MiddleCode::kStatuette;
                        any = true;
                    }
        }
    }
    return layout;
}

std::string LayoutsXml() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<layouts>\n";
    for (int i = 0; i < kLayoutCount; ++i) {
        const BoardLayout layout = MakeLayout(i);
        // Width and height are literals here and have to agree with kColumns and kRows, which
        // drive the loops below.
        xml += "<layout width=\"17\" height=\"13\" gamemode=\"" + std::to_string(layout.gamemode) + "\" count=\"" +
               std::to_string(layout.count) + "\" totaltime=\"" + std::to_string(layout.totaltime) + "\"><rows>\n";
        // Cells carry no coordinates, so their order in the text is their place on the board, row
        // by row; a cell with nothing to say still writes its element.
        for (int r = 0; r < BoardLayout::kRows; ++r) {
            xml += "<r>";
            for (int c = 0; c < BoardLayout::kColumns; ++c) {
                const BoardCell& cell = layout.At(c, r);
                xml += "<c>";
                if (cell.back != BackCode::kNone) xml += "<back>" + std::to_string(cell.back) + "</back>";
                // A cell without floor holds no piece: a missing middle would mean a random one.
                const int middle = cell.back == BackCode::kNone && cell.middle == MiddleCode::kRandom ? MiddleCode::kEmpty : cell.middle;
                if (middle != MiddleCode::kRandom) xml += "<middle>" + std::to_string(middle) + "</middle>";
                if (cell.front != FrontCode::kNone) xml += "<front>" + std::to_string(cell.front) + "</front>";
                if (cell.frontunder != FrontCode::kNone) xml += "<frontunder>" + std::to_string(cell.frontunder) + "</frontunder>";
                xml += "</c>";
            }
            xml += "</r>\n";
        }
        xml += "</rows></layout>\n";
    }
    xml += "</layouts>\n";
    return xml;
}

bool WriteLayouts(DataTree& tree) { return tree.WriteText("data/layouts.xml", LayoutsXml()); }
