// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Special pieces and the two timed spells (the colour spell and the rocket).
#include "board/rules/Board.h"

#include <cstdio>

// Sets off the special pieces. Bombs explode at once, while the colour spell and the rocket keep
// their state in the spell fields and run over several ticks: SpellStep adds the elapsed time to
// spellClock and calls the step method, which moves spellStep on when a time limit has passed. The
// limits count from the start of the spell, and one call takes at most one step. SpecialEffect
// spreads a bomb's blast through ExplodeCell.
void Board::Activate(int column, int row, PieceKind partner) {
    const PieceKind kind = At(column, row).piece.kind;
    switch (kind) {
    case PieceKind::kSmallBomb:
    case PieceKind::kLargeBomb:
        Count(BoardCounter::kSpellsUsed);
        Explode(column, row, 0, false, false);
        break;
    case PieceKind::kColourSpell:
        Count(BoardCounter::kSpellsUsed);
        // Without a colour to aim at, the spell piece just explodes on its own; it still counts as
        // used.
        if (IsColour(partner)) {
            StartSpell(PieceKind::kColourSpell, column, row, partner);
            At(column, row).piece.settleTimer = 2500.0f;
        } else {
            Explode(column, row, 0, false, false);
        }
        break;
    case PieceKind::kRocket:
        Count(BoardCounter::kSpellsUsed);
        Count(BoardCounter::kRockets);
        StartSpell(PieceKind::kRocket, column, row, PieceKind::kNone);
        break;
    default: break;
    }
}

// One set of fields holds the running spell, so a start replaces its whole state. Step and clock
// must go back to 0 together, or the launch would be skipped or the later steps come early.
void Board::StartSpell(PieceKind spell, int column, int row, PieceKind colour) {
    spellNumber = CodeValue(spell);
    spellColour = colour;
    spellColumn = column;
    spellRow = row;
    spellStep = 0;
    spellClock = 0;
    spellRunning = true;
}

void Board::SpellStep(float dt) {
    spellClock += dt;
    if (spellNumber == CodeValue(PieceKind::kColourSpell)) {
        ColourSpellStep();
    } else if (spellNumber == CodeValue(PieceKind::kRocket)) {
        RocketStep();
    } else {
        std::snprintf(alertText, sizeof alertText, "Erreur sort numero : %d", spellNumber);
        Alert(alertText);
        spellRunning = false;
    }
}

// Launches at once, marks the targets after 500, explodes them after 1500 and finishes after 2000
// on the spell clock.
void Board::ColourSpellStep() {
    const float t = spellClock;
    if (spellStep == 0) {
        spellStep = 1;
        spellTargetCount = 0;
        BoardPulse();
        PlaySound("sortlaunch");
    } else if (spellStep == 1 && t > 500.0f) {
        spellStep = 2;
        At(spellColumn, spellRow).piece.settleTimer = 2500.0f;
        spellTargetCount = 0;
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                const BoardCell& cell = cells[c][r];
                // Only idle, settled pieces in play are marked; b numbers their storms from 0, row
                // by row.
                if (cell.piece.kind != spellColour || cell.piece.state != PieceState::kIdle ||
                    cell.piece.settleTimer > 0 || !cell.InPlay()) {
                    continue;
                }
                BoardEvent* storm = Emit(BoardEventType::Storm, spellColumn, spellRow);
                storm->column2 = static_cast<int8_t>(c);
                storm->row2 = static_cast<int8_t>(r);
                storm->b = spellTargetCount;
                spellTargets[spellTargetCount++] = CellRef{static_cast<int8_t>(c), static_cast<int8_t>(r)};
            }
        }
        PlaySound("electric");
    } else if (spellStep == 2 && t > 1500.0f) {
        spellStep = 3;
        Explode(spellColumn, spellRow, 0, false, false);
        for (int i = 0; i < spellTargetCount; ++i) {
            const int c = spellTargets[i].column;
            const int r = spellTargets[i].row;
            const BoardCell& cell = At(c, r);
            // Time has passed since the marking, and the explosions earlier in this step may have
            // changed the cell, so its state is tested again.
            if (!cell.InPlay() || cell.piece.state != PieceState::kIdle || cell.piece.settleTimer > 0) continue;
            Explode(c, r, 0, false, false);
            NeighbourHit(c, r);
            // The delay grows by 20 ms per place in the list, skipped targets included: the target
            // with i = 3 starts at 60 ms.
            EffectAt(c, r, "exploglace", 2.0f, 20 * i);
        }
        PlaySound("explo1");
        BoardPulse();
    } else if (spellStep == 3 && t > 2000.0f) {
        spellStep = 0;
        spellClock = 0;
        spellRunning = false;
    }
}

// Takes the next path slot, even for an empty list, and does nothing when all slots are in use.
// From row 5 going up, s runs from 4 to 1 and the list can hold rows 1, 2, 3, 4, so taking from
// its end gives row 4 first.
void Board::BuildRocketPath(int column, int row, RocketDirection direction) {
    if (rocketPathsInUse >= kMaxRocketPaths) return;
    int dc = 0;
    int dr = 0;
    int steps = 0;
    switch (direction) {
    case RocketDirection::kUp:
        dr = -1;
        steps = row - 1;
        break;
    case RocketDirection::kDown:
        dr = 1;
        steps = (kRows - 1) - row;
        break;
    case RocketDirection::kRight:
        dc = 1;
        steps = BoardGeometry::kLastRefillColumn - column;
        break;
    case RocketDirection::kLeft:
        dc = -1;
        steps = column - BoardGeometry::kFirstRefillColumn;
        break;
    default: break;
    }
    // The path is taken from its end: the cell farthest from the rocket goes first into the list.
    CellRef* path = rocketPaths[rocketPathsInUse];
    int length = 0;
    for (int s = steps; s >= 1; --s) {
        const int c = column + dc * s;
        const int r = row + dr * s;
        if (!BoardGeometry::Inside(c, r)) continue;
        // Blocked pieces are on the path (the plank or earth stays); a caged piece is held by its cage.
        if (IsMobile(At(c, r).piece.kind) && !At(c, r).Caged()) {
            path[length++] = CellRef{static_cast<int8_t>(c), static_cast<int8_t>(r)};
        }
    }
    rocketPathLength[rocketPathsInUse] = length;
    ++rocketPathsInUse;
}

// After the launch the rocket itself explodes past 300; then each path loses one cell per stage,
// and the spell ends once all paths are empty and the clock is past 1500.
void Board::RocketStep() {
    const float t = spellClock;
    if (spellStep == 0) {
        spellStep = 1;
        rocketPathsInUse = 0;
        for (int& length : rocketPathLength) length = 0;
        BoardPulse();
        PlaySound("fusee");
    } else if (spellStep == 1 && t > 300.0f) {
        spellStep = 2;
        // The direction is read before the explosion, which may change the piece.
        const RocketDirection direction = At(spellColumn, spellRow).piece.direction;
        Explode(spellColumn, spellRow, 0, false, false);
        At(spellColumn, spellRow).piece.settleTimer = 1000.0f;
        rocketPathsInUse = 0;
        BuildRocketPath(spellColumn, spellRow, direction);
        rocketPathsInUse = 1;
        rocketStage = 0;
    } else if (spellStep == 2 && t > 500.0f) {
        bool anyLeft = false;
        for (int p = 0; p < rocketPathsInUse; ++p) anyLeft = anyLeft || rocketPathLength[p] > 0;
        // This test comes before the stage clock, so empty paths end the flight without waiting
        // for another stage.
        if (!anyLeft) {
            spellStep = 3;
            return;
        }
        // Stage 0 starts after 500, stage 1 after 650, stage 2 after 800. A long tick still plays
        // one stage, and later ticks catch up one at a time.
        if (t <= 150.0f * rocketStage + 500.0f) return;
        // Paths opened during this tick start on the next one.
        const int inUse = rocketPathsInUse;
        for (int p = 0; p < inUse; ++p) {
            if (rocketPathLength[p] == 0) continue;
            const CellRef q = rocketPaths[p][--rocketPathLength[p]];
            BoardCell& cell = At(q.column, q.row);
            // A rocket met on the way starts a path in its own direction; with no slot left it
            // only explodes. This branch adds to kRockets but not to kSpellsUsed.
            if (cell.piece.kind == PieceKind::kRocket) {
                PlaySound("fusee");
                Count(BoardCounter::kRockets);
                const RocketDirection direction = cell.piece.direction;
                Explode(q.column, q.row, 0, false, false);
                cell.piece.settleTimer = 1000.0f;
                if (rocketPathsInUse < kMaxRocketPaths) BuildRocketPath(q.column, q.row, direction);
            } else {
                Explode(q.column, q.row, 0, false, false);
                NeighbourHit(q.column, q.row);
            }
            EffectAt(q.column, q.row, "explo1");
            cell.piece.settleTimer = 500.0f;
        }
        ++rocketStage;
    } else if (spellStep == 3 && t > 1500.0f) {
        spellStep = 0;
        spellClock = 0;
        spellRunning = false;
        rocketStage = 0;
    }
}

void Board::SpecialEffect(int column, int row, PieceKind kind, RocketDirection direction) {
    auto explosion = [&]() { EffectAt(column, row, "explo1"); };
    switch (kind) {
    case PieceKind::kSmallBomb:
        explosion();
        NeighbourHit(column, row);
        ExplodeCell(column - 1, row);
        ExplodeCell(column + 1, row);
        ExplodeCell(column, row - 1);
        ExplodeCell(column, row + 1);
        ShockWave(0, column, row);
        PlaySound("explo1");
        break;
    case PieceKind::kColourSpell: explosion(); break;
    case PieceKind::kLargeBomb: {
        explosion();
        NeighbourHit(column, row);
        for (int dr = -2; dr <= 2; ++dr) {
            for (int dc = -2; dc <= 2; ++dc) {
                // The 5 x 5 square loses its four corners and the centre, so 20 cells are tried.
                const bool corner = (dr == -2 || dr == 2) && (dc == -2 || dc == 2);
                if (corner || (dr == 0 && dc == 0)) continue;
                ExplodeCell(column + dc, row + dr);
            }
        }
        ShockWave(1, column, row);
        BoardPulse();
        Emit(BoardEventType::Halo, column, row);
        PlaySound("explo2");
        break;
    }
    // Only the flight is announced here; RocketStep explodes the cells on the way.
    case PieceKind::kRocket: Emit(BoardEventType::RocketFlight, column, row)->a = CodeValue(direction); break;
    default: break;
    }
}

// Cells outside the board, out of play or without a mobile piece are passed over and strike no
// neighbours either, so the bombs can call this without checking the rim.
void Board::ExplodeCell(int column, int row) {
    if (!BoardGeometry::Inside(column, row)) return;
    const BoardCell& cell = At(column, row);
    if (!cell.InPlay() || !IsMobile(cell.piece.kind)) return;
    Explode(column, row, 0, false, false);
    NeighbourHit(column, row);
    EffectAt(column, row, "explo1");
}

void Board::EffectAt(int column, int row, const char* name, float scale, int startDelayMs) {
    BoardEvent* effect = Emit(BoardEventType::Effect, column, row);
    effect->name = name;
    effect->a = 6;
    effect->f = scale;
    effect->b = startDelayMs;
}

void Board::BoardPulse() { Emit(BoardEventType::BoardPulse); }

// The value in a tells the small bomb's wave (0) from the large bomb's (1); x and y add the
// position from CellX and CellY to the cell.
void Board::ShockWave(int mode, int column, int row) {
    BoardEvent* event = Emit(BoardEventType::ShockWave, column, row);
    event->a = mode;
    event->x = CellX(column);
    event->y = CellY(row);
}
