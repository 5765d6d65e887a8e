// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "story/LayoutMaker.h"
#include "story/PuzzlePieces.h"

#include "Modules.h"
#include "common/DataTree.h"
#include "common/Rng.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Board shapes inside columns 1..15 and rows 1..12 (the HUD and the time gauge take the rest). Each is
// a figure a player recognises: rectangles, holes, islands, diagonals and symmetric figures.
using Shape = std::function<bool(int c, int r)>;

double Dx(int c) { return c - 8.0; }
double Dy(int r) { return r - 6.5; }

enum ShapeName {
    kSmallBox,
    kWide,
    kTall,
    kDiamond,
    kRing,
    kTwoIslands,
    kCross,
    kHexagon,
    kHourglass,
    kDiagonal,
    kSaltire,
    kHeart,
    kCircle,
    kPillars,
    kCup,
    kLetterH,
    kPyramid,
    kStairs,
    kTwoWindows,
    kFourIslands,
    kArrow,
    kWaves,
    kOctagon,
    kBowtie,
    kFunnel,
    kLetterT,
    kLetterL,
    kLetterU,
    kLetterZ,
    kThreeIslands,
    kFrame,
    kTwinDiamonds,
    kStar,
    kCrescent,
    kTrapezoid,
    kChevron,
    kGrid,
    kTower,
    kBridge,
    kKey,
    kPlus,
    kSteps,
    kEllipse,
    kAnchor,
    kShapeCount
};

bool InShape(int shape, int c, int r) {
    const double x = Dx(c), y = Dy(r);
    switch (shape) {
    case kSmallBox: return c >= 5 && c <= 11 && r >= 4 && r <= 10;
    case kWide: return c >= 2 && c <= 14 && r >= 3 && r <= 10;
    case kTall: return c >= 4 && c <= 12 && r >= 1 && r <= 12;
    case kDiamond: return std::abs(x) + std::abs(y) <= 7.0;
    case kRing: return c >= 2 && c <= 14 && r >= 2 && r <= 11 && !(c >= 6 && c <= 10 && r >= 5 && r <= 8);
    case kTwoIslands: return ((c >= 2 && c <= 6) || (c >= 10 && c <= 14)) && r >= 2 && r <= 11;
    case kCross: return (c >= 6 && c <= 10 && r >= 1) || (r >= 4 && r <= 9 && c >= 1 && c <= 15);
    case kHexagon: return r >= 2 && r <= 11 && std::abs(x) <= 7.5 - std::abs(y) * 0.8;
    case kHourglass: return r >= 1 && r <= 12 && std::abs(x) <= 2.5 + std::abs(y) * 0.9;
    case kDiagonal: return std::abs(x - y * 1.1) <= 3.6 && r >= 1;  // a band from the top left down to the bottom right
    case kSaltire: return std::abs(std::abs(x) - std::abs(y) * 1.1) <= 3.0;  // an X
    case kHeart: {
        const double u = x / 6.5, v = -(y - 0.8) / 6.0;  // the heart's point at the bottom
        const double a = u * u + v * v - 1.0;
        return a * a * a - u * u * v * v * v <= 0.0 && r >= 1;
    }
    case kCircle: return x * x + y * y * 1.25 <= 40.0;
    case kPillars: return r >= 2 && r <= 11 && ((c - 1) % 4 != 3 || r >= 9);  // columns joined at the bottom
    case kCup: return r >= 2 && r <= 11 && c >= 2 && c <= 14 && !(c >= 6 && c <= 10 && r <= 7);
    case kLetterH: return r >= 2 && r <= 11 && (c <= 5 || c >= 11 || (r >= 5 && r <= 8)) && c >= 1 && c <= 15;
    case kPyramid: return r >= 2 && r <= 11 && std::abs(x) <= (r - 1) * 0.75 + 0.6;
    case kStairs: return r >= 1 && c >= 1 && c <= 15 && c <= 5 + (r - 1) && c >= r - 3;  // steps down to the right
    case kTwoWindows:
        return c >= 1 && c <= 15 && r >= 2 && r <= 11 &&
            ((c <= 3 || c >= 13 || r <= 4 || r >= 9) || (c >= 6 && c <= 10 && r >= 5 && r <= 8)) &&
            !((c == 4 || c == 5 || c == 11 || c == 12) && r >= 5 && r <= 8);
    case kFourIslands:
        return ((c >= 2 && c <= 6) || (c >= 10 && c <= 14)) && ((r >= 1 && r <= 5) || (r >= 8 && r <= 12));
    case kArrow: return (r >= 1 && r <= 6 && std::abs(x) <= r + 0.5) || (r >= 7 && r <= 12 && std::abs(x) <= 2.5);
    case kWaves: return c >= 1 && c <= 15 && std::abs(y - 2.5 * std::sin(c * 0.7)) <= 3.2;
    case kOctagon: return c >= 2 && c <= 14 && r >= 1 && std::abs(x) + std::abs(y) <= 9.5;
    case kBowtie: return c >= 1 && c <= 15 && r >= 2 && r <= 11 && std::abs(y) <= 1.5 + std::abs(x) * 0.55;
    case kFunnel: return r >= 1 && r <= 12 && std::abs(x) <= 7.5 - (r - 1) * 0.5;  // wide at the top
    case kLetterT: return (r >= 1 && r <= 4 && c >= 1 && c <= 15) || (c >= 6 && c <= 10 && r >= 1);
    case kLetterL: return (c >= 2 && c <= 6 && r >= 1) || (r >= 8 && c >= 2 && c <= 14);
    case kLetterU: return r >= 1 && c >= 2 && c <= 14 && (c <= 5 || c >= 11 || r >= 9);
    case kLetterZ: return c >= 1 && c <= 15 && ((r >= 1 && r <= 3) || (r >= 10) || std::abs(x + y * 1.2) <= 2.6);
    case kThreeIslands:
        return r >= 3 && r <= 10 && (c <= 4 || (c >= 7 && c <= 9) || c >= 12) && c >= 1 && c <= 15 &&
            !(c >= 7 && c <= 9 && r <= 4);
    case kFrame: return c >= 1 && c <= 15 && r >= 1 && !(c >= 5 && c <= 11 && r >= 4 && r <= 9);
    case kTwinDiamonds: return std::abs(std::abs(x) - 4.0) + std::abs(y) <= 5.5;
    case kStar: return std::abs(x) <= 2.5 || std::abs(y) <= 1.5 || std::abs(std::abs(x) - std::abs(y) * 1.1) <= 1.6;
    case kCrescent: return x * x + y * y * 1.25 <= 45.0 && !((x - 3.0) * (x - 3.0) + y * y * 1.25 <= 20.0);
    case kTrapezoid: return r >= 2 && r <= 12 && std::abs(x) <= 3.5 + (r - 2) * 0.4;
    case kChevron: return c >= 1 && c <= 15 && r >= 1 && std::abs(y + 2.0 - std::abs(x) * 0.7) <= 2.6;
    case kGrid: return c >= 1 && c <= 15 && r >= 1 && ((c - 1) % 5 <= 2 || (r - 1) % 4 <= 1);
    case kTower: return c >= 5 && c <= 11 && r >= 1 && (r >= 4 || c % 2 == 1);  // battlements on top
    case kBridge: return c >= 1 && c <= 15 && r >= 3 && (r <= 6 || c <= 4 || c >= 12);
    case kKey:
        return (x + 4.0) * (x + 4.0) + y * y <= 14.0 || (c >= 5 && c <= 15 && r >= 5 && r <= 8) ||
            (c >= 11 && c <= 15 && r >= 5 && r <= 11);
    case kPlus: return (c >= 6 && c <= 10 && r >= 1) || (r >= 5 && r <= 8 && c >= 2 && c <= 14);
    case kSteps: return c >= 1 && c <= 15 && r >= 1 && r >= 12 - ((c - 1) / 3 + 1) * 2;  // rising to the right
    case kEllipse: return x * x / 56.0 + y * y / 16.0 <= 1.0;
    case kAnchor:
        return (c >= 7 && c <= 9 && r >= 1) || (r >= 1 && r <= 3 && c >= 4 && c <= 12) ||
            (r >= 9 && std::abs(x) <= 2.0 + (r - 9) * 1.8);
    default: return false;
    }
}

// A challenge board stands lower on the screen, where the buttons of the bottom panels (menu, skip,
// restart) cover row 12: a player could not press the pieces there, so challenges end at row 11.
int LastRow(GameMode mode) { return mode == GameMode::kNormal ? 12 : 11; }

void Fill(BoardLayout& layout, int shape, BackCode back, int lastRow) {
    for (int c = 1; c <= 15; ++c)
        for (int r = 1; r <= lastRow; ++r)
            if (InShape(shape, c, r)) layout.At(c, r).back = back;
}

bool Playable(const BoardLayout& layout, int c, int r) {
    return c >= 1 && c <= 15 && r >= 1 && r <= 12 && layout.At(c, r).back != BackCode::kNone;
}

// A cell that lies in no line of three playable cells can never be matched, and a sharp tip with one
// neighbour only in one rare line: both are cut away, again and again, until every cell of the shape
// is easy to reach with a match.
void TrimUnmatchable(BoardLayout& layout) {
    auto run = [&](int c, int r, int dc, int dr) {
        int n = 1;
        for (int k = 1; Playable(layout, c + k * dc, r + k * dr); ++k) ++n;
        for (int k = 1; Playable(layout, c - k * dc, r - k * dr); ++k) ++n;
        return n;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (int c = 1; c <= 15; ++c)
            for (int r = 1; r <= 12; ++r) {
                if (!Playable(layout, c, r)) continue;
                const int neighbours = Playable(layout, c - 1, r) + Playable(layout, c + 1, r) +
                    Playable(layout, c, r - 1) + Playable(layout, c, r + 1);
                if ((run(c, r, 1, 0) < 3 && run(c, r, 0, 1) < 3) || neighbours < 2) {
                    layout.At(c, r) = BoardCell{};
                    changed = true;
                }
            }
    }
}

// A goal tile that cages and chain locks cut off from every line of three could never be cleared: it
// becomes plain floor.
void ClearUnreachableGoals(BoardLayout& layout) {
    auto open = [&](int c, int r) { return Playable(layout, c, r) && !IsClosed(layout.At(c, r).back); };
    auto run = [&](int c, int r, int dc, int dr) {
        int n = 1;
        for (int k = 1; open(c + k * dc, r + k * dr); ++k) ++n;
        for (int k = 1; open(c - k * dc, r - k * dr); ++k) ++n;
        return n;
    };
    for (int c = 1; c <= 15; ++c)
        for (int r = 1; r <= 12; ++r) {
            BoardCell& cell = layout.At(c, r);
            if ((cell.back == BackCode::kFill || cell.back == BackCode::kBlocker) && run(c, r, 1, 0) < 3 &&
                run(c, r, 0, 1) < 3)
                cell.back = BackCode::kClear;
        }
}

int CountBack(const BoardLayout& layout, BackCode back) {
    int n = 0;
    for (int c = 0; c < BoardLayout::kColumns; ++c)
        for (int r = 0; r < BoardLayout::kRows; ++r) n += layout.At(c, r).back == back ? 1 : 0;
    return n;
}

// What a board holds besides its shape and mode. Shares are of the playable cells.
enum Obstacle : unsigned {
    kChains = 1,
    kDoubleChains = 2,
    kGlass = 4,
    kPlanks = 8,
    kEarthPatches = 16,
};

struct Plan {
    bool story = true;  // a board of the story (the others are planned by FreePlan)
    GameMode mode = GameMode::kNormal;
    int shape = kSmallBox;
    double blockers = 0.0;   // share of goal tiles that take two hits
    unsigned obstacles = 0;  // Obstacle bits
    double obstacleShare = 0.0;
    int specials = 0;   // special pieces placed at the start
    int earthRows = 0;  // earth over the lowest rows (earth tutorial and dig boards)
    int statuettes = 0;
    int statuetteDepth = 0;  // layers of earth over the statuettes, at least
    int cages = 0;
    int puzzle = -1;  // the puzzle board (kPuzzleBoards)
    // Time and moves: the story's boards have theirs from play-testing (tools/leveltune), the others
    // follow the work their board asks for.
    int seconds = 0;
    int moves = 0;  // move-count boards
    double movesPerTile = 0.0;
};

// Some goal cells need two hits.
void Blockers(BoardLayout& layout, Rng& rng, double share) {
    // Only kFill cells are turned, so the floor must already be laid, and kClear floor stays as it
    // is.
    for (int c = 1; c <= 15; ++c)
        for (int r = 1; r <= 12; ++r)
            if (layout.At(c, r).back == BackCode::kFill && rng.Chance(share)) layout.At(c, r).back = BackCode::kBlocker;
}

void Obstacles(BoardLayout& layout, Rng& rng, unsigned kinds, double share) {
    std::vector<int> pool;
    for (unsigned bit = 0; bit < 5; ++bit)
        if (kinds & (1u << bit)) pool.push_back(static_cast<int>(bit));
    if (pool.empty()) return;
    for (int c = 1; c <= 15; ++c)
        for (int r = 1; r <= 12; ++r) {
            BoardCell& cell = layout.At(c, r);
            if (!Playable(layout, c, r) || !IsFloor(cell.back) || cell.front != FrontCode::kNone ||
                cell.middle != MiddleCode::kRandom || !rng.Chance(share))
                continue;
            switch (pool[static_cast<size_t>(rng.Int(0, static_cast<int>(pool.size()) - 1))]) {
            case 0: cell.front = FrontCode::kChain; break;
            case 1: cell.front = FrontCode::kDoubleChain; break;
            case 2: cell.front = FrontCode::kGlass; break;
            case 3:  // plank, sometimes with glass under it
                cell.front = FrontCode::kPlank;
                cell.frontunder = rng.Chance(0.3) ? FrontCode::kGlass : FrontCode::kNone;
                break;
            default: cell.front = rng.Chance(0.3) ? FrontCode::kGoldEarth5 : FrontCode::kEarth; break;
            }
        }
}

void Specials(BoardLayout& layout, Rng& rng, int count) {
    // Small bomb, colour spell, large bomb and the four rockets in turn.
    static constexpr MiddleCode kSpecials[] = {MiddleCode::kSmallBomb, MiddleCode::kRocketRight, MiddleCode::kLargeBomb,
        MiddleCode::kRocketUp, MiddleCode::kColourSpell, MiddleCode::kRocketLeft, MiddleCode::kRocketDown};
    for (int placed = 0, tries = 0; placed < count && tries < 400; ++tries) {
        const int c = rng.Int(2, 14), r = rng.Int(3, 11);
        BoardCell& cell = layout.At(c, r);
        if (Playable(layout, c, r) && cell.middle == MiddleCode::kRandom && cell.front == FrontCode::kNone) {
            cell.middle = kSpecials[placed % 7];
            ++placed;
        }
    }
}

// Earth over the lowest `rows` rows of every column, some of it with gold in it.
void Earth(BoardLayout& layout, Rng& rng, int rows) {
    for (int c = 1; c <= 15; ++c) {
        int bottom = 12;
        while (bottom >= 1 && !Playable(layout, c, bottom)) --bottom;
        for (int r = bottom, n = 0; r >= 1 && n < rows && Playable(layout, c, r); --r, ++n) {
            const double g = rng.Unit();
            layout.At(c, r).front = g < 0.08 ? FrontCode::kGoldEarth10
                : g < 0.22                   ? FrontCode::kGoldEarth5
                                             : FrontCode::kEarth;
        }
    }
}

// Statuettes buried `depth` layers of earth down or deeper (0: the top layer, where a match next to the
// earth reaches them), so that a dig takes a skilled player its 15 to 30 moves.
void Statuettes(BoardLayout& layout, Rng& rng, int count, int depth) {
    auto earthAbove = [&](int c, int r) {
        int n = 0;
        while (r - 1 - n >= 1 && Playable(layout, c, r - 1 - n) && IsEarth(layout.At(c, r - 1 - n).front)) ++n;
        return n;
    };
    std::vector<std::pair<int, int>> spots;
    // As deep as wanted where the board has room for it, shallower where it has not; under pieces (the
    // earth's column goes on up into the board) where it can be.
    for (int pass = 0; pass < 2 * (depth + 1) && spots.size() < static_cast<size_t>(2 * count); ++pass) {
        const int wanted = depth - pass / 2;
        const bool needPieces = pass % 2 == 0;
        spots.clear();
        for (int c = 2; c <= 14; ++c)
            for (int r = 2; r <= 12; ++r) {
                const BoardCell& cell = layout.At(c, r);
                const int above = earthAbove(c, r);
                const bool underPieces = Playable(layout, c, r - 1 - above);
                if (Playable(layout, c, r) && IsEarth(cell.front) && above >= wanted && (underPieces || !needPieces))
                    spots.emplace_back(c, r);
            }
    }
    for (int placed = 0; placed < count && !spots.empty();) {
        const size_t k = static_cast<size_t>(rng.Int(0, static_cast<int>(spots.size()) - 1));
        const auto [c, r] = spots[k];
        spots.erase(spots.begin() + static_cast<long>(k));
        if (layout.At(c - 1, r).middle == MiddleCode::kStatuette ||
            layout.At(c + 1, r).middle == MiddleCode::kStatuette)
            continue;
        layout.At(c, r).middle = MiddleCode::kStatuette;
        layout.At(c, r).front = FrontCode::kEarth;
        ++placed;
    }
}

// The puzzle boards that the level tool found and proved (see PuzzleBoards.inc).
struct PuzzleBoard {
    const char* family;
    int firstColumn;
    int fewestMoves, positions, randomWins;  // as the tool measured them, for the reader
    const char* rows[10];                    // top to bottom, the last on row 11; null after the last
};

const PuzzleBoard kPuzzleBoards[] = {
#include "story/PuzzleBoards.inc"
};
constexpr int kPuzzleBoardCount = static_cast<int>(sizeof kPuzzleBoards / sizeof kPuzzleBoards[0]);

// A puzzle: a figure of fixed pieces, nothing new falls.
void Puzzle(BoardLayout& layout, int board) {
    const PuzzleBoard& puzzle = kPuzzleBoards[board % kPuzzleBoardCount];
    int rows = 0;
    while (puzzle.rows[rows]) ++rows;
    for (int k = 0; k < rows; ++k) {
        const int r = LastRow(GameMode::kPuzzle) + 1 - rows + k;
        const std::string row = puzzle.rows[k];
        for (size_t i = 0; 2 * i < row.size(); ++i) {
            const int c = puzzle.firstColumn + static_cast<int>(i);
            const char piece = row[2 * i], front = 2 * i + 1 < row.size() ? row[2 * i + 1] : ' ';
            if (piece == '.' || c < 1 || c > 15 || r < 1) continue;
            BoardCell& cell = layout.At(c, r);
            cell.back = BackCode::kClear;
            cell.middle = static_cast<MiddleCode>(PuzzlePieceCode(piece));
            cell.front = front == 'c' ? FrontCode::kChain : front == 'C' ? FrontCode::kDoubleChain : FrontCode::kNone;
        }
    }
}

// Cages: a cage between two chain locks (side by side or one above the other), with goal tiles beyond
// both locks whose clearing breaks them. Every cell around stays in lines of three, so the pieces below
// and above the locks can still be matched.
void Cages(BoardLayout& layout, Rng& rng, int count) {
    auto goal = [&](int c, int r) { return Playable(layout, c, r) && layout.At(c, r).back == BackCode::kFill; };
    // Roomy: lines of three around every lock. Tight, for narrow boards: two goal cells on every side.
    auto fits = [&](int c, int r, bool upright, bool roomy) {
        const int columns = upright && roomy ? 3 : 2, rows = !upright && roomy ? 3 : 2;
        for (int dc = -columns; dc <= columns; ++dc)
            for (int dr = -rows; dr <= rows; ++dr)
                if (!goal(c + dc, r + dr)) return false;
        return true;
    };
    int placed = 0;
    for (bool roomy : {true, false}) {
        for (int tries = 0; placed < count && tries < 400; ++tries) {
            const int c = rng.Int(3, 13), r = rng.Int(3, 10);
            const bool upright = placed % 3 == 2;
            if (!fits(c, r, upright, roomy)) continue;
            const BackCode lock = upright ? BackCode::kChainLockV : BackCode::kChainLockH;
            const int dc = upright ? 0 : 1, dr = upright ? 1 : 0;
            layout.At(c, r) = {BackCode::kCage, MiddleCode::kRandom, FrontCode::kNone, FrontCode::kNone};
            layout.At(c - dc, r - dr) = {lock, MiddleCode::kEmpty, FrontCode::kNone, FrontCode::kNone};
            layout.At(c + dc, r + dr) = {lock, MiddleCode::kEmpty, FrontCode::kNone, FrontCode::kNone};
            ++placed;
        }
    }
}

// The story's boards, one for each swap entry of the story (the board's number is the entry's): each
// game mode and obstacle comes first alone, on a board that teaches it, then mixed with the others.
// After every hard board comes an easier one.
Plan StoryPlan(int index) {
    Plan p;
    // clang-format off
    switch (index) {
    case 1: p.shape = kSmallBox; p.seconds = 180; break;  // first matches
    case 2: p.shape = kDiamond; p.seconds = 360; break;  // coins
    case 3: p.shape = kWide; p.specials = 5; p.seconds = 240; break;  // special pieces
    case 4: p.shape = kHexagon; p.blockers = 0.25; p.seconds = 390; break;  // floor that takes two hits
    case 6: p.mode = GameMode::kPuzzle; p.puzzle = 1; break;
    case 7: p.shape = kCircle; p.earthRows = 2; p.seconds = 390; break;  // earth
    case 8: p.mode = GameMode::kDig; p.shape = kWide; p.earthRows = 4; p.statuettes = 3; p.statuetteDepth = 2; p.seconds = 180; break;
    case 10: p.shape = kCross; p.obstacles = kGlass; p.obstacleShare = 0.15; p.seconds = 330; break;
    case 11: p.mode = GameMode::kMoveCount; p.shape = kCup; p.seconds = 240; p.moves = 50; break;
    case 12: p.shape = kTwoIslands; p.obstacles = kChains; p.obstacleShare = 0.15; p.seconds = 330; break;
    case 14: p.mode = GameMode::kCage; p.shape = kWide; p.cages = 2; p.seconds = 360; break;
    case 15: p.shape = kRing; p.obstacles = kPlanks; p.obstacleShare = 0.10; p.seconds = 240; break;
    case 16: p.shape = kHourglass; p.blockers = 0.15; p.obstacles = kChains | kDoubleChains; p.obstacleShare = 0.10; p.seconds = 390; break;
    case 18: p.shape = kDiagonal; p.seconds = 270; break;  // breather
    case 19: p.mode = GameMode::kPuzzle; p.puzzle = 6; break;
    case 20: p.mode = GameMode::kMoveCount; p.shape = kPyramid; p.obstacles = kGlass; p.obstacleShare = 0.1; p.seconds = 360; p.moves = 55; break;
    case 22: p.shape = kArrow; p.blockers = 0.2; p.obstacles = kChains | kGlass; p.obstacleShare = 0.14; p.seconds = 360; break;
    case 23: p.shape = kHeart; p.seconds = 330; break;  // breather
    case 24: p.mode = GameMode::kDig; p.shape = kHexagon; p.earthRows = 5; p.statuettes = 4; p.statuetteDepth = 3; p.obstacles = kChains; p.obstacleShare = 0.06; p.seconds = 180; break;
    case 26: p.mode = GameMode::kCage; p.shape = kHexagon; p.cages = 3; p.blockers = 0.15; p.seconds = 390; break;
    case 27: p.shape = kSmallBox; p.specials = 3; p.seconds = 180; break;  // breather
    case 28: p.shape = kFourIslands; p.earthRows = 2; p.obstacles = kPlanks; p.obstacleShare = 0.08; p.seconds = 390; break;
    case 30: p.mode = GameMode::kMoveCount; p.shape = kRing; p.blockers = 0.1; p.obstacles = kChains; p.obstacleShare = 0.06; p.seconds = 240; p.moves = 40; break;
    case 31: p.mode = GameMode::kPuzzle; p.puzzle = 3; break;  // breather
    case 32: p.shape = kPyramid; p.blockers = 0.2; p.obstacles = kGlass | kPlanks | kChains; p.obstacleShare = 0.14; p.seconds = 330; break;
    case 34: p.mode = GameMode::kDig; p.shape = kCircle; p.earthRows = 5; p.statuettes = 5; p.statuetteDepth = 3; p.obstacles = kGlass; p.obstacleShare = 0.06; p.seconds = 120; break;
    case 35: p.shape = kCup; p.seconds = 240; break;  // breather
    case 36: p.mode = GameMode::kCage; p.shape = kTall; p.cages = 3; p.obstacles = kGlass; p.obstacleShare = 0.08; p.seconds = 480; break;
    case 38: p.shape = kLetterH; p.blockers = 0.25; p.obstacles = kChains | kDoubleChains | kPlanks; p.obstacleShare = 0.15; p.seconds = 300; break;
    case 39: p.mode = GameMode::kPuzzle; p.puzzle = 14; break;
    case 40: p.mode = GameMode::kMoveCount; p.shape = kArrow; p.blockers = 0.15; p.obstacles = kGlass | kChains; p.obstacleShare = 0.08; p.seconds = 240; p.moves = 50; break;
    case 42: p.shape = kStairs; p.specials = 2; p.seconds = 300; break;  // breather
    case 43: p.shape = kTwoWindows; p.blockers = 0.25; p.obstacles = kGlass | kDoubleChains | kEarthPatches; p.obstacleShare = 0.15; p.seconds = 330; break;
    case 44: p.mode = GameMode::kDig; p.shape = kWaves; p.earthRows = 4; p.statuettes = 4; p.statuetteDepth = 2; p.seconds = 180; break;  // breather
    case 46: p.mode = GameMode::kCage; p.shape = kWide; p.cages = 4; p.blockers = 0.2; p.obstacles = kChains; p.obstacleShare = 0.08; p.seconds = 360; break;
    case 47: p.shape = kHexagon; p.blockers = 0.3; p.obstacles = kChains | kDoubleChains | kGlass | kPlanks; p.obstacleShare = 0.14; p.specials = 4; p.seconds = 270; break;
    default: p.story = false; break;
    }
    // clang-format on
    return p;
}

// After the story the boards come in chapters of twelve, each leaning on one challenge (it comes three
// times, the others once, a puzzle in every chapter), with normal boards between them. Before the end of
// the story (the numbers of its picture levels) a free board is a normal one.
constexpr int kStoryBoards = 48;

GameMode FreeMode(int index) {
    if (index < kStoryBoards) return GameMode::kNormal;
    static const char* const kChapters[] = {"NTNMNPNDNTNC", "NDNTNCNPNTNM", "NCNTNMNDNPNT"};
    static const GameMode kThemes[] = {GameMode::kDig, GameMode::kMoveCount, GameMode::kCage};
    const int chapter = (index - kStoryBoards) / 12, place = (index - kStoryBoards) % 12;
    switch (kChapters[chapter % 3][place]) {
    case 'T': return kThemes[(chapter / 3 + chapter) % 3];
    case 'M': return GameMode::kMoveCount;
    case 'P': return GameMode::kPuzzle;
    case 'D': return GameMode::kDig;
    case 'C': return GameMode::kCage;
    default: return GameMode::kNormal;
    }
}

// The story's puzzles take these boards; the others go to the boards after the story in turn, from
// the easiest on.
constexpr int kStoryPuzzleBoards[] = {1, 3, 6, 14};

int FreePuzzleBoard(int index) {
    int ordinal = 0;
    for (int i = 0; i < index; ++i) ordinal += !StoryPlan(i).story && FreeMode(i) == GameMode::kPuzzle ? 1 : 0;
    std::vector<int> boards;
    for (int b = 0; b < kPuzzleBoardCount; ++b)
        if (std::find(std::begin(kStoryPuzzleBoards), std::end(kStoryPuzzleBoards), b) == std::end(kStoryPuzzleBoards))
            boards.push_back(b);
    return boards[static_cast<size_t>(ordinal) % boards.size()];
}

// Boards outside the story, for replays with -layout: modes in a steady mix, every shape in turn, the
// obstacles drawn from the board's own seed.
Plan FreePlan(int index, Rng& rng) {
    Plan p;
    p.story = false;
    p.mode = FreeMode(index);
    // 0 at the end of the story, 1 at the last board: the boards after the story get harder as they go.
    const double t = std::clamp((index - kStoryBoards) / double(kLayoutCount - 1 - kStoryBoards), 0.0, 1.0);
    p.shape = (index * 7) % kShapeCount;
    p.blockers = rng.Chance(0.4 + 0.5 * t) ? rng.Range(0.05, 0.12) + 0.15 * t : 0.0;
    static const unsigned kMixes[] = {0, kChains, kGlass, kPlanks, kChains | kGlass, kDoubleChains | kPlanks,
        kGlass | kEarthPatches, kChains | kDoubleChains | kGlass, kGlass | kPlanks | kChains};
    p.obstacles = kMixes[rng.Int(0, 4 + static_cast<int>(std::lround(4 * t)))];
    p.obstacleShare = p.obstacles ? rng.Range(0.04, 0.08) + 0.06 * t : 0.0;
    p.specials = rng.Chance(0.4 - 0.25 * t) ? rng.Int(1, 4) : 0;
    switch (p.mode) {
    case GameMode::kPuzzle: p.puzzle = FreePuzzleBoard(index); break;
    case GameMode::kDig:
        // Deeper or more statuettes than this leave boards the auto-player cannot always finish.
        p.earthRows = 4;
        p.statuettes = rng.Int(2, 3);
        p.statuetteDepth = 2;
        p.blockers = 0.0;
        p.obstacleShare *= 0.5;  // the earth is the work of these boards
        {
            // A dig keeps only the lowest rows of its figure: the broad figures leave enough of a board.
            static const int kBroad[] = {kWide, kHexagon, kCircle, kOctagon, kEllipse, kTrapezoid, kCup, kRing,
                kLetterU, kBowtie, kFrame, kPyramid};
            p.shape = kBroad[(index / 3) % 12];
        }
        break;
    case GameMode::kMoveCount: p.movesPerTile = rng.Range(1.0, 1.3); break;
    case GameMode::kCage: {
        // Cages need room around their locks: the broad figures only.
        static const int kRoomy[] = {kWide, kHexagon, kCircle, kSmallBox, kOctagon, kEllipse, kTrapezoid};
        p.shape = kRoomy[(index / 3) % 7];
        p.cages = 2 + rng.Int(0, 1) + (t > 0.6 ? 1 : 0);
        p.blockers *= t > 0.6 ? 0.0 : 0.5;  // the cages are the work of these boards
        break;
    }
    default: break;
    }
    return p;
}

constexpr int kDigFreeRows = 5;  // rows of pieces above the earth of a dig board

BoardLayout Build(const Plan& p, Rng& rng) {
    BoardLayout layout;
    layout.gamemode = p.mode;
    switch (p.mode) {
    case GameMode::kPuzzle: Puzzle(layout, p.puzzle); break;
    case GameMode::kDig:
        // A shallow board: the matches are never far from the earth.
        Fill(layout, p.shape, BackCode::kClear, LastRow(p.mode));
        for (int c = 1; c <= 15; ++c) {
            int bottom = 12;
            while (bottom >= 1 && !Playable(layout, c, bottom)) --bottom;
            for (int r = 1; r <= bottom - p.earthRows - kDigFreeRows; ++r) layout.At(c, r).back = BackCode::kNone;
        }
        TrimUnmatchable(layout);
        Earth(layout, rng, p.earthRows);
        Statuettes(layout, rng, p.statuettes, p.statuetteDepth);
        Obstacles(layout, rng, p.obstacles & ~unsigned(kEarthPatches), p.obstacleShare);
        break;
    default:
        Fill(layout, p.shape, BackCode::kFill, LastRow(p.mode));
        TrimUnmatchable(layout);
        if (p.mode == GameMode::kMoveCount) {
            // Only the lower half is to clear: the upper rows are where the pieces come from.
            for (int c = 1; c <= 15; ++c)
                for (int r = 1; r <= 5; ++r)
                    if (layout.At(c, r).back == BackCode::kFill) layout.At(c, r).back = BackCode::kClear;
        }
        if (p.mode == GameMode::kCage) {
            Cages(layout, rng, p.cages);
            ClearUnreachableGoals(layout);
        }
        Blockers(layout, rng, p.blockers);
        if (p.earthRows > 0) Earth(layout, rng, p.earthRows);
        Specials(layout, rng, p.specials);
        Obstacles(layout, rng, p.obstacles, p.obstacleShare);
        break;
    }
    // Outside the board's shape there is no cell, so no piece either (a random middle there would put a
    // piece on a hole, and a puzzle could never be emptied).
    for (int c = 0; c < BoardLayout::kColumns; ++c)
        for (int r = 0; r < BoardLayout::kRows; ++r)
            if (layout.At(c, r).back == BackCode::kNone)
                layout.At(c, r) = BoardCell{BackCode::kNone, MiddleCode::kEmpty};

    // Time and moves follow the work the board asks for: goal tiles (blockers count twice), obstacles.
    const int tiles = CountBack(layout, BackCode::kFill) + 2 * CountBack(layout, BackCode::kBlocker);
    int covered = 0;
    for (int c = 1; c <= 15; ++c)
        for (int r = 1; r <= 12; ++r) covered += layout.At(c, r).front != FrontCode::kNone ? 1 : 0;
    double seconds = p.seconds;
    if (seconds <= 0) {
        switch (p.mode) {
        case GameMode::kPuzzle: seconds = 240; break;
        case GameMode::kDig: seconds = 150 + 25.0 * p.statuettes + 0.5 * covered; break;
        case GameMode::kCage: seconds = 150 + 3.3 * tiles + 2.0 * covered; break;
        case GameMode::kMoveCount: seconds = 120 + 2.6 * tiles + 2.0 * covered; break;
        default: seconds = 90 + 2.6 * tiles + 2.0 * covered; break;
        }
    }
    layout.totaltime = std::clamp(static_cast<int>(std::lround(seconds / 30.0)) * 30, 120, 600);
    if (p.mode == GameMode::kMoveCount) {
        const int moves = p.moves > 0 ? p.moves : static_cast<int>(std::lround(tiles * p.movesPerTile / 5.0)) * 5;
        layout.count = std::clamp(moves, 15, 200);
    }
    return layout;
}

// The allowances the level tool measured for each layout (see Allowances.inc).
struct MeasuredAllowance {
    int layout, seconds, moves;
};

const MeasuredAllowance kMeasuredAllowances[] = {
#include "story/Allowances.inc"
};

}  // namespace

BoardLayout MakeLayout(int index) {
    Rng rng = Rng::ForName("layout" + std::to_string(index));
    Plan plan = StoryPlan(index);
    if (!plan.story) plan = FreePlan(index, rng);
    BoardLayout layout = Build(plan, rng);
    // Played allowances replace the estimate from the board's work.
    for (const MeasuredAllowance& measured : kMeasuredAllowances) {
        if (measured.layout != index || layout.gamemode == GameMode::kPuzzle) continue;
        if (measured.seconds > 0) layout.totaltime = measured.seconds;
        if (layout.gamemode == GameMode::kMoveCount && measured.moves > 0) layout.count = measured.moves;
    }
    return layout;
}

std::string LayoutsXml() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<layouts>\n";
    for (int i = 0; i < kLayoutCount; ++i) {
        const BoardLayout layout = MakeLayout(i);
        xml += "<layout width=\"17\" height=\"13\" gamemode=\"" + std::to_string(CodeValue(layout.gamemode)) +
            "\" count=\"" + std::to_string(layout.count) + "\" totaltime=\"" + std::to_string(layout.totaltime) +
            "\"><rows>\n";
        for (int r = 0; r < BoardLayout::kRows; ++r) {
            xml += "<r>";
            for (int c = 0; c < BoardLayout::kColumns; ++c) {
                const BoardCell& cell = layout.At(c, r);
                xml += "<c>";
                if (cell.back != BackCode::kNone) xml += "<back>" + std::to_string(CodeValue(cell.back)) + "</back>";
                // A cell without floor holds no piece: a missing middle would mean a random one.
                const MiddleCode middle = cell.back == BackCode::kNone && cell.middle == MiddleCode::kRandom
                    ? MiddleCode::kEmpty
                    : cell.middle;
                if (middle != MiddleCode::kRandom) xml += "<middle>" + std::to_string(CodeValue(middle)) + "</middle>";
                if (cell.front != FrontCode::kNone)
                    xml += "<front>" + std::to_string(CodeValue(cell.front)) + "</front>";
                if (cell.frontunder != FrontCode::kNone)
                    xml += "<frontunder>" + std::to_string(CodeValue(cell.frontunder)) + "</frontunder>";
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
