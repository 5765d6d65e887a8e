// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The obstacles: floors, cages and chain locks behind the pieces; chains, glass, planks and earth in front.
#include "board/rules/Board.h"
#include "board/rules/BoardScoring.h"

// Changes the obstacle layers in front of and behind the pieces and reports the changes as events.
// ApplyFront and ApplyBack write a layer's code, while DirectHit and FloorHit decide whether a hit
// breaks it, take the next code from the traits and return a flag, or 0 if nothing broke.
// NeighbourHit only starts a delay on the cells around an explosion. During set-up the layer
// changes emit no event, so callers must expect a null pointer.
BoardEvent* Board::ApplyFront(int column, int row, FrontCode code) {
    BoardCell& cell = At(column, row);
    const FrontCode old = cell.front;
    const FrontTraits& traits = TraitsOf(code);
    cell.front = code;
    cell.frontVariant = 0;
    if (code == FrontCode::kNone) {
        cell.hitPoints = 0;
        cell.blocked = false;
    } else {
        // Each code starts with one hit point, so an obstacle that needs two hits must break into
        // a second code, which gets a fresh point here.
        cell.hitPoints = 1;
        cell.blocked = traits.blocksPiece;
        // No draw is made for a single variant; three variants give 0 to 2. An extra draw would
        // shift all later ones in a replay.
        if (traits.variants > 1) cell.frontVariant = random.Below(traits.variants);
        if (traits.earth) cell.earthTopEdge = row > 0 && !IsBlocking(At(column, row - 1).front);
    }
    if (settingUp) return nullptr;
    BoardEvent* event = Emit(BoardEventType::FrontChanged, column, row);
    event->a = CodeValue(old);
    event->b = CodeValue(code);
    return event;
}

BoardEvent* Board::ApplyBack(int column, int row, BackCode code) {
    BoardCell& cell = At(column, row);
    const BackCode old = cell.back;
    cell.back = code;
    if (settingUp) return nullptr;
    BoardEvent* event = Emit(BoardEventType::BackChanged, column, row);
    event->a = CodeValue(old);
    event->b = CodeValue(code);
    return event;
}

// With deep set only fronts that block the piece can be hit, without it only those that do not; a
// mismatch costs no hit point.
uint32_t Board::DirectHit(int column, int row, bool deep) {
    BoardCell& cell = At(column, row);
    const FrontCode front = cell.front;
    const FrontTraits& traits = TraitsOf(front);
    if (front == FrontCode::kNone || traits.blocksPiece != deep) return 0;
    if (cell.hitPoints == 0) return 0;
    if (--cell.hitPoints > 0) return 0;
    cell.blocked = false;
    if (traits.revealsUnder) {
        // The front beneath must be applied before frontUnder is cleared at the end. Open sides
        // depend on both cells, so the four neighbours are recomputed too.
        ApplyFront(column, row, cell.frontUnder);
        ComputeEarthEdges(column, row);
        ComputeEarthEdges(column, row - 1);
        ComputeEarthEdges(column + 1, row);
        ComputeEarthEdges(column, row + 1);
        ComputeEarthEdges(column - 1, row);
    } else {
        // A falling chain drifts sideways; the change event says by how much.
        const float offset = traits.countsChain ? static_cast<float>(random.Below(20) - 10) : 0.0f;
        BoardEvent* event = ApplyFront(column, row, traits.brokenInto);
        if (event && traits.countsChain) event->f = offset;
    }
    if (traits.countsChain) Count(BoardCounter::kChains);
    if (traits.breakSound) PlaySound(traits.breakSound);
    if (traits.money > 0) AddMoney(column, row, traits.money);
    cell.frontUnder = FrontCode::kNone;
    return traits.hitFlag;
}

// A back whose brokenInto is itself cannot break. points is written only when the floor counts as
// a tile, so the caller must give it a starting value.
uint32_t Board::FloorHit(int column, int row, int& points) {
    const BackCode back = At(column, row).back;
    const BackTraits& traits = TraitsOf(back);
    if (traits.brokenInto == back) return 0;
    // A cage falls spinning; the change event says how fast.
    const float spin = back == BackCode::kCage ? static_cast<float>(random.Below(20) - 10) : 0.0f;
    BoardEvent* event = ApplyBack(column, row, traits.brokenInto);
    if (event && back == BackCode::kCage) event->f = spin;
    if (traits.countsTile) {
        Count(BoardCounter::kTiles);
        points = BoardScoring::kFloorCleared;
    }
    if (traits.breakSound) PlaySound(traits.breakSound);
    return traits.hitFlag;
}

void Board::NeighbourHit(int column, int row) {
    HitNeighbour(column, row - 1);
    HitNeighbour(column + 1, row);
    HitNeighbour(column, row + 1);
    HitNeighbour(column - 1, row);
}

void Board::HitNeighbour(int column, int row) {
    if (!BoardGeometry::Inside(column, row)) return;
    BoardCell& cell = At(column, row);
    // A running timer is left alone, so two explosions beside the same obstacle within the delay
    // count as one hit.
    if (cell.obstacleTimer > 0) return;
    const FrontTraits& traits = TraitsOf(cell.front);
    if (traits.neighbourHitMs <= 0) return;
    cell.obstacleTimer = traits.neighbourHitMs;
    if (traits.earth) {
        Emit(BoardEventType::EarthCracked, column, row);
        PlaySound("crack");
        if (gameMode == GameMode::kDig && cell.piece.kind == PieceKind::kStatuette) StatuetteFound(column, row);
    }
}

// Bits mark the open sides: 1 above, 2 right, 4 below, 8 left, so earth open above and to the left
// gets 9. The board's rim and missing cells do not count as open.
void Board::ComputeEarthEdges(int column, int row) {
    if (!BoardGeometry::Inside(column, row)) return;
    BoardCell& cell = At(column, row);
    int edges = 0;
    if (IsEarth(cell.front)) {
        auto open = [&](int c, int r) {
            return BoardGeometry::Inside(c, r) && cells[c][r].back != BackCode::kNone && !IsEarth(cells[c][r].front);
        };
        if (open(column, row - 1)) edges |= 1;
        if (open(column + 1, row)) edges |= 2;
        if (open(column, row + 1)) edges |= 4;
        if (open(column - 1, row)) edges |= 8;
    }
    if (edges == cell.earthEdges) return;
    cell.earthEdges = edges;
    if (!settingUp) Emit(BoardEventType::EarthEdges, column, row)->a = edges;
}

void Board::StatuetteFound(int column, int row) {
    Count(BoardCounter::kStatues);
    --statuettesLeft;
    ++statuettesFound;
    Emit(BoardEventType::ChallengeChanged);
    Emit(BoardEventType::StatuetteFound, column, row);
    PlaySound("statuette");
    ClearCell(column, row, 2000.0f);
}

// Looks one cell away for a lock and two cells away for its cage: from (5,4) to the right, the
// lock is at (6,4) and the cage at (7,4).
void Board::FloorClearedInCageMode(int column, int row) {
    struct Side {
        int dc, dr;
        BackCode lock;
    };
    static constexpr Side kSides[4] = {
        {-1, 0, BackCode::kChainLockH},
        {1, 0, BackCode::kChainLockH},
        {0, -1, BackCode::kChainLockV},
        {0, 1, BackCode::kChainLockV},
    };
    for (const Side& side : kSides) {
        const int lc = column + side.dc;
        const int lr = row + side.dr;
        if (!BoardGeometry::Inside(lc, lr) || At(lc, lr).back != side.lock) continue;
        // The lock goes first, because the cage is freed only if a fresh look at its four sides
        // finds no lock of either direction.
        Explode(lc, lr, 0, false, false);
        const int cc = column + 2 * side.dc;
        const int cr = row + 2 * side.dr;
        if (!BoardGeometry::Inside(cc, cr) || At(cc, cr).back != BackCode::kCage) continue;
        bool locked = false;
        const int around[4][2] = {{cc - 1, cr}, {cc + 1, cr}, {cc, cr - 1}, {cc, cr + 1}};
        for (const auto& n : around) {
            if (!BoardGeometry::Inside(n[0], n[1])) continue;
            if (IsChainLock(At(n[0], n[1]).back)) locked = true;
        }
        if (locked) continue;
        Explode(cc, cr, 0, false, false);
        Emit(BoardEventType::CageFreed, cc, cr);
        ++cagesFreed;
        Count(BoardCounter::kCages);
    }
}
