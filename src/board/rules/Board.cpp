// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "board/rules/Board.h"

#include "board/rules/BoardText.h"
#include "board/rules/RefillDraw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// Element characters of kinds 2..5 by colour set (layout index / 10 mod 3).
constexpr char kColourSetCharacters[3][4] = {
    {'8', '2', '3', '6'},
    {'1', '2', '5', '6'},
    {'1', '4', '5', '2'},
};

}  // namespace

// A new board has no layout yet; Reset alone gives each cell its own column and row and puts the
// counters and flags in their starting state.
Board::Board() { Reset(); }

BoardEvent* Board::Emit(BoardEventType type, int column, int row) { return events.Add(type, column, row); }

void Board::PlaySound(const char* name, bool looped) {
    BoardEvent* event = Emit(BoardEventType::Sound);
    event->name = name;
    event->flag = looped;
}

void Board::Alert(const char* text) { Emit(BoardEventType::Alert)->name = text; }

void Board::Count(BoardCounter counter, int amount) {
    counters[CodeValue(counter)] += amount;
    BoardEvent* event = Emit(BoardEventType::Counter);
    event->a = CodeValue(counter);
    event->b = amount;
}

int64_t Board::CounterTotal(BoardCounter counter) const {
    const int index = CodeValue(counter);
    return index >= 0 && index < kBoardCounterCount ? counters[index] : 0;
}

char Board::ElementCharacter(PieceKind kind) const {
    const int index = CodeValue(kind);
    return index >= 0 && index < kPieceKindTableSize ? elementCharacters[index] : 0;
}

// Gives the fade-in delay of a piece placed at set-up. At column 2, row 3, pattern 0 gives 20 +
// 150 = 170 and pattern 3 gives 4 + 9 = 13. Pattern 4 spreads out from column 8, row 6, where the
// delay is 0.
float Board::AppearDelay(int column, int row) const {
    const float c = static_cast<float>(column);
    const float r = static_cast<float>(row);
    switch (appearPattern) {
    case 0: return 10 * c + 50 * r;
    case 1:
    case 2: return 50 * c + 10 * r;
    case 3: return c * c + r * r;
    case 4: return 30 * ((6 - r) * (6 - r) + (8 - c) * (8 - c));
    case 5: return 30 * std::abs(8 - c);
    default: return 0;
    }
}

// ---- Set-up -------------------------------------------------------------------------------------------

void Board::Reset() {
    // Events nobody has read yet are dropped along with the old state.
    events.Clear();
    selectionA[0] = selectionA[1] = selectionB[0] = selectionB[1] = -1;
    swapping = validating = false;
    levelComplete = movesRanOut = timeUp = puzzleFailed = noMoreMoves = false;
    stable = false;
    stableCountdown = 5;
    cascadeCount = 0;
    spellNumber = -1;
    spellRunning = false;
    spellColour = PieceKind::kNone;
    spellColumn = spellRow = spellStep = 0;
    spellClock = 0;
    rocketStage = 0;
    spawnCount = 0;
    statuettesLeft = statuettesFound = cagesFreed = 0;
    moveCheckArmed = true;
    moveCheckDelay = 100.0f;
    reshuffleGaveUp = false;
    judgingSwap = false;
    stuckClock = 0;
    lastSignature = 0;
    inputLocked = false;
    hint = BoardHint{};
    noMoreMovesClock = 0;
    noMoreMovesStarted = noMoreMovesReshuffled = false;
    score = money = 0;
    std::fill(std::begin(counters), std::end(counters), 0);
    unknownCodes = 0;
    spellTargetCount = 0;
    rocketPathsInUse = 0;
    std::fill(std::begin(rocketPathLength), std::end(rocketPathLength), 0);
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            BoardCell& cell = cells[c][r];
            // The old pieces go without a PictureReleased event, so whoever shows their pictures
            // has to drop them on its own. nextPictureId is not set back here, which keeps the ids
            // of the next level from starting over.
            cell = BoardCell{};
            cell.column = c;
            cell.row = r;
        }
    }
}

void Board::SetUp(const LayoutRecord* layout, GameMode mode, int32_t index, int32_t moves, float totalTimeMs) {
    totalTime = totalTimeMs;
    gameMode = mode;
    movesLeft = moves;
    topY = BoardGeometry::TopY(mode);
    record = layout;
    layoutIndex = index;
    // Reset leaves the mode, moves, time, top edge and layout alone, so it can follow their
    // assignment.
    Reset();

    // A negative index (no story entry) uses the first colour set rather than reading before the table.
    const int colourSet = (index < 0 ? 0 : index / 10) % 3;
    std::fill(std::begin(elementCharacters), std::end(elementCharacters), '\0');
    elementCharacters[CodeValue(PieceKind::kCoin)] = '7';
    // Index 27 gives 27 / 10 = 2 and so the third row of the table; index 35 gives 3 % 3 = 0 and
    // the first. Ten neighbouring indexes share one set.
    for (int k = 0; k < 4; ++k) elementCharacters[CodeValue(ColourKind(1 + k))] = kColourSetCharacters[colourSet][k];
    elementCharacters[CodeValue(PieceKind::kSmallBomb)] = 'a';
    elementCharacters[CodeValue(PieceKind::kColourSpell)] = 'b';
    elementCharacters[CodeValue(PieceKind::kLargeBomb)] = 'c';
    elementCharacters[CodeValue(PieceKind::kRocket)] = 'd';
    elementCharacters[CodeValue(PieceKind::kStatuette)] = 'e';

    random.OnSetUp();
    spawnCount = 0;
    colourCount = RefillDraw::ColourCount(index, mode);
    // This draw comes before the fill, so moving it would shift the random numbers the pieces get.
    appearPattern = random.Below(6);
    // Without a layout the board stays empty, and the search for a move at the end is skipped too.
    if (!record) return;

    settingUp = true;
    // Unknown codes are empty: counted once here, never used as an index.
    MiddleCode middles[kColumns][kRows];
    FrontCode fronts[kColumns][kRows];
    FrontCode unders[kColumns][kRows];
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const LayoutCell& source = record->Cell(c, r);
            MiddleCode middle = MiddleCode::kEmpty;
            if (!ToMiddleCode(source.middle, middle)) ++unknownCodes;
            middles[c][r] = middle;
            BoardCell& cell = cells[c][r];
            cell.back = BackCode::kNone;
            if (!ToBackCode(source.back, cell.back)) ++unknownCodes;
            fronts[c][r] = unders[c][r] = FrontCode::kNone;
            if (!ToFrontCode(source.front, fronts[c][r])) ++unknownCodes;
            if (!ToFrontCode(source.frontunder, unders[c][r])) ++unknownCodes;
            if (mode == GameMode::kDig && middle == MiddleCode::kStatuette) ++statuettesLeft;
        }
    }

    // First pass: the fixed pieces, so the random fill sees those that come later in the scan.
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const MiddleCode middle = middles[c][r];
            if (middle == MiddleCode::kRandom) continue;
            PieceContents& piece = cells[c][r].piece;
            piece.kind = KindOfMiddle(middle);
            piece.direction = RocketDirectionOf(middle);
        }
    }
    // Second pass: every piece for good, with its obstacles.
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const MiddleCode middle = middles[c][r];
            PieceKind kind = KindOfMiddle(middle);
            const RocketDirection direction = RocketDirectionOf(middle);
            if (middle == MiddleCode::kRandom) {
                cells[c][r].piece.kind = PieceKind::kNone;
                // The cells scanned earlier are already final and the fixed pieces still ahead are
                // in place from the first pass, so the run test sees both.
                kind = RandomOrdinaryKind(c, r);
            }
            BoardCell& cell = cells[c][r];
            // The direction has to be set before SetKind, which copies it into the PictureCreated
            // event.
            cell.piece.direction = direction;
            SetKind(c, r, kind, true, AppearDelay(c, r));
            if (fronts[c][r] != FrontCode::kNone) ApplyFront(c, r, fronts[c][r]);
            cell.frontUnder = unders[c][r];
        }
    }
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) ComputeEarthEdges(c, r);
    }
    settingUp = false;

    // A puzzle keeps its pieces: only their colours are re-rolled.
    if (!HasMove() && !Reshuffle() && gameMode != GameMode::kPuzzle) Refill();
}

// Tries the colours in shuffled order and takes the first that completes no run. If each of them
// would, the last one is used anyway, so the cell is never left empty; colourCount must be at
// least 1 for that.
PieceKind Board::RandomOrdinaryKind(int column, int row) {
    PieceKind list[kColourCount];
    RefillDraw::ShuffleColours(list, colourCount, random);
    for (int i = 0; i < colourCount; ++i) {
        if (!CompletesRun(column, row, list[i])) return list[i];
    }
    return list[colourCount - 1];
}

bool Board::CompletesRun(int column, int row, PieceKind kind) const {
    return RefillDraw::CompletesRunAt(*this, column, row, kind);
}

// ---- Pieces ------------------------------------------------------------------------------------------

void Board::SetKind(int column, int row, PieceKind kind, bool initial, float fadeDelay) {
    BoardCell& cell = At(column, row);
    PieceContents& piece = cell.piece;
    piece.settleTimer = 0;
    piece.fallAcceleration = 0;
    piece.state = PieceState::kIdle;
    piece.kind = kind;
    // The release goes out while the old id is still known, and ahead of the creation below, so a
    // listener reading in order never has two pictures for one cell.
    if (piece.motion.pictureId != 0) {
        Emit(BoardEventType::PictureReleased, column, row)->a = static_cast<int32_t>(piece.motion.pictureId);
        piece.motion.pictureId = 0;
    }
    piece.animation = PieceAnimation::kStill;
    if (!HasPicture(kind)) return;
    piece.motion.pictureId = nextPictureId++;
    // Id 0 means no picture, so when the counter wraps round it moves on to 1.
    if (nextPictureId == 0) nextPictureId = 1;
    piece.motion.x = CellX(column);
    piece.motion.y = CellY(row);
    piece.motion.scale = 1.0f;
    piece.motion.layer = 3;
    BoardEvent* event = Emit(BoardEventType::PictureCreated, column, row);
    event->a = CodeValue(kind);
    event->b = CodeValue(piece.direction);
    // Only pieces of the set-up fade in after a delay; a later piece carries 0.
    event->f = initial ? fadeDelay : 0.0f;
    event->flag = initial;
}

void Board::ClearCell(int column, int row, float settleTime) {
    PieceContents& piece = At(column, row).piece;
    if (piece.motion.pictureId != 0) {
        Emit(BoardEventType::PictureReleased, column, row)->a = static_cast<int32_t>(piece.motion.pictureId);
    }
    // Only the piece is wiped; the cell's back, front and pending hit stay. The settle time given
    // here keeps FallAndRefill from filling the cell until it has run out.
    piece = PieceContents{};
    piece.settleTimer = settleTime;
}

void Board::ExchangeContents(int c1, int r1, int c2, int r2) {
    // State, timers and motion travel with the piece. The motion still holds the old position, so
    // the picture starts from where it was and moves to its new cell over the next frames.
    std::swap(At(c1, r1).piece, At(c2, r2).piece);
    if (At(c1, r1).piece.motion.pictureId != 0 || At(c2, r2).piece.motion.pictureId != 0) {
        BoardEvent* event = Emit(BoardEventType::PicturesExchanged, c1, r1);
        event->column2 = static_cast<int8_t>(c2);
        event->row2 = static_cast<int8_t>(r2);
    }
}

void Board::ShowAnimation(int column, int row, PieceAnimation type) {
    PieceContents& piece = At(column, row).piece;
    // Kinds that are not colours have no moving animation, so for them such a request changes
    // nothing.
    if (type != PieceAnimation::kStill && !IsColour(piece.kind)) return;
    piece.animation = type;
    if (piece.motion.pictureId == 0) return;
    BoardEvent* event = Emit(BoardEventType::PictureAnimation, column, row);
    event->a = CodeValue(type);
    event->b = CodeValue(piece.kind);
}

void Board::Land(int column, int row, bool fromFall) {
    PieceContents& piece = At(column, row).piece;
    piece.fallAcceleration = 0;
    piece.state = PieceState::kIdle;
    if (piece.motion.pictureId == 0) return;
    PlaySound("fall");
    // The fall usually overshoots the centre a little; setting the exact position removes that,
    // and any leftover scale or raised layer.
    piece.motion.x = CellX(column);
    piece.motion.y = CellY(row);
    piece.motion.scale = 1.0f;
    piece.motion.layer = 3;
    Emit(BoardEventType::PieceLanded, column, row)->flag = fromFall;
    ShowAnimation(column, row, PieceAnimation::kStill);
}

void Board::UpdatePiece(int column, int row, float dt) {
    BoardCell& cell = At(column, row);
    PieceContents& piece = cell.piece;
    piece.settleTimer = std::max(0.0f, piece.settleTimer - dt);
    // Only a pending hit counts down (a cell without one never breaks by itself); it lands when its time is up.
    if (cell.obstacleTimer > 0) {
        cell.obstacleTimer -= dt;
        if (cell.obstacleTimer <= 0) {
            // Cleared before the hit, so a new delay set by DirectHit would survive. The piece
            // reference points into the cell, so the tests below see what the hit left behind.
            cell.obstacleTimer = 0;
            DirectHit(column, row, true);
        }
    }
    // Idle pieces do not move, and a swapped one waits in place for its verdict.
    if (piece.motion.pictureId == 0 || piece.state == PieceState::kIdle || piece.state == PieceState::kSwapped) return;
    piece.fallAcceleration += dt * dt;
    // The step grows from frame to frame. With dt = 20 the first is (400 + 1000) * 1.28 / 1000 =
    // 1.792 and the second (800 + 1000) * 1.28 / 1000 = 2.304.
    const float step = (piece.fallAcceleration + 50.0f * dt) * 1.28f / 1000.0f;
    PieceMotion& motion = piece.motion;
    if (piece.state == PieceState::kFalling || piece.state == PieceState::kFallingLeft ||
        piece.state == PieceState::kFallingRight) {
        motion.y -= step;
        if (piece.state == PieceState::kFallingLeft) motion.x -= step;
        if (piece.state == PieceState::kFallingRight) motion.x += step;
        // Height alone decides the landing, also for a diagonal fall, where both axes move by the
        // same step; Land then sets x exactly.
        if (motion.y < CellY(row)) Land(column, row, true);
        return;
    }
    // Swap moves: along the one axis in which the two cells differ.
    const float targetX = CellX(cell.swapColumn);
    const float targetY = CellY(cell.swapRow);
    // The pointer lets one piece of code serve sideways and upright swaps.
    float* coordinate = cell.swapColumn != column ? &motion.x : &motion.y;
    const float target = cell.swapColumn != column ? targetX : targetY;
    const float distance = std::abs(target - *coordinate);
    // The sine is near 0 at both ends of a 56-unit path and 1 in the middle. At distance 28 the
    // shrinking piece has scale 0.8 and the other 1.3, and the larger one is drawn on layer 4.
    const float w = std::sin(3.14159265f * distance / 56.0f);
    const bool swapState = piece.state == PieceState::kSwapping;
    const bool shrinking = cell.swapShrinks == swapState;
    motion.scale = shrinking ? 1.0f - 0.2f * w : 1.0f + 0.3f * w;
    motion.layer = motion.scale > 1.0f ? 4 : 3;
    // Testing the remaining distance against the step stops the piece from jumping past its target
    // and back.
    if (distance <= step) {
        *coordinate = target;
        motion.scale = 1.0f;
        motion.layer = 3;
        piece.fallAcceleration = 0;
        if (swapState) {
            SwapFinished(column, row);
        } else {
            SwapBackFinished(column, row);
        }
    } else {
        *coordinate += target > *coordinate ? step : -step;
    }
}

void Board::FallAndRefill() {
    using BoardGeometry::kFirstRefillColumn;
    using BoardGeometry::kLastRefillColumn;
    for (int c = kFirstRefillColumn; c <= kLastRefillColumn; ++c) {
        // Row numbers grow downwards. A piece handed to row r + 1 is looked at again as the upper
        // cell in the next round, so it can pass through a whole gap in one call while its picture
        // is still at the top.
        for (int r = 0; r < kRows - 1; ++r) {
            BoardCell& p = At(c, r);
            BoardCell& q = At(c, r + 1);
            // Only an empty, open cell whose settle time is over can receive a piece.
            if (!q.Empty() || IsClosed(q.back) || q.piece.settleTimer > 0) continue;
            if (!IsClosed(p.back) && !p.Covered()) {
                if (p.piece.settleTimer <= 0 && IsMobile(p.piece.kind) &&
                    (p.piece.state == PieceState::kIdle || p.piece.state == PieceState::kFalling)) {
                    p.piece.state = PieceState::kFalling;
                    // The 100 is put into the target and the exchange then carries it up to the
                    // vacated cell. Nothing enters that cell until it has run out, which spaces
                    // out the pieces of a falling column.
                    ClearCell(c, r + 1, 100.0f);
                    ExchangeContents(c, r, c, r + 1);
                }
                // An open, uncovered cell above keeps the sides out even if it has nothing to give
                // now; diagonal falls and new pieces are for cells cut off from above.
                continue;
            }
            // A side piece must be idle, so one already falling straight down is not pulled aside.
            auto sideSource = [&](int sc) {
                const BoardCell& s = At(sc, r);
                return s.piece.settleTimer <= 0 && IsMobile(s.piece.kind) && s.piece.state == PieceState::kIdle &&
                    !s.Covered();
            };
            if (sideSource(c - 1)) {
                ClearCell(c, r + 1, 0.0f);
                ExchangeContents(c - 1, r, c, r + 1);
                // q names the cell, so after the exchange this is the piece that came from the
                // left. This state is not accepted as a source above, so a diagonal fall has to
                // land before the piece moves on.
                q.piece.state = PieceState::kFallingRight;
                continue;
            }
            if (sideSource(c + 1)) {
                ClearCell(c, r + 1, 0.0f);
                ExchangeContents(c + 1, r, c, r + 1);
                q.piece.state = PieceState::kFallingLeft;
                continue;
            }
            // New pieces come out of a closed cell, and only when neither side could supply one. A
            // puzzle gets none.
            if (IsClosed(p.back) && gameMode != GameMode::kPuzzle) {
                PieceKind kind;
                if ((gameMode == GameMode::kNormal || gameMode == GameMode::kMoveCount) &&
                    spawnCount > kSpellPieceSpawns) {
                    kind = PieceKind::kColourSpell;
                    spawnCount = 0;
                } else {
                    kind = RefillDraw::NewPieceKind(*this, c, r + 1, colourCount, random);
                }
                q.piece.direction = RocketDirection::kNone;
                SetKind(c, r + 1, kind, false, 0.0f);
                q.piece.motion.x = CellX(c);
                // SetKind put the picture in its own cell; it is moved up one row so that it falls
                // into view.
                q.piece.motion.y = CellY(r);
                q.piece.state = PieceState::kFalling;
                ++spawnCount;
            }
        }
    }
}

// Stability takes five quiet updates in a row. One moving or settling piece sets the countdown
// back to 5, so the short pauses between falls do not pass for rest.
void Board::UpdateStability() {
    bool quiet = true;
    for (int c = 0; c < kColumns && quiet; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const PieceContents& piece = cells[c][r].piece;
            if (piece.state != PieceState::kIdle || piece.settleTimer > 0) {
                quiet = false;
                break;
            }
        }
    }
    // A spell still running is not quiet: its clears are still to come.
    if (quiet && !spellRunning) {
        if (stableCountdown > 0) --stableCountdown;
        if (stableCountdown == 0) stable = true;
    } else {
        stableCountdown = 5;
        stable = false;
    }
}

void Board::ShineWave(float dt) {
    shineClock += dt;
    if (!shineRunning) {
        if (shineClock > 10000.0f) {
            shineRunning = true;
            shinePosition = 0;
        }
        return;
    }
    shinePosition += dt / 150.0f;
    // d numbers the diagonal where column + row = d: at 5 it takes in column 2, row 3. It advances
    // by one every 150 ms, and a sweep ends at 34, after about 5.1 seconds.
    const int d = static_cast<int>(shinePosition);
    for (int c = 0; c < kColumns; ++c) {
        const int r = d - c;
        if (r < 0 || r >= kRows) continue;
        const PieceContents& piece = cells[c][r].piece;
        if (IsColour(piece.kind) && piece.animation == PieceAnimation::kStill) {
            ShowAnimation(c, r, PieceAnimation::kIdle);
        }
    }
    if (d >= 34) {
        shineRunning = false;
        shineClock = 0;
    }
}

// ---- Frame ---------------------------------------------------------------------------------------------

void Board::Update(float dt) {
    if (levelComplete) return;  // the view runs the end-of-level sequence
    // Once no move is left, this step has the frame to itself: matches, falls and the clock stand
    // still.
    if (noMoreMoves) {
        NoMoreMovesStep(dt);
        return;
    }
    // Matches come before the goal, so a clear made now counts at once. Busy is asked again after
    // the steps that may end the level, so nothing below runs on a finished board.
    MatchCheck();
    if (!Busy()) GoalCheck();
    if (Busy()) return;
    if (gameMode != GameMode::kPuzzle && stable) HintUpdate(dt);
    ShineWave(dt);
    if (clock && clock->Advance(dt)) SetTimeUp();
    if (Busy()) return;
    if (spellRunning) SpellStep(dt);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) UpdatePiece(c, r, dt);
    }
    // Runs after the pieces have moved, so a piece sent off here takes its first step in the next
    // frame.
    FallAndRefill();
    UpdateStability();
    GuardAgainstStuck(dt);
    if (stable) {
        // Running out of moves is judged only at rest. The cascade of the last swap can still
        // reach the goal, which is checked earlier in the frame.
        if (gameMode == GameMode::kMoveCount && !levelComplete && !movesRanOut && movesLeft <= 0) {
            PlaySound("timesup");
            SetEndFlag(BoardEndFlag::kMovesRanOut);
            return;
        }
        MoveCheck(dt);
    } else {
        // Movement re-arms the search for a move, restarts its delay and allows new re-rolls.
        moveCheckArmed = true;
        moveCheckDelay = 100.0f;
        reshuffleGaveUp = false;
    }
}

uint64_t Board::ProgressSignature() const {
    // Taken every frame the board moves: a word at a time, not a byte (any one changed field still changes
    // the result, which is all the stuck check asks of it).
    uint64_t hash = 1469598103934665603ull;
    auto mixInt = [&](auto value) {
        hash = (hash ^ static_cast<uint32_t>(static_cast<int32_t>(value))) * 1099511628211ull;
    };
    auto mixFloat = [&](float value) {
        uint32_t word;
        // Copies the bits of the float, so even the smallest change of a timer or position counts
        // as progress.
        std::memcpy(&word, &value, sizeof word);
        hash = (hash ^ word) * 1099511628211ull;
    };
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const BoardCell& cell = cells[c][r];
            mixInt(cell.piece.kind);
            mixInt(cell.piece.state);
            mixFloat(cell.piece.settleTimer);
            mixFloat(cell.piece.motion.x);
            mixFloat(cell.piece.motion.y);
            mixFloat(cell.piece.motion.scale);
            mixFloat(cell.obstacleTimer);
            mixInt(cell.back);
            mixInt(cell.front);
        }
    }
    // The added 1 tells a spell at step 0 from no spell at all.
    mixInt(spellRunning ? spellStep + 1 : 0);
    mixFloat(spellRunning ? spellClock : 0.0f);
    mixInt((swapping ? 1 : 0) | (validating ? 2 : 0));
    // Column 3, row 4 becomes 304, and no selection gives -101.
    mixInt(selectionA[0] * 100 + selectionA[1]);
    mixInt(selectionB[0] * 100 + selectionB[1]);
    return hash;
}

void Board::GuardAgainstStuck(float dt) {
    // A board at rest is not stuck, however long it stays unchanged.
    if (stable) {
        stuckClock = 0;
        return;
    }
    const uint64_t signature = ProgressSignature();
    if (signature != lastSignature) {
        lastSignature = signature;
        stuckClock = 0;
        return;
    }
    // Counts only the time in which the board is unstable and nothing in the signature changes; a
    // single change starts it again from 0.
    stuckClock += dt;
    if (stuckClock < kStuckBoardMs) return;
    // A fault of the rules, never of the player: the picture tells what was stuck, then play goes on.
    stuckClock = 0;
    ++stuckBoards;
    // The text is taken before EndStuckSwaps touches the board, otherwise it would show the state
    // after the rescue.
    stuckPicture = BoardText(*this);
    EndStuckSwaps();
    Emit(BoardEventType::BoardStuck);
}

void Board::MoveCheck(float dt) {
    moveCheckDelay -= dt;
    // The search runs once in each quiet spell, when the delay drops below zero. With dt = 16 that
    // is the seventh call: 100 - 112 = -12.
    if (moveCheckDelay >= 0 || !moveCheckArmed) return;
    moveCheckArmed = false;
    if (HasMove()) {
        PreferGoalMoveForHint();
        return;
    }
    // A puzzle without a move is lost, while the other modes raise the flag that hands the next
    // frames to NoMoreMovesStep.
    if (gameMode == GameMode::kPuzzle) {
        PlaySound("timesup");
        SetEndFlag(BoardEndFlag::kPuzzleFailed);
    } else if (!reshuffleGaveUp) {
        // After ten failed re-rolls the board stops trying until something moves again.
        SetEndFlag(BoardEndFlag::kNoMoreMoves);
    }
}

// Each goal is put as a search for a cell that still stands in the way: a back with a goal, a
// piece in a puzzle, a statuette when digging. A board with no such cell from the start has
// therefore reached its goal at the first check.
void Board::GoalCheck() {
    auto anyCell = [&](auto holds) {
        for (int c = 0; c < kColumns; ++c) {
            for (int r = 0; r < kRows; ++r) {
                if (holds(cells[c][r])) return true;
            }
        }
        return false;
    };
    bool reached = false;
    switch (gameMode) {
    case GameMode::kNormal:
    case GameMode::kMoveCount:
    case GameMode::kCage: reached = !anyCell([](const BoardCell& cell) { return TraitsOf(cell.back).goal; }); break;
    case GameMode::kPuzzle: reached = !anyCell([](const BoardCell& cell) { return !cell.Empty(); }); break;
    case GameMode::kDig:
        reached = !anyCell([](const BoardCell& cell) { return cell.piece.kind == PieceKind::kStatuette; });
        break;
    default: break;  // no goal
    }
    if (reached) SetEndFlag(BoardEndFlag::kLevelComplete);
}

// Sets the flag and announces it in one place, so the two stay together. A value outside the list
// does neither.
void Board::SetEndFlag(BoardEndFlag which) {
    switch (which) {
    case BoardEndFlag::kLevelComplete: levelComplete = true; break;
    case BoardEndFlag::kMovesRanOut: movesRanOut = true; break;
    case BoardEndFlag::kTimeUp: timeUp = true; break;
    case BoardEndFlag::kPuzzleFailed: puzzleFailed = true; break;
    case BoardEndFlag::kNoMoreMoves: noMoreMoves = true; break;
    default: return;
    }
    Emit(BoardEventType::EndFlag)->a = CodeValue(which);
}

void Board::SetTimeUp() {
    // While the board is busy the call has no effect, so running out of time is not added to an
    // ending already under way.
    if (Busy()) return;
    SetEndFlag(BoardEndFlag::kTimeUp);
}
