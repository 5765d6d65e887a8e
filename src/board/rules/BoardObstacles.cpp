// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The obstacles: floors, cages and chain locks behind the pieces; chains, glass, planks and earth in front.
#include "board/rules/Board.h"

BoardEvent* Board::ApplyFront(int column, int row, int32_t code) {
    BoardCell& cell = At(column, row);
    const int32_t old = cell.front;
    cell.front = code;
    cell.frontVariant = 0;
    if (code == FrontCode::kNone) {
        cell.hitPoints = 0;
        cell.blocked = false;
    } else {
        cell.hitPoints = 1;
        cell.blocked = FrontCode::IsBlocking(code);
        if (code == FrontCode::kGlass) cell.frontVariant = random.Below(3);
        if (code == FrontCode::kPlank || code == FrontCode::kEarth) cell.frontVariant = random.Below(2);
        if (FrontCode::IsEarth(code)) cell.earthTopEdge = row > 0 && At(column, row - 1).front < FrontCode::kPlank;
    }
    if (settingUp) return nullptr;
    BoardEvent* event = Emit(BoardEventType::FrontChanged, column, row);
    event->a = old;
    event->b = code;
    return event;
}

BoardEvent* Board::ApplyBack(int column, int row, int32_t code) {
    BoardCell& cell = At(column, row);
    const int32_t old = cell.back;
    cell.back = code;
    if (settingUp) return nullptr;
    BoardEvent* event = Emit(BoardEventType::BackChanged, column, row);
    event->a = old;
    event->b = code;
    return event;
}

uint32_t Board::DirectHit(int column, int row, bool deep) {
    BoardCell& cell = At(column, row);
    const int32_t front = cell.front;
    if (front == FrontCode::kNone || FrontCode::IsBlocking(front) != deep) return 0;
    if (cell.hitPoints == 0) return 0;
    if (--cell.hitPoints > 0) return 0;
    cell.blocked = false;
    uint32_t flag = 0;
    switch (front) {
    case FrontCode::kChain:
    case FrontCode::kDoubleChain: {
        const float offset = static_cast<float>(random.Below(20) - 10);
        // The change says where the broken chain falls.
        if (BoardEvent* event =
                ApplyFront(column, row, front == FrontCode::kChain ? FrontCode::kNone : FrontCode::kChain)) {
            event->f = offset;
        }
        Count(BoardCounter::kChains);
        PlaySound("chaine");
        flag = front == FrontCode::kChain ? HitFlag::kChainBroken : HitFlag::kDoubleChainReduced;
        break;
    }
    case FrontCode::kGlass:
        ApplyFront(column, row, FrontCode::kNone);
        PlaySound("exploglace");
        flag = HitFlag::kGlassBroken;
        break;
    case FrontCode::kPlank:
    case FrontCode::kEarth:
    case FrontCode::kGoldEarth5:
    case FrontCode::kGoldEarth10: {
        const int32_t under = FrontCode::IsKnown(cell.frontUnder) ? cell.frontUnder : FrontCode::kNone;
        ApplyFront(column, row, under);
        ComputeEarthEdges(column, row);
        ComputeEarthEdges(column, row - 1);
        ComputeEarthEdges(column + 1, row);
        ComputeEarthEdges(column, row + 1);
        ComputeEarthEdges(column - 1, row);
        if (front == FrontCode::kPlank) {
            PlaySound("exploplank");
            flag = HitFlag::kPlankBroken;
        } else {
            PlaySound("exploterre");
            if (front == FrontCode::kGoldEarth5) AddMoney(column, row, 5);
            if (front == FrontCode::kGoldEarth10) AddMoney(column, row, 10);
            flag = HitFlag::kEarthBroken;
        }
        break;
    }
    default: break;
    }
    cell.frontUnder = FrontCode::kNone;
    return flag;
}

uint32_t Board::FloorHit(int column, int row, int& points) {
    switch (At(column, row).back) {
    case BackCode::kFill:
        ApplyBack(column, row, BackCode::kClear);
        Count(BoardCounter::kTiles);
        PlaySound("break1");
        points = 15;
        return HitFlag::kFloorCleared;
    case BackCode::kBlocker:
        ApplyBack(column, row, BackCode::kFill);
        PlaySound("break1");
        return HitFlag::kDoubleFloorReduced;
    case BackCode::kCage: {
        const float spin = static_cast<float>(random.Below(20) - 10);
        if (BoardEvent* event = ApplyBack(column, row, BackCode::kNone)) event->f = spin;
        PlaySound("chaine");
        return HitFlag::kCageBroken;
    }
    case BackCode::kChainLockH:
        ApplyBack(column, row, BackCode::kNone);
        PlaySound("chaine");
        return HitFlag::kChainLockHBroken;
    case BackCode::kChainLockV:
        ApplyBack(column, row, BackCode::kNone);
        PlaySound("chaine");
        return HitFlag::kChainLockVBroken;
    default: return 0;
    }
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
    if (cell.obstacleTimer > 0) return;
    if (cell.front == FrontCode::kPlank) {
        cell.obstacleTimer = 10.0f;
    } else if (FrontCode::IsEarth(cell.front)) {
        Emit(BoardEventType::EarthCracked, column, row);
        cell.obstacleTimer = 700.0f;
        PlaySound("crack");
        if (gameMode == GameMode::kDig && cell.piece.kind == PieceKind::kStatuette) StatuetteFound(column, row);
    }
}

void Board::ComputeEarthEdges(int column, int row) {
    if (!BoardGeometry::Inside(column, row)) return;
    BoardCell& cell = At(column, row);
    int edges = 0;
    if (FrontCode::IsEarth(cell.front)) {
        auto open = [&](int c, int r) {
            return BoardGeometry::Inside(c, r) && cells[c][r].back != BackCode::kNone &&
                cells[c][r].front < FrontCode::kEarth;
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

void Board::FloorClearedInCageMode(int column, int row) {
    struct Side {
        int dc, dr;
        int32_t lock;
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
        Explode(lc, lr, 0, false, false);
        const int cc = column + 2 * side.dc;
        const int cr = row + 2 * side.dr;
        if (!BoardGeometry::Inside(cc, cr) || At(cc, cr).back != BackCode::kCage) continue;
        bool locked = false;
        const int around[4][2] = {{cc - 1, cr}, {cc + 1, cr}, {cc, cr - 1}, {cc, cr + 1}};
        for (const auto& n : around) {
            if (!BoardGeometry::Inside(n[0], n[1])) continue;
            const int32_t back = At(n[0], n[1]).back;
            if (back == BackCode::kChainLockH || back == BackCode::kChainLockV) locked = true;
        }
        if (locked) continue;
        Explode(cc, cr, 0, false, false);
        Emit(BoardEventType::CageFreed, cc, cr);
        ++cagesFreed;
        Count(BoardCounter::kCages);
    }
}
